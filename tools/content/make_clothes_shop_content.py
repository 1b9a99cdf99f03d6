#!/usr/bin/env python3
"""Writes the clothes shop's menu:

  content/packages/ui_shop_clothes/  UIShopClothes (ClothShopController: six part buttons, the
                                     camera input area the shop turns and zooms its preview with,
                                     the preview image "AnimalRenderImage" on its sliding layout,
                                     the preview panel, the preview camera's position per breed),
                                     UIClothShopIcon (a ClothShopIcon: NEW mark, price with coin
                                     or dress ticket, sold-out text)

The design and colour windows are the dress-up menu's (ui_clothes), and so are the icon and tab
sprites; the amount window is the item menus' (ui_item_menu/UIPayment).

Rerun after changing the layout:  python3 tools/content/make_clothes_shop_content.py
"""
import json
import pathlib
import shutil

from make_clothes_menu_content import BREEDS, PARTS, TAB_COUNTS
from make_menu_content import FADE, STRETCH, animator, asset, button, label, node, rect, ref, shop_preview

ROOT = pathlib.Path(__file__).resolve().parents[2] / "content" / "packages"
PACKAGE = ROOT / "ui_shop_clothes"
CAMERA_POSITION = [0, 0.25, -1.1]  # the cat seen from the front, a little above its back
RENDER_IMAGE_HOME = [0, 420]       # the preview image above the windows; the preview slides it to (0, 0)


def cloth_shop_icon():
    return node("UIClothShopIcon", [rect(size=(200, 200)), {"type": "Image"}, {"type": "Button"}, animator("ui_button"),
                                    {"type": "ClothShopIcon", "fields": {
                                        "_image": ref("", "Image"), "_check": ref("New"), "_payType": ref("Price/PayType"),
                                        "_pointSprite": asset("ui_currency_0", "sprite", "ui_item_menu"),
                                        "_ticketSprite": [asset(f"ui_currency_{i}", "sprite", "ui_item_menu") for i in (1, 2, 3)],
                                        "_priceObj": ref("Price"), "_price": ref("Price/Value"),
                                        "_soldOutText": ref("SoldOut/Text"), "_animator": ref("", "Animator")}}],
                # The price (or the sold-out text) first: the icon's label on the headless screen.
                [node("Price", [rect((0, -80), (200, 40))], [
                    node("Value", [rect((20, 0), (140, 40)), {"type": "Text", "fields": {"fontSize": 28}}]),
                    node("PayType", [rect((-70, 0), (40, 40)), {"type": "Image"}])]),
                 node("SoldOut", [rect((0, -80), (200, 40)), {"type": "Image"}], [label(size=28)], active=False),
                 node("New", [rect((-70, 70), (60, 50)), {"type": "Image"}], [label(size=24, text="NEW")], active=False)])


def clothes_shop(icons):
    parts = node("Parts", [rect((0, 820), (1080, 140))] + FADE,
                 [button(p, (-450 + 180 * i, 0), (160, 120), with_label=False) for i, p in enumerate(PARTS)])
    camera_input = node("CameraInput", [rect(size=(0, 0), anchor=STRETCH), {"type": "Image", "fields": {"color": [1, 1, 1, 0]}},
                                        {"type": "SwipeInput"}, {"type": "PinchInOut"}])
    render = node("RenderImageLayout", [rect(RENDER_IMAGE_HOME, (720, 1080))],
                  [node("AnimalRenderImage", [rect(size=(0, 0), anchor=STRETCH), {"type": "RawImage"}])])
    # The item menus' preview panel, its reference taken from this template's root.
    preview = shop_preview()
    preview["name"] = "ShopPreview"
    preview["components"][-1]["fields"]["_backButton"] = ref("ShopPreview/Back")
    fields = {
        "_menuWindowTemplate": asset("UIClothesMenuWindow", "template", "ui_clothes"),
        "_subMenuWindowTemplate": asset("UIClothesSubMenuWindow", "template", "ui_clothes"),
        "_cursorTemplate": asset("UI_cursor_group", "template", "ui_cursor_group"),
        "_iconTemplate": asset("UIClothShopIcon", "template"),
        "_paymentTemplate": asset("UIPayment", "template", "ui_item_menu"),
        "_mainMenuButtons": [ref(f"Parts/{p}") for p in PARTS],
        "_fadeAnim": [],
        "_shopPreview": ref("ShopPreview"),
        "_renderImageLayout": ref("RenderImageLayout"),
        "_multiSprites": [asset(name, "sprite", "ui_clothes") for name in icons],
        "_cameraInputObj": ref("CameraInput"),
        "_cameraPosition": [CAMERA_POSITION] * BREEDS,
    }
    for part, count in TAB_COUNTS.items():
        fields[f"_{part}TabSprites"] = [asset(f"ui_clothes_tab_{part}_{i}", "sprite", "ui_clothes") for i in range(count)]
    # The camera input area is the first child, so every control draws above it.
    return node("UIShopClothes", [rect(size=(0, 0), anchor=STRETCH), {"type": "Canvas", "fields": {"sortingOrder": 20}},
                                  {"type": "UIAdaptiveScreen"}, {"type": "ClothShopController", "fields": fields}],
                [camera_input, render, parts, preview])


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(data, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")


def main():
    icons = sorted(p.name[:-len(".texture.json")] for p in (ROOT / "icon_tex").glob("*.texture.json"))
    if PACKAGE.exists():
        shutil.rmtree(PACKAGE)
    write(PACKAGE / "package.json", {"dependencies": ["ui_animator", "ui_clothes", "ui_cursor_group", "ui_item_menu"],
                                     "downloadable": False})
    write(PACKAGE / "UIShopClothes.template.json", clothes_shop(icons))
    write(PACKAGE / "UIClothShopIcon.template.json", cloth_shop_icon())


if __name__ == "__main__":
    main()
