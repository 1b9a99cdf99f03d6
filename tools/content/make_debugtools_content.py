#!/usr/bin/env python3
"""Writes the developer tools' scenes and templates of the sample content set (built in, never
downloaded).

  content/packages/debug_icon_models/      three item models for the icon renderer (box meshes)
  content/packages/scene_autorendericons/  the scene "AutoRenderIcons": a camera framing the unit
                                           box at the origin and the icon renderer with the models
  content/packages/scene_freethinkanimaltest/  the scene "FreeThinkAnimalTest": a calico on the
                                           ground, the main camera, a second camera the test
                                           switches off, and FreeThinkAnimalTest on the calico
  content/packages/scene_catchobjectdatacollection/  the scene "CatchObjectDataCollection": a
                                           calico measured by CatchObjectDataCollection (walk,
                                           pounce, jump and turn phases)
  content/packages/scene_protopetcontroller/  the scene "ProtoPetController": a calico steered by
                                           ProtoCharacterController, the orbit camera, a shiba with
                                           ProtoTextureChanger over three coats, a spinning turntable,
                                           a box to drag, ClipAnimation and UITest
  content/packages/scene_toyholdcheck/  the scene "ToyHoldCheck": a camera on the row of six dogs,
                                           the ground and ToyHoldCheck
  content/packages/scene_flyingdisktest/  the scene "FlyingDiskTest": the disc field, a shiba and a
                                           labrador, FlyingDiskTest with the free-play template
  content/packages/scene_flyingdiskgametest/  the scene "FlyingDiskGameTest": the competition field,
                                           a shiba, FlyingDiskGameTest with the competition
                                           template (beginners' class)
  content/packages/scene_discgameopeningtest/  the scene "DiscGameOpeningTest": a camera and the
                                           opening test, which opens the stage scene
  content/packages/scene_discdockstage/    the stage scene "discdockStage": the disc field
  content/packages/scene_loaddiscgamedogs/  the scene "LoadDiscGameDogs": a camera on the row of
                                           rivals, the ground and LoadDiscGameDogs

The pets in the scenes are copies of the breed templates (content/packages/cat/cat_mike,
dog/dog_shiba) with their references rooted at the copy.

Rerun after changing a layout:  python3 tools/content/make_debugtools_content.py
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2] / "content" / "packages"
ICON_MODELS = "debug_icon_models"


def ref(path, component=None):
    r = {"$ref": path}
    if component:
        r["$component"] = component
    return r


def asset(name, kind, package=None):
    a = {"$asset": name, "$kind": kind}
    if package:
        a["$package"] = package
    return a


def node(name, components=(), children=(), position=None, euler=None, scale=None, tag=None, active=True):
    out = {"name": name, "components": list(components), "children": list(children)}
    transform = {}
    if position is not None:
        transform["position"] = list(position)
    if euler is not None:
        transform["euler"] = list(euler)
    if scale is not None:
        transform["scale"] = list(scale)
    if transform:
        out["transform"] = transform
    if tag:
        out["tag"] = tag
    if not active:
        out["active"] = False
    return out


def embedded(package, template, name=None, position=None, components=()):
    """A breed template as a scene object: references inside it start at its own root."""
    tree = json.loads((ROOT / package / (template + ".template.json")).read_text())
    root = name or tree["name"]
    tree["name"] = root

    def rebase(value):
        if isinstance(value, dict):
            if "$ref" in value:
                value["$ref"] = root if value["$ref"] == "" else root + "/" + value["$ref"]
            if "$asset" in value and "$package" not in value:
                value["$package"] = package
            for inner in value.values():
                rebase(inner)
        elif isinstance(value, list):
            for inner in value:
                rebase(inner)

    rebase(tree)
    if position is not None:
        tree.setdefault("transform", {})["position"] = list(position)
    tree["components"] = tree.get("components", []) + list(components)
    return tree


def ground():
    return node("Ground", [{"type": "BoxCollider", "fields": {"size": [40, 1, 40], "center": [0, -0.5, 0]}}])


def write_package(name, dependencies, assets):
    folder = ROOT / name
    folder.mkdir(parents=True, exist_ok=True)
    for old in folder.iterdir():
        if old.name != "package.json":
            old.unlink()
    (folder / "package.json").write_text(json.dumps({"dependencies": dependencies, "downloadable": False}, indent=1) + "\n")
    for file_name, data in assets.items():
        (folder / file_name).write_text(json.dumps(data, indent=1, ensure_ascii=False) + "\n")


def camera(position=(0, 0, -2.5), euler=(0, 0, 0), main=True, name="Main Camera"):
    return node(name, [{"type": "Camera", "fields": {"nearClipPlane": 0.01}}], position=position, euler=euler,
                tag="MainCamera" if main else None)


# ---- icon renderer

def box_mesh(name, size, centre=(0, 0, 0)):
    hx, hy, hz = (s / 2 for s in size)
    cx, cy, cz = centre
    vertices = [[cx + x * hx, cy + y * hy, cz + z * hz] for x in (-1, 1) for y in (-1, 1) for z in (-1, 1)]
    faces = [(0, 1, 3, 2), (4, 6, 7, 5), (0, 4, 5, 1), (2, 3, 7, 6), (0, 2, 6, 4), (1, 5, 7, 3)]
    triangles = []
    for a, b, c, d in faces:
        triangles += [a, b, c, a, c, d]
    return {"name": name, "vertices": vertices, "triangles": triangles}


def model_part(name, size, centre=(0, 0, 0), enabled=True):
    renderer = {"type": "MeshRenderer"}
    if not enabled:
        renderer["enabled"] = False
    return node(name, [{"type": "MeshFilter", "fields": {"mesh": box_mesh(name, size, centre)}}, renderer])


ICONS = {
    # A box off the origin: the renderer moves it to the centre and scales it to the unit box.
    "icon_food_bowl": node("icon_food_bowl", children=[model_part("Bowl", (0.3, 0.12, 0.3), (0.5, 0.06, 0.2))]),
    # Two parts; the disabled third one is left out of the box.
    "icon_cat_tower": node("icon_cat_tower", children=[
        model_part("Post", (0.2, 1.6, 0.2), (0, 0.8, 0)),
        model_part("Board", (0.8, 0.05, 0.6), (0, 1.6, 0)),
        model_part("Hidden", (4, 4, 4), (0, 0, 0), enabled=False)]),
    # Already a unit box at the origin.
    "icon_toy_ball": node("icon_toy_ball", children=[model_part("Ball", (1, 1, 1))]),
}


def icon_renderer():
    write_package(ICON_MODELS, [], {name + ".template.json": tree for name, tree in ICONS.items()})
    models = [asset(name, "template", ICON_MODELS) for name in ICONS]
    scene = {"objects": [
        camera(),
        node("AutoRenderIcons", [{"type": "AutoRenderIcons", "fields": {"_models": models}}]),
    ]}
    write_package("scene_autorendericons", [ICON_MODELS], {"AutoRenderIcons.scene.json": scene})


# ---- free-think test

CAT = "cat/cat_mike"
CAT_DEPENDENCIES = [CAT, "cat/animator"]


def free_think_test():
    test = {"type": "FreeThinkAnimalTest", "fields": {"TargetAnimal": ref("Cat_Mike")}}
    scene = {"objects": [
        camera(position=(0, 0.8, -2), euler=(15, 0, 0)),
        camera(position=(3, 1, 0), main=False, name="Side Camera"),
        ground(),
        embedded(CAT, "Cat_Mike"),
        node("FreeThinkAnimalTest", [test]),
    ]}
    write_package("scene_freethinkanimaltest", CAT_DEPENDENCIES, {"FreeThinkAnimalTest.scene.json": scene})


# ---- motion measurement

def motion_measurement():
    tool = {"type": "CatchObjectDataCollection", "fields": {
        "TargetAnimal": ref("Cat_Mike"), "CatchPositionName": "Nose",
        "WalkCollection": True, "PounceCollection": True, "JumpCollection": True, "TurnCollection": True}}
    scene = {"objects": [
        camera(position=(0, 1.5, -4), euler=(15, 0, 0)),
        ground(),
        embedded(CAT, "Cat_Mike"),
        node("CatchObjectDataCollection", [tool]),
    ]}
    write_package("scene_catchobjectdatacollection", CAT_DEPENDENCIES, {"CatchObjectDataCollection.scene.json": scene})


# ---- prototype pet controller

DOG = "dog/dog_shiba"
COATS = ["mike_dif0001", "mike_dif0002", "mike_dif0003"]


def proto_pet_controller():
    controller = {"type": "ProtoCharacterController", "fields": {"animator": ref("Cat_Mike"), "myTransform": ref("Cat_Mike")}}
    changer = {"type": "ProtoTextureChanger", "fields": {
        "myObj": ref("Dog_Shiba"), "dogName": "Dog_Shiba",
        "textures": [asset(name.replace("mike", "Mike").replace("dif", "Dif"), "texture", "cat/" + name) for name in COATS]}}
    clip = {"type": "ClipAnimation", "fields": {"_animator": ref("Cat_Mike"), "_animClip": "Shout0000"}}
    orbit = {"type": "ProtoCameraController", "fields": {"focus": [0, 0.3, 0]}}
    scene = {"objects": [
        node("Main Camera", [{"type": "Camera", "fields": {"nearClipPlane": 0.01}}, orbit], position=(0, 0.8, -2.5), tag="MainCamera"),
        ground(),
        embedded(CAT, "Cat_Mike", components=[clip]),
        embedded(DOG, "Dog_Shiba", position=(1.5, 0, 0), components=[changer]),
        node("Turntable", [{"type": "Rotate"}], position=(-1.5, 0, 0), children=[model_part("Top", (0.6, 0.05, 0.6))]),
        node("DragBox", [{"type": "BoxCollider", "fields": {"size": [0.3, 0.3, 0.3]}}, {"type": "MouseDrag"}], position=(0, 0.15, 1)),
        node("ProtoCharacterController", [controller]),
        node("UITest", [{"type": "UITest"}]),
    ]}
    write_package("scene_protopetcontroller", CAT_DEPENDENCIES + [DOG] + ["cat/" + c for c in COATS],
                  {"ProtoPetController.scene.json": scene})


# ---- toy hold check

def toy_hold_check():
    # The six dogs stand 0.5 m apart from the origin along x; the camera takes in the row.
    scene = {"objects": [camera(position=(1.25, 0.5, -2.2), euler=(8, 0, 0)), ground(),
                         node("ToyHoldCheck", [{"type": "ToyHoldCheck"}])]}
    write_package("scene_toyholdcheck", [], {"ToyHoldCheck.scene.json": scene})


# ---- disc test scenes

DISC_FIELD = "scene_discdockstage_noon"
MATCH_FIELD = "scene_discdockgame_noon"
LABRADOR = "dog/dog_labrador"


def field(package, scene):
    """The objects of a disc scene (camera and field) as a test scene's own."""
    return json.loads((ROOT / package / (scene + ".scene.json")).read_text())["objects"]


