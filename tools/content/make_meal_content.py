#!/usr/bin/env python3
"""Writes the meal and water modes' packages of the sample content set.

  content/packages/eat_food_container/     EatFoodContainer (the meal mode: camera, HUD, three
                                           bowl places), UIMeal (the meal menu: three pet buttons,
                                           the start button, the pet cards), UIMealWindow (the
                                           item window with five tabs), UIMealIcon, the dish
                                           templates (dry, wet and their large forms), the tab and
                                           food icon sprites, the dishes' material
  content/packages/water_refill_container/ WaterRefillContainer (the water mode: camera, HUD, one
                                           bowl place with three approach points), UIWater (the
                                           water UI: one pet card), WaterDish, WaterRipple

Rerun after changing the layout below:  python3 tools/content/make_meal_content.py
"""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
sys.dont_write_bytecode = True
import make_menu_content as menu  # noqa: E402  (the shared object-tree helpers and the item window)

ROOT = menu.ROOT
MEAL = "eat_food_container"
WATER = "water_refill_container"
node, ref, asset, rect, animator, STRETCH = menu.node, menu.ref, menu.asset, menu.rect, menu.animator, menu.STRETCH

MEAL_TABS = 5  # all, chicken, beef, fish, mix
PETS = 3
BOWL_RADIUS = 0.3
CAT_TYPES = ["Mike", "ScottishFold", "AmericanShorthair", "Bengal", "Abyssinian", "RussianBlue",
             "BritishShorthair", "ExoticShorthair"]
DOG_TYPES = ["Shiba", "Chihuahua", "ToyPoodle", "LabradorRetriever", "FrenchBulldog", "GermanShepherd"]


def pose(position=(0, 0, 0), euler=(0, 0, 0), scale=None):
    t = {"position": list(position), "euler": list(euler)}
    if scale:
        t["scale"] = list(scale)
    return t


def obj(name, components=(), children=(), transform=None, active=True):
    out = {"name": name, "components": list(components), "children": list(children)}
    if transform:
        out["transform"] = transform
    if not active:
        out["active"] = False
    return out


def mesh(material):
    return [{"type": "MeshFilter"}, {"type": "MeshRenderer", "fields": {"materials": [asset(material, "material")]}}]


def food_rows():
    return json.loads((ROOT / "master" / "FoodParam.table.json").read_text())


def icon_sprite_name(row):
    """The lower-cased "ui_btn_{dryWet}_{material}_{animal}_{category:d2}" of a food row."""
    dry_wet = ["Dry", "Wet"][row["dryWet"]]
    material = ["Chicken", "Beef", "Fish", "Mix"][row["materialType"]]
    animal = ["Dog", "Cat"][row["targetAnimal"]]
    return f"ui_btn_{dry_wet}_{material}_{animal}_{row['categoryId']:02d}".lower()


# ---- dishes

def dry_dish(name, scale):
    piece = obj("Piece", mesh("food_piece") + [{"type": "FoodContent"}], active=False,
                transform=pose(scale=(0.02, 0.02, 0.02)))
    return obj(name, [{"type": "EatFoodImpl_Dry", "fields": {"MyContents": ref("Piece"), "FullDishCount": 60}},
                      {"type": "AudioSource"}] + mesh("food_dish"),
               [piece], transform=pose(scale=(scale, scale, scale)))


def wet_dish(name, scale, pieces=10):
    layers = [obj(f"Piece_{i}", mesh("food_piece"), transform=pose((0, 0.005 * (i + 1), 0), scale=(0.15, 0.005, 0.15)))
              for i in range(pieces)]
    return obj(name, [{"type": "EatFoodImpl_Wet", "fields": {"MyContents": ref("Contents")}}, {"type": "AudioSource"}]
               + mesh("food_dish"), [obj("Contents", children=layers)], transform=pose(scale=(scale, scale, scale)))


def water_dish():
    surface = obj("Surface", mesh("water_surface"), transform=pose((0, 0.05, 0)))
    return obj("WaterDish", [{"type": "EatFoodImpl_Water", "fields": {"MyContents": ref("Surface"),
                                                                     "EmptyScale": 0.082, "EmptyHeight": 0.01}}]
               + mesh("water_dish"), [surface])


