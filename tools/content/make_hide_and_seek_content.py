#!/usr/bin/env python3
"""Writes the hide-and-seek content of the sample content set.

  content/packages/cat/hide_and_seek/   HideAndSeekManager (the game's tuning: the seek and
                                         approach windows, the approach camera's speed and the box
                                         it may move in) and Room01HideAndSeekLocators (the first
                                         room's hiding spots with their levels and grades)
  content/packages/hide_<breed>_<interior>/  one hiding model per row of HideAndSeekInteriorParam
                                         and cat breed: the small interior's look ("Model") with
                                         the breed's model inside ("Animal"), asset
                                         "hide_<Breed>_<interior>" (the row's prefabName filled
                                         with the breed's type name)

The hiding spots stand on the floor about three metres from the point (0, 0.3, 0) the seek
starts from, inside the free camera's box; the spot's forward (+z) is the way the pet faces.
Rerun after changing the lists below or the interior rows:
  python3 tools/content/make_hide_and_seek_content.py
"""
import json
import pathlib
import shutil
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import make_pet_content as pets  # noqa: E402

ROOT = pets.ROOT
FOLDER = ROOT / "cat" / "hide_and_seek"
ROWS = ROOT / "cat" / "hide_and_seek_param" / "HideAndSeekInteriorParam.table.json"

# The game's tuning: the code defaults, and the approach camera's values (zero in code). A drag
# over half the screen's height moves the camera about 0.75 m at 60 frames per second.
MANAGER = {
    "_seekCameraAngle": 5.0,
    "_seekCameraNearAngle": 30.0,
    "_seekCameraTime": 1.0,
    "_minApproachCameraDistance": 1.0,
    "_maxApproachCameraDistance": 2.0,
    "_seekViewportRect": {"x": 0.25, "y": 0.25, "width": 0.5, "height": 0.5},
    "_approachViewportRect": {"x": 0.4, "y": 0.4, "width": 0.2, "height": 0.2},
    "_approachCameraParameter.speed": 90.0,
    "_approachCameraParameter.moveMin": [-2.5, 0.05, -3.8],
    "_approachCameraParameter.moveMax": [4.0, 1.5, 5.0],
    "_initializeCameraAngleRange": 90.0,
}

# The first room's hiding spots: name, position, yaw, lowest level, grades A, B, C.
ROOM01_SPOTS = [
    ("BehindSofa", [-2.0, 0.0, -2.0], 45, 0, True, True, True),
    ("ByTheWindow", [2.2, 0.0, -1.8], -45, 0, True, True, True),
    ("UnderTheTable", [2.4, 0.0, 1.5], -120, 0, True, True, True),
    ("NextToTheShelf", [-2.1, 0.0, 2.1], 135, 1, True, True, True),
    ("BehindTheCurtain", [0.8, 0.0, 3.0], 180, 2, False, True, True),
    ("InTheCorner", [2.9, 0.0, -0.4], -90, 3, False, False, True),
]

# Cat breed index (0..7) -> the breed's type name and model template.
CAT_BREEDS = [
    ("Mike", "Cat_Mike"), ("Scottishfold", "Cat_Scottishfold"), ("Americanshorthair", "Cat_Americanshorthair"),
    ("Bengal", "Cat_Bengal"), ("Abyssinian", "Cat_Abyssinian"), ("RussianBlue", "Cat_RussianBlue"),
    ("BritishShorthair", "Cat_BritishShorthair"), ("ExoticShorthair", "Cat_ExoticShorthair"),
]


def spot(name, position, yaw, level, a, b, c):
    return {"name": name, "transform": {"position": position, "euler": [0, yaw, 0]},
            "components": [{"type": "HideAndSeekAnimalLocator", "fields": {
                "_level": level, "_isValidA": a, "_isValidB": b, "_isValidC": c}}],
            "children": []}


def under(node, prefix):
    """The same tree with its object references ("$ref", paths from the root) under `prefix`."""
    if isinstance(node, dict):
        return {k: (prefix + v if k == "$ref" else under(v, prefix)) for k, v in node.items()}
    if isinstance(node, list):
        return [under(v, prefix) for v in node]
    return node


def write_game():
    pets.package(FOLDER)
    pets.write(FOLDER / "HideAndSeekManager.template.json", {
        "name": "HideAndSeekManager", "components": [{"type": "HideAndSeekManager", "fields": MANAGER}], "children": []})
    pets.write(FOLDER / "Room01HideAndSeekLocators.template.json", {
        "name": "Room01HideAndSeekLocators", "components": [{"type": "HideAndSeekLocationController"}],
        "children": [spot(*s) for s in ROOM01_SPOTS]})


def write_hiding_models():
    rows = json.loads(ROWS.read_text(encoding="utf-8"))
    for old in ROOT.glob("hide_*_*"):
        shutil.rmtree(old)
    for row in rows:
        for type_name, template in CAT_BREEDS:
            asset = row["prefabName"].replace("{0}", type_name)
            long_package = f"cat/{template.lower()}"
            folder = ROOT / asset.lower()
            pets.package(folder, ["cat/animator", long_package])
            animal = under(pets.model(template, template.split("_", 1)[1] + "_", long_package, False), "Animal/")
            animal["name"] = "Animal"
            pets.write(folder / f"{asset}.template.json", {
                "name": asset, "components": [],
                "children": [{"name": "Model", "components": [{"type": "MeshFilter"}, {"type": "MeshRenderer"}]},
                             animal]})


if __name__ == "__main__":
    write_game()
    write_hiding_models()