def flying_disk_test():
    # Two dogs join each free play; with one pet in the room both take its record.
    test = {"type": "FlyingDiskTest", "fields": {
        "FlyingDiskObject": asset("FlyingDiskManager", "template", "flying_disk_manager"),
        "TargetAnimals": [ref("Dog_Shiba"), ref("Dog_Labrador")],
        "AnimalsTypes": [0, 3], "DiskLevels": [0, 0], "IsResetLocationMode": False}}
    scene = {"objects": field(DISC_FIELD, "discdockStage_noon") + [
        embedded(DOG, "Dog_Shiba", position=(0, 0, 2)),
        embedded(LABRADOR, "Dog_Labrador", position=(1, 0, 2)),
        node("FlyingDiskTest", [test]),
    ]}
    write_package("scene_flyingdisktest", ["cat/animator", DOG, LABRADOR, "flying_disk_manager"],
                  {"FlyingDiskTest.scene.json": scene})


def flying_disk_game_test():
    test = {"type": "FlyingDiskGameTest", "fields": {
        "FlyingDiskGameTemplate": asset("FlyingDiskGameManager", "template", "flying_disk_game_manager"),
        "MyAnimal": ref("Dog_Shiba"), "GameClass": 0, "MyDiskLevel": 0}}
    scene = {"objects": field(MATCH_FIELD, "discdockGame_noon") + [
        embedded(DOG, "Dog_Shiba", position=(0, 0, 2)),
        node("FlyingDiskGameTest", [test]),
    ]}
    write_package("scene_flyingdiskgametest", ["cat/animator", DOG, "flying_disk_game_manager"],
                  {"FlyingDiskGameTest.scene.json": scene})


def disc_game_opening_test():
    # The test replaces itself with the stage scene (the disc field under its plain name), then
    # adds the opening scene "EventDiscdock" over it.
    write_package("scene_discdockstage", [], {"discdockStage.scene.json": {"objects": field(DISC_FIELD, "discdockStage_noon")}})
    scene = {"objects": [camera(position=(0, 1.2, -3)), node("DiscGameOpeningTest", [
        {"type": "DiscGameOpeningTest", "fields": {"_discClass": 0}}])]}
    write_package("scene_discgameopeningtest", [], {"DiscGameOpeningTest.scene.json": scene})


def load_disc_game_dogs():
    scene = {"objects": [camera(position=(4, 1.5, -6), euler=(10, 0, 0)), ground(),
                         node("LoadDiscGameDogs", [{"type": "LoadDiscGameDogs"}])]}
    write_package("scene_loaddiscgamedogs", [], {"LoadDiscGameDogs.scene.json": scene})


if __name__ == "__main__":
    icon_renderer()
    free_think_test()
    motion_measurement()
    proto_pet_controller()
    toy_hold_check()
    flying_disk_test()
    flying_disk_game_test()
    disc_game_opening_test()
    load_disc_game_dogs()
