#!/usr/bin/env python3
"""Writes the food, toy and interior shops' packages of the sample content set.

  content/packages/ui_shop_food/      UIShopFood (the food shop's menu: the dog / cat buttons, the
                                      preview image "AnimalRenderImage", the preview panel, the
                                      money display's place), UIShopFoodWindow (the item window
                                      with five tabs), UIShopFoodIcon, the tab and food icon sprites
  content/packages/ui_shop_toy/       UIShopToy (four tabs, its one main-menu button hidden),
                                      UIShopToyIcon, the toy icon sprites; downloaded before the
                                      toy shop opens ("ToyShop")
  content/packages/ui_shop_interior/  UIShopInterior (five tabs, the sold-out mark on its icons),
                                      UIShopInteriorWindow, UIShopInteriorIcon, the furniture icon
                                      sprites; downloaded before the interior shop opens
                                      ("InteriorShop")
  content/packages/st_<food>          the preview models of the foods (the toys' and the furniture's
                                      models are the play and room ones)

Rerun after changing the layout below:  python3 tools/content/make_shop_content.py
"""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
sys.dont_write_bytecode = True
import make_menu_content as menu  # noqa: E402  (the shared object-tree helpers and the item window)

ROOT = menu.ROOT
node, ref, asset, rect, animator, label, STRETCH = (menu.node, menu.ref, menu.asset, menu.rect, menu.animator,
                                                   menu.label, menu.STRETCH)
TICKET_KINDS = 3  # House, Dress, Pet


def rows(table):
    return json.loads((ROOT / "master" / f"{table}.table.json").read_text())


# ---- names, as the master rows give them

def food_stem(row):
    dry_wet = ["Dry", "Wet"][row["dryWet"]]
    material = ["Chicken", "Beef", "Fish", "Mix"][row["materialType"]]
    animal = ["Dog", "Cat"][row["targetAnimal"]]
    return f"{dry_wet}_{material}_{animal}_{row['categoryId']:02d}".lower()


FEATURES = ["Simple", "Sound", "Scent"]


def throw_toy_name(row):
    return f"toy_thr_lv{row['lv']}_{FEATURES[row['feature']]}{['Ball', 'Bone'][row['type']]}".lower()


def feather_name(row):
    return f"toy_ria_lv{row['lv']}_{FEATURES[row['feature']].lower()}"


def interior_name(row):
    return "in_" + row["design"] + (f"{row['index']:02d}" if row["index"] else "")


# ---- the menus

