#!/usr/bin/env python3
"""Writes the clothes menu of the dress-up mode:

  content/packages/ui_clothes/  UIClothes (ClothesController: six part buttons, the camera input
                                area, the preview overlay, the orbit camera's per-breed settings),
                                UIClothesMenuWindow (the group layer: a MenuWindow with five tabs),
                                UIClothesSubMenuWindow (the colour layer: a MenuWindowBase),
                                UIClothMenuIcon (a ClothMenuIcon with its check and used marks),
                                the part tab sprites and one sprite per icon of icon_tex (the
                                menu's icon images, named as the icons)

Rerun after changing the layout or the icon set:  python3 tools/content/make_clothes_menu_content.py
"""
import json
import pathlib
import shutil

from make_menu_content import FADE, STRETCH, animator, asset, button, label, node, rect, ref

ROOT = pathlib.Path(__file__).resolve().parents[2] / "content" / "packages"
PACKAGE = ROOT / "ui_clothes"
TABS = 5
PAGE_ICONS = 8
CELL = [130, -130, 240, -240]
PARTS = ["Dress", "Skirt", "Head", "Glass", "Neck", "Body"]
TAB_COUNTS = {"dress": 4, "skirt": 1, "head": 5, "glass": 4, "neck": 4, "body": 1}
BREEDS = 8  # one orbit setting per breed index (typeInAnimal)


PANEL = [animator("ui_menu_panel"), {"type": "CanvasGroup"}, {"type": "UIFadeGroup"}]