def ripple():
    return obj("WaterRipple", children=[
        obj("Ring", [{"type": "ParticleSystem", "fields": {"duration": 0.6, "startLifetime": 0.6, "loop": True,
                                                            "playOnAwake": False}}])])


# ---- the modes

def camera_fields():
    view = {"FocusOffset": [0, 0.6, -1.2], "FocusRotation": [25, 0, 0]}
    return {"EatFoodSelectFood": {"FocusOffset": [0, 0.2, -0.5], "FocusRotation": [15, 0, 0]},
            "EatFoodCameras_01": [view] * 3, "EatFoodCameras_02": [view] * 3, "EatFoodCameras_03": [view] * 3}


def hud(component, template, order):
    return node("HUD", [rect(size=(0, 0), anchor=STRETCH), {"type": "Canvas", "fields": {"sortingOrder": order}},
                        {"type": component, "fields": {"UIPrefab": asset(template, "template")}}])


def offsets(names):
    return {n: [0, 0, 0] for n in names}


def meal_mode():
    # Three places side by side in front of the room's centre; a pet eats from the front of its bowl.
    places = [obj(f"Place_{i}", transform=pose((-0.6 + 0.6 * i, 0, 0.6))) for i in range(PETS)]
    location = {"Radius": BOWL_RADIUS, "ApproachPos": [[0, 0, 0.4]],
                "DryFoodContainer": asset("FoodDryDish", "template"), "WetFoodContainer": asset("FoodWetDish", "template"),
                "DryFoodLargeContainer": asset("FoodDryDishLarge", "template"),
                "WetFoodLargeContainer": asset("FoodWetDishLarge", "template"),
                "dogPos": offsets(DOG_TYPES), "catPos": offsets(CAT_TYPES)}
    return obj("EatFoodContainer", [{"type": "EatFoodContainer"}, {"type": "EatFoodCamera", "fields": camera_fields()}], [
        hud("EatFoodHUD", "UIMeal", 50),
        obj("Location", [{"type": "EatFoodContainerLocation", "fields": location}], places),
    ])


def water_mode():
    place = obj("Place_0", transform=pose((0, 0, 0.6)))
    location = {"Radius": BOWL_RADIUS, "ApproachPos": [[0, 0, 0.4], [-0.4, 0, 0], [0.4, 0, 0]],
                "WetFoodContainer": asset("WaterDish", "template"), "WetFoodLargeContainer": asset("WaterDish", "template"),
                "RippleEffect": asset("WaterRipple", "template"), "ScaleMultiplier": [1.0] * len(CAT_TYPES),
                "dogPos": offsets(DOG_TYPES), "catPos": offsets(CAT_TYPES)}
    return obj("WaterRefillContainer", [{"type": "WaterRefillContainer"},
                                        {"type": "WaterRefillCamera", "fields": camera_fields()}], [
        hud("WaterRefillHUD", "UIWater", 50),
        obj("Location", [{"type": "WaterRefillContainerLocation", "fields": location}], [place]),
    ])


# ---- the menus

def meal_window():
    window = menu.menu_window()
    window["name"] = "UIMealWindow"
    tabs = window["children"][0]["children"][1]
    tabs["children"] = [node(f"Tab_{i}", [rect((-360 + 180 * i, 0), (170, 90)), {"type": "Image"}, {"type": "Button"},
                                          animator("ui_submenu_tab")]) for i in range(MEAL_TABS)]
    fields = window["components"][-1]["fields"]
    fields["_tabImages"] = [ref(f"Window/Tabs/Tab_{i}") for i in range(MEAL_TABS)]
    fields["_particlePrefab"] = asset("UIDecideParticle", "template", "ui_item_menu")
    return window


def meal_icon():
    return node("UIMealIcon", [rect(size=(200, 200)), {"type": "Image"}, {"type": "Button"}, animator("ui_button"),
                               {"type": "MealMenuIcon", "fields": {"_image": ref("", "Image"), "_countText": ref("Count"),
                                                                   "_check": ref("Check"), "_favorite": ref("Favorite"),
                                                                   "_animator": ref("", "Animator")}}],
                [menu.label("Count", 30),
                 node("Check", [rect((70, 70), (50, 50)), {"type": "Image"}], active=False),
                 node("Favorite", [rect((-70, 70), (50, 50)), {"type": "Image"}], active=False)])