def window(name, tabs):
    w = menu.menu_window()
    w["name"] = name
    tab_row = w["children"][0]["children"][1]
    width = 900 // tabs
    tab_row["children"] = [node(f"Tab_{i}", [rect((-450 + width // 2 + width * i, 0), (width - 10, 90)), {"type": "Image"},
                                             {"type": "Button"}, animator("ui_submenu_tab")]) for i in range(tabs)]
    fields = w["components"][-1]["fields"]
    fields["_tabImages"] = [ref(f"Window/Tabs/Tab_{i}") for i in range(tabs)]
    fields["_particlePrefab"] = asset("UIDecideParticle", "template", "ui_item_menu")
    return w


def icon(name, component, sold_out=False):
    children = [
        node("Count", [rect((0, -60), (200, 50))], [label("Text", 30)]),
        node("Price", [rect((20, -95), (160, 40))], [label("Text", 28)]),
        node("PayType", [rect((-70, -95), (40, 40)), {"type": "Image"}]),
        node("New", [rect((-70, 70), (60, 40))], [label("Text", 24, "NEW")], active=False),
    ]
    fields = {"_image": ref("", "Image"), "_check": ref("New"), "_payType": ref("PayType"),
              "_pointSprite": asset("ui_currency_0", "sprite", "ui_item_menu"),
              "_ticketSprite": [asset(f"ui_currency_{i + 1}", "sprite", "ui_item_menu") for i in range(TICKET_KINDS)],
              "_price": ref("Price/Text"), "_countText": ref("Count/Text"), "_animator": ref("", "Animator")}
    if sold_out:
        children.append(node("SoldOut", [rect((0, -95), (200, 40))], [label("Text", 28)], active=False))
        fields["_soldOutText"] = ref("SoldOut/Text")
    return node(name, [rect(size=(200, 200)), {"type": "Image"}, {"type": "Button"}, animator("ui_button"),
                       {"type": component, "fields": fields}], children)


def shop_menu(name, component, window_asset, icon_asset, tab_sprites, icon_names, buttons):
    main_menu = node("MainMenu", [rect((0, 780), (900, 220))] + menu.FADE, [
        node(b, [rect((-110 * (len(buttons) - 1) + 220 * i, 0), (200, 200)), {"type": "Image"}, {"type": "Button"},
                 animator("ui_button")], [label("Text", 30, b)]) for i, b in enumerate(buttons)])
    preview = node("Preview", [rect(size=(0, 0), anchor=STRETCH)] + menu.FADE +
                   [{"type": "ShopPreview", "fields": {"_backButton": ref("Preview/Back")}}],
                   [menu.button("Back", (-380, -800), (240, 110))])
    fields = {"_cursorPrefab": asset("UI_cursor_group", "template", "ui_cursor_group"),
              "_menuWindowPrefab": window_asset,
              "_iconPrefab": asset(icon_asset, "template"),
              "_tabSprites": tab_sprites,
              "_iconSprites": [asset(n, "sprite") for n in icon_names],
              "_mainMenuButtons": [ref(f"MainMenu/{b}") for b in buttons],
              "_fadeAnim": [ref("MainMenu")],
              "_paymentPrefab": asset("UIPayment", "template", "ui_item_menu"),
              "_shopPreview": ref("Preview"),
              "_renderImageLayout": ref("AnimalRenderImage")}
    return node(name, [rect(size=(0, 0), anchor=STRETCH), {"type": "Canvas", "fields": {"sortingOrder": 60}},
                       {"type": component, "fields": fields}], [
        node("SafeArea", [rect(size=(0, 0), anchor=STRETCH), {"type": "UIAdaptiveScreen"}]),
        node("AnimalRenderImage", [rect((600, 700), (540, 810)), {"type": "RawImage"}]),
        main_menu,
        preview,
    ])


def model(name, size):
    return {"name": name, "components": [{"type": "BoxCollider", "fields": {"center": [0, size / 2, 0],
                                                                             "size": [size, size, size]}}],
            "children": [{"name": "Model", "components": [{"type": "MeshFilter"}, {"type": "MeshRenderer"}]}]}


def write_package(name, trees, sprites, dependencies, terms=None):
    folder = ROOT / name
    package = {"dependencies": dependencies, "downloadable": bool(terms)}
    if terms:
        package["terms"] = terms
    menu.write(folder / "package.json", package)
    for tree in trees:
        menu.write(folder / f"{tree['name']}.template.json", tree)
    if sprites:
        menu.write(folder / f"{name}_parts.texture.json", {"width": 256, "height": 256})
    for sprite in sprites:
        menu.write(folder / f"{sprite}.sprite.json", {"width": 200, "height": 200, "texture": f"{name}_parts"})


def main():
    deps = ["ui_item_menu", "ui_cursor_group", "ui_animator"]
    foods = rows("FoodParam")
    food_icons = ["ui_btn_" + food_stem(r) for r in foods]
    food_tabs = [f"ui_shop_food_tab_{i:02d}" for i in range(5)]
    write_package("ui_shop_food", [
        shop_menu("UIShopFood", "FoodShopController", asset("UIShopFoodWindow", "template"), "UIShopFoodIcon",
                  [asset(t, "sprite") for t in food_tabs], food_icons, ["Dog", "Cat"]),
        window("UIShopFoodWindow", 5), icon("UIShopFoodIcon", "FoodShopIcon")], food_icons + food_tabs, deps)

    toys = [throw_toy_name(r) for r in rows("ThrowToyParam")] + [feather_name(r) for r in rows("FeatherParam")]
    write_package("ui_shop_toy", [
        shop_menu("UIShopToy", "ToyShopController", asset("UIMenuWindow", "template", "ui_item_menu"), "UIShopToyIcon",
                  [asset(f"ui_submenu_tab_{i:02d}", "sprite", "ui_item_menu") for i in range(4)], toys, ["Toys"]),
        icon("UIShopToyIcon", "ToyShopIcon")], toys, deps, [{"timing": "ToyShop", "category": "Always"}])

    interiors = [interior_name(r) for r in rows("InteriorParam")]
    interior_tabs = [f"ui_shop_interior_tab_{i:02d}" for i in range(5)]
    write_package("ui_shop_interior", [
        shop_menu("UIShopInterior", "InteriorShopController", asset("UIShopInteriorWindow", "template"),
                  "UIShopInteriorIcon", [asset(t, "sprite") for t in interior_tabs], interiors, ["Furniture"]),
        window("UIShopInteriorWindow", 5), icon("UIShopInteriorIcon", "InteriorShopIcon", sold_out=True)],
        interiors + interior_tabs, deps, [{"timing": "InteriorShop", "category": "Always"}])

    for r in foods:
        write_package("st_" + food_stem(r), [model("st_" + food_stem(r), 0.12)], [], [])


if __name__ == "__main__":
    main()