def window(name, component, tabs):
    """An icon-grid window; with tabs it is the group layer, without them the colour layer."""
    positions = [node(f"Position_{i}", [rect((130 + 240 * (i % 4), -130 - 240 * (i // 4)), (200, 200))])
                 for i in range(PAGE_ICONS)]
    remove = button("RemoveButton", (0, 0), (200, 200), active=False)
    content = node("Content", [rect(size=(0, 520), anchor=((0, 1), (1, 1)))], [remove])
    scroll = node("ScrollView", [rect((0, 20), (980, 760)), {"type": "Image"},
                                 {"type": "ScrollRect", "fields": {"content": ref("Window/ScrollView/Viewport/Content"),
                                                                   "viewport": ref("Window/ScrollView/Viewport"),
                                                                   "horizontal": False}},
                                 {"type": "MenuScrollRect",
                                  "fields": {"_removeButton": ref("Window/ScrollView/Viewport/Content/RemoveButton")}}],
                  [node("Viewport", [rect(size=(0, 0), anchor=STRETCH)], [content])])
    children = [node("Title", [rect((0, 600), (900, 90)), {"type": "Text", "fields": {"fontSize": 44}}])]
    if tabs:
        children.append(node("Tabs", [rect((0, 500), (1000, 90))], [
            node(f"Tab_{i}", [rect((-400 + 200 * i, 0), (190, 90)), {"type": "Image"}, {"type": "Button"},
                              animator("ui_submenu_tab")]) for i in range(tabs)]))
    children += [
        scroll,
        node("Pages", [rect((0, 20), (980, 760))], positions, active=False),
        node("Description", [rect((0, -430), (900, 120)), {"type": "Text", "fields": {"fontSize": 32}}]),
        node("Empty", [rect((0, 100), (900, 90)), {"type": "Text", "fields": {"fontSize": 36}}]),
        button("Decide", (250, -570), (300, 110)),
        button("Back", (-250, -570), (300, 110)),
        button("Preview", (0, -570), (160, 110), active=False),
    ]
    fields = {
        "_windowObj": ref("Window"),
        "_particlePrefab": asset("UIDecideParticle", "template", "ui_item_menu"),
        "_positions": [ref(f"Window/Pages/Position_{i}") for i in range(PAGE_ICONS)],
        "_windowText": ref("Window/Title"),
        "_emptyText": ref("Window/Empty"),
        "_descriptionText": ref("Window/Description"),
        "_preview": ref("Window/Preview"),
        "_backButton": ref("Window/Back"),
        "_decideButton": ref("Window/Decide"),
        "_menuScrollRect": ref("Window/ScrollView"),
        "_itemRect": CELL,
    }
    if tabs:
        fields["_tabImages"] = [ref(f"Window/Tabs/Tab_{i}") for i in range(tabs)]
    # The group layer fades in and out as a whole (the menu's OpenWindow); the colour layer only
    # through its panel, which its layered window hides at first.
    root_fade = FADE if tabs else []
    return node(name, [rect(size=(0, 0), anchor=STRETCH)] + root_fade + [{"type": component, "fields": fields}],
                [node("Window", [rect(size=(1000, 1300))] + PANEL, children)])


def cloth_icon():
    return node("UIClothMenuIcon", [rect(size=(200, 200)), {"type": "Image"}, {"type": "Button"}, animator("ui_button"),
                                    {"type": "ClothMenuIcon", "fields": {"_image": ref("", "Image"), "_check": ref("Check"),
                                                                         "_used": ref("Used"),
                                                                         "_animator": ref("", "Animator")}}],
                [node("Check", [rect((70, 70), (50, 50)), {"type": "Image"}], [label(size=30, text="✔")], active=False),
                 node("Used", [rect((-70, 70), (50, 50)), {"type": "Image"}], [label(size=30, text="⊘")], active=False)])


def camera_parameter():
    return {"RelativePos": [[0, -0.15, 0]] * BREEDS, "PreviewPos": [[0, -0.1, 0]] * BREEDS,
            "RelativeRot": [[20, 200, 0]] * BREEDS, "PreviewRot": [[15, 180, 0]] * BREEDS,
            "MoveSpeed": 2.0, "RotateSpeed": [20, 20],
            "RotXLimit": [[5, 40]] * BREEDS, "Distance": [-1.2] * BREEDS, "DistanceLimit": [[-1.8, -0.8]] * BREEDS}


def clothes(icons):
    parts = node("Parts", [rect((0, 820), (1080, 140))] + FADE,
                 [button(p, (-450 + 180 * i, 0), (160, 120), with_label=False) for i, p in enumerate(PARTS)])
    camera_input = node("CameraInput", [rect(size=(0, 0), anchor=STRETCH), {"type": "Image", "fields": {"color": [1, 1, 1, 0]}},
                                        {"type": "SwipeInput"}, {"type": "PinchInOut"}])
    preview = node("PreviewGroup", [rect(size=(0, 0), anchor=STRETCH)] + FADE, [button("Back", (-380, -800), (240, 110))])
    fields = {
        "_cursorPrefab": asset("UI_cursor_group", "template", "ui_cursor_group"),
        "_menuWindowPrefab": asset("UIClothesMenuWindow", "template"),
        "_subMenuWindowPrefab": asset("UIClothesSubMenuWindow", "template"),
        "_iconPrefab": asset("UIClothMenuIcon", "template"),
        "_mainMenuButtons": [ref(f"Parts/{p}") for p in PARTS],
        "_fadeAnim": [],
        "_multiSprites": [asset(name, "sprite") for name in icons],
        "_previewButtonGroup": ref("PreviewGroup"),
        "_previewBackButton": ref("PreviewGroup/Back"),
        "_cameraInput": ref("CameraInput"),
        "_cameraParameter": camera_parameter(),
    }
    for part, count in TAB_COUNTS.items():
        fields[f"_{part}TabSprites"] = [asset(f"ui_clothes_tab_{part}_{i}", "sprite") for i in range(count)]
    # The camera input area is the first child, so every control draws above it.
    return node("UIClothes", [rect(size=(0, 0), anchor=STRETCH), {"type": "Canvas", "fields": {"sortingOrder": 20}},
                              {"type": "ClothesController", "fields": fields}],
                [camera_input, parts, preview])


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(data, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")


def main():
    icons = sorted(p.name[:-len(".texture.json")] for p in (ROOT / "icon_tex").glob("*.texture.json"))
    if PACKAGE.exists():
        shutil.rmtree(PACKAGE)
    write(PACKAGE / "package.json", {"dependencies": ["ui_animator", "ui_cursor_group", "ui_item_menu"], "downloadable": False})
    write(PACKAGE / "UIClothes.template.json", clothes(icons))
    write(PACKAGE / "UIClothesMenuWindow.template.json", window("UIClothesMenuWindow", "MenuWindow", TABS))
    write(PACKAGE / "UIClothesSubMenuWindow.template.json", window("UIClothesSubMenuWindow", "MenuWindowBase", 0))
    write(PACKAGE / "UIClothMenuIcon.template.json", cloth_icon())
    write(PACKAGE / "ui_clothes_parts.texture.json", {"width": 256, "height": 256})
    for part, count in TAB_COUNTS.items():
        for i in range(count):
            write(PACKAGE / f"ui_clothes_tab_{part}_{i}.sprite.json", {"width": 190, "height": 90, "texture": "ui_clothes_parts"})
    for name in icons:
        write(PACKAGE / f"{name}.sprite.json", {"width": 256, "height": 256, "texture": name})


if __name__ == "__main__":
    main()
