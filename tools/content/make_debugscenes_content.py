#!/usr/bin/env python3
"""Writes the developer content of the furniture and walk test scenes (built in, never fetched).

  content/packages/scene_<test>/  one scene per furniture test ("EnterCardboardTest" ...
                                  "RubAgainstTest"): the test object with its component, a cat
                                  (the Mike model) in the middle of the room, one piece of the
                                  kind in front of it (the window and cage tests: a window or a
                                  cage object of their own), and a side camera; the extra scenes
                                  are the room's common scene and the first room at noon, which
                                  bring the main camera, the floor and the windows
  content/packages/scene_walkwaytest/  "WalkwayTest": the walk scene's camera, ground, route and
                                  statues, and the test object pointing at the walk's template
                                  (so the walk's content must have been fetched before it opens)
  content/packages/scene_uiwalktest/   "UIWalkTest": a main camera, the walk screen and the
                                  keyboard driver of its gauges and buttons
  content/packages/scene_camerarigtest/  "cameraRigTest": a main camera, the ground and the test
                                  object with its timeline template (a director whose camera-rig
                                  track is "Camera Rig Track", and the rig's virtual camera)

Rerun after changing the layout or the values below:  python3 tools/content/make_debugscenes_content.py
"""
import copy
import json
import pathlib

from make_menu_content import asset, ref, write  # the menus' template helpers
from make_toy_content import node
import make_walk_content as walk

ROOT = pathlib.Path(__file__).resolve().parents[2] / "content" / "packages"
PET_PACKAGE = "cat/cat_mike"
PET = "Cat_Mike"
# The room the furniture tests stand in: its common scene (cameras) and the first room's walls.
ROOM_SCENES = ["RoomCommon", "room01A_noon"]
PIECE_AT = [0, 0, 1.5]  # in front of the cat, turned to face it

# Test component, piece template (none: an object of the kind of the scene's own), piece list.
FURNITURE_TESTS = [
    ("EnterCardboardTest", "st_in_cardboard01", "CardboardObjects"),
    ("CatScratherTest", "st_in_scratcher01", "ScratcherObjects"),
    ("MountCatTowerTest", "st_in_cattower01", "TowerObjects"),
    ("JumpHurdleTest", "st_in_hurdle01", "HurdleObjects"),
    ("JackintheBoxTest", "st_in_jackbox01", "JackintheBoxObjects"),
    ("MountBedTest", "st_in_bed01", "BedObjects"),
    ("MountCushionTest", "st_in_cushion01", "CushionObjects"),
    ("SlideSliderTest", "st_in_slider01", "SliderObjects"),
    ("SmellPlantTest", "st_in_plant01", "PlantObjects"),
    ("TreadmillTest", "st_in_treadmill01", "TreadmillObjects"),
    ("JumpWindowTest", None, None),
    ("RubAgainstTest", None, None),
]
# The window and the cage stand where their moves expect them (room coordinates).
OWN_PIECES = {
    "JumpWindowTest": node("Window_Left", [{"type": "Interior_Window"}], transform={"position": [2.5, 0.9, -6]}),
    "RubAgainstTest": node("Cage", [{"type": "Interior_Cage"}], transform={"position": [0, 0, -5.2]}),
}


def package(name, deps):
    write(ROOT / name / "package.json", {"dependencies": sorted(deps), "downloadable": False})


def read_template(package_name, name):
    return json.loads((ROOT / package_name / f"{name}.template.json").read_text())


def embed(tree, package_name):
    """A template's tree as a scene's root object: its references now start at the root's name and
    its assets name the template's own package."""
    root = tree["name"]
    out = copy.deepcopy(tree)

    def fix(value):
        if isinstance(value, dict):
            if "$ref" in value:
                value["$ref"] = root if value["$ref"] == "" else f"{root}/{value['$ref']}"
            elif "$asset" in value and package_name:
                value.setdefault("$package", package_name)
            for v in value.values():
                fix(v)
        elif isinstance(value, list):
            for v in value:
                fix(v)

    fix(out)
    return out