def meal_menu(rows):
    buttons = [node(f"Pet_{i}", [rect((-330 + 220 * i, 0), (200, 200)), {"type": "Image"}, {"type": "Button"},
                                 animator("ui_button")]) for i in range(PETS)]
    buttons.append(node("Start", [rect((330, 0), (200, 200)), {"type": "Image"}, {"type": "Button"}, animator("ui_button")]))
    group = node("MainMenu", [rect((0, 780), (900, 220))] + menu.FADE, buttons)
    fields = {"_cursorPrefab": asset("UI_cursor_group", "template", "ui_cursor_group"),
              "_menuWindowPrefab": asset("UIMealWindow", "template"),
              "_iconPrefab": asset("UIMealIcon", "template"),
              "_tabSprites": [asset(f"ui_meal_tab_{i:02d}", "sprite") for i in range(MEAL_TABS)],
              "_iconSprites": [asset(icon_sprite_name(r), "sprite") for r in rows],
              "_mainMenuButtons": [ref(f"MainMenu/Pet_{i}") for i in range(PETS)] + [ref("MainMenu/Start")],
              "_fadeAnim": [ref("MainMenu")],
              "_petinfoPrefab": asset("UIPetInfo", "template", "ui_item_menu"),
              "_petInfoParent": ref("PetCards"),
              "_defaultSprite": asset("ui_meal_pet_default", "sprite")}
    return node("UIMeal", [rect(size=(0, 0), anchor=STRETCH), {"type": "MealController", "fields": fields}],
                [group, node("PetCards", [rect((0, 0), (0, 0), anchor=STRETCH)] + menu.FADE)])


def water_ui():
    fields = {"_petinfoPrefab": asset("UIPetInfo", "template", "ui_item_menu"), "_petinfoHang": ref("PetCard")}
    return node("UIWater", [rect(size=(0, 0), anchor=STRETCH), {"type": "WaterUIController", "fields": fields}],
                [node("PetCard", [rect(size=(0, 0), anchor=STRETCH)])])


def main():
    write = menu.write
    rows = food_rows()
    meal = ROOT / MEAL
    write(meal / "package.json", {"dependencies": ["ui_item_menu", "ui_cursor_group", "ui_animator"], "downloadable": False})
    for tree in (meal_mode(), meal_menu(rows), meal_window(), meal_icon(), dry_dish("FoodDryDish", 1.0),
                 wet_dish("FoodWetDish", 1.0), dry_dish("FoodDryDishLarge", 1.4), wet_dish("FoodWetDishLarge", 1.4)):
        write(meal / f"{tree['name']}.template.json", tree)
    write(meal / "ui_meal_parts.texture.json", {"width": 256, "height": 256})
    for name in [f"ui_meal_tab_{i:02d}" for i in range(MEAL_TABS)]:
        write(meal / f"{name}.sprite.json", {"width": 170, "height": 90, "texture": "ui_meal_parts"})
    for name in [icon_sprite_name(r) for r in rows] + ["ui_meal_pet_default"]:
        write(meal / f"{name}.sprite.json", {"width": 200, "height": 200, "texture": "ui_meal_parts"})
    write(meal / "food_dish.material.json", {"shader": "Food/Dish", "colors": {"_Color": [0.9, 0.9, 0.95, 1]}})
    write(meal / "food_piece.material.json", {"shader": "Food/Transparent", "colors": {"_Color": [0.7, 0.45, 0.25, 1]}})
    water = ROOT / WATER
    write(water / "package.json", {"dependencies": ["ui_item_menu", "ui_animator"], "downloadable": False})
    for tree in (water_mode(), water_ui(), water_dish(), ripple()):
        write(water / f"{tree['name']}.template.json", tree)
    write(water / "water_dish.material.json", {"shader": "Food/Dish", "colors": {"_Color": [0.8, 0.85, 0.95, 1]}})
    write(water / "water_surface.material.json", {"shader": "Food/Transparent", "colors": {"_Color": [0.6, 0.8, 1.0, 0.8]}})


if __name__ == "__main__":
    main()