def side_camera():
    # A camera of the test scene itself: the extra-scene step switches it off.
    return node("TestCamera", [{"type": "Camera"}], transform={"position": [0, 1.5, 3], "euler": [20, 180, 0]})


def furniture_scene(test, template, list_name):
    pet = embed(read_template(PET_PACKAGE, PET), PET_PACKAGE)
    deps = {PET_PACKAGE}
    if template:
        piece = embed(read_template(template, template), template)
        piece["transform"] = {"position": PIECE_AT, "euler": [0, 180, 0]}
        deps.add(template)
    else:
        piece = OWN_PIECES[test]
    fields = {"AdditionScenes": ROOM_SCENES, "TargetAnimal": ref(PET), "Automatic": True}
    if list_name:
        fields[list_name] = [ref(piece["name"]), None, None, None]
    tester = node(test, [{"type": test, "fields": fields}])
    return {"objects": [tester, pet, piece, side_camera()]}, deps


def walkway_scene():
    fields = {"WalkwayManagerObject": asset("WalkwayManager", "template", walk.MANAGER),
              "WalkwayPointManagerObject": asset("WalkwayPointManager", "template", walk.MANAGER),
              "PointFileName": "walkwaypoint01"}
    scene = walk.scene()
    scene["objects"].append(node("WalkwayTest", [{"type": "WalkwayTest", "fields": fields}]))
    return scene


def ui_walk_scene():
    camera = node("Main Camera", [{"type": "Camera"}], transform={"position": [0, 1.2, -3]})
    camera["tag"] = "MainCamera"
    # The screen's own assets (the gauge icons' controller) come with the scene's package.
    screen = embed(walk.screen(), None)
    return {"objects": [camera, screen, node("UIWalkTest", [{"type": "UIWalkTest"}])]}


# The camera-rig test: the timeline's rig camera stands here (the main camera starts elsewhere).
RIG_CAMERA_AT = [0, 1.5, -3]


def camera_rig_timeline():
    director = {"type": "PlayableDirector", "fields": {
        "duration": 10, "outputs": ["Markers", "Camera Rig Track"], "outputTypes": ["MarkerTrack", "CameraRigTrack"]}}
    rig = node("RigCamera", [{"type": "VirtualCamera"}], transform={"position": RIG_CAMERA_AT, "euler": [15, 0, 0]})
    return node("CameraRigTimeline", [director], [rig])


def camera_rig_scene():
    camera = node("Main Camera", [{"type": "Camera"}, {"type": "AudioListener"}],
                  transform={"position": [0, 1.2, -6]})
    camera["tag"] = "MainCamera"
    ground = node("Ground", [{"type": "BoxCollider", "fields": {"size": [40, 1, 40]}}], transform={"position": [0, -0.5, 0]})
    tester = node("cameraRigTest", [{"type": "cameraRigTest",
                                     "fields": {"timelineTemplate": asset("CameraRigTimeline", "template")}}])
    return {"objects": [camera, ground, tester]}


def main():
    for test, template, list_name in FURNITURE_TESTS:
        scene, deps = furniture_scene(test, template, list_name)
        name = f"scene_{test.lower()}"
        package(name, deps)
        write(ROOT / name / f"{test}.scene.json", scene)
    package("scene_walkwaytest", {walk.MANAGER})
    write(ROOT / "scene_walkwaytest" / "WalkwayTest.scene.json", walkway_scene())
    package("scene_uiwalktest", {"ui_animator"})
    write(ROOT / "scene_uiwalktest" / "UIWalkTest.scene.json", ui_walk_scene())
    write(ROOT / "scene_uiwalktest" / "walk_gauge_icon.controller.json", walk.controllers()["walk_gauge_icon"])
    package("scene_camerarigtest", set())
    write(ROOT / "scene_camerarigtest" / "cameraRigTest.scene.json", camera_rig_scene())
    write(ROOT / "scene_camerarigtest" / "CameraRigTimeline.template.json", camera_rig_timeline())


if __name__ == "__main__":
    main()
