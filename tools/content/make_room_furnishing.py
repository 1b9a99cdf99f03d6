#!/usr/bin/env python3
"""Writes the furnishing content of the first room layout of the sample content set.

  content/packages/ef_interiainstlocate_new/          ef_interiaInstLocate_new (one marker per
                                                      large-interior slot)
  content/packages/room01_small_interior_locators/    Room01SmallInteriorLocators (the room's
                                                      small-interior points, grade flags, cameras)
  content/packages/room01_patterns/                   the carpet, floor and wallpaper materials,
                                                      one per pattern colour 1-4

and, in the four scenes of the first theme (scene_room01a_<time>), the painted renderers (the
floor with its collider, the walls, the carpet), the two windows at the back with the floor of
their bay and the object "RoomMaterials" (tag
"RoomMaterials") whose RoomChangeTarget lists them with the pattern materials. Only those parts
of the scenes are replaced; everything else in them is kept. Rerun after changing the layout:
  python3 tools/content/make_room_furnishing.py
"""
import json
import math
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2] / "content" / "packages"
PATTERNS = "room01_patterns"
TIMES = ["morning", "noon", "dusk", "night"]

# Large-interior slots: (x, z, yaw in degrees), each facing the middle of the room.
SLOTS = [(-1.4, 2.4, 180), (1.4, 2.4, 180), (-1.6, -0.4, 90), (1.6, -0.4, -90)]

# Small-interior points: (x, y, z, valid in grade A, B, C), each turned to face the middle of the room.
POINTS = [
    (-1.8, 0.0, -1.6, True, True, True),
    (1.8, 0.0, -1.6, True, True, True),
    (0.0, 0.0, 2.8, False, True, True),
    (-0.9, 0.9, 2.8, False, False, True),
]

# The two windows at the back of the room, where a cat jumps up into them: the sill spans x from
# 1.7 to 3.3 m on each side at z = -6 (mirrored for the right window), the take-off spot 0.45 m
# in front of it; the floor of the window bay reaches from the room's floor back to the sills.
WINDOWS = [("Window_Left", 2.5), ("Window_Right", -2.5)]
WINDOW_Z = -6.0
SILL_HEIGHT = 0.9

# Pattern colours: the floor's last two are carpet-like (the pets' steps then sound like carpet).
FLOORS = ["room01_floor01", "room01_floor02", "room01_floor03_carpet", "room01_floor04_carpet"]
WALLS = ["room01_wall01", "room01_wall02", "room01_wall03", "room01_wall04"]
CARPETS = ["room01_carpet01", "room01_carpet02", "room01_carpet03", "room01_carpet04"]
COLOURS = [[0.92, 0.88, 0.80, 1], [0.70, 0.55, 0.40, 1], [0.55, 0.65, 0.75, 1], [0.85, 0.70, 0.75, 1]]


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(data, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")


def package(name, dependencies=()):
    write(ROOT / name / "package.json", {"dependencies": list(dependencies), "downloadable": False})


def pose(position, euler=(0, 0, 0)):
    return {"position": [round(v, 3) for v in position], "euler": [round(v, 2) for v in euler]}


def material(name):
    return {"$asset": name, "$package": PATTERNS, "$kind": "material"}


def interior_locator():
    package("ef_interiainstlocate_new")
    markers = [{"name": "Locate_%02d" % i, "active": False, "transform": pose((x, 0, z), (0, yaw, 0)),
                "components": []} for i, (x, z, yaw) in enumerate(SLOTS)]
    write(ROOT / "ef_interiainstlocate_new" / "ef_interiaInstLocate_new.template.json", {
        "name": "ef_interiaInstLocate_new",
        "components": [{"type": "InteriorLocator", "fields": {"_locator": [{"$ref": m["name"]} for m in markers]}}],
        "children": markers,
    })


def facing_middle(x, z):
    """The yaw in degrees that turns a point's +z towards the middle of the room."""
    return math.degrees(math.atan2(-x, -z))


def point_camera(x, y, z):
    """A camera 1.3 m towards the middle of the room and 0.8 m above the point, looking at it.
    The point faces the middle, so in its own frame the camera sits straight behind its +z."""
    length = math.hypot(x, z) or 1.0
    cx, cz = x - x / length * 1.3, z - z / length * 1.3
    cy = y + 0.8
    pitch = math.degrees(math.atan2(cy - y, math.hypot(x - cx, z - cz)))
    return {"name": "VCam", "active": False, "transform": pose((0, cy - y, 1.3), (pitch, 180, 0)),
            "components": [{"type": "VirtualCamera", "fields": {"fieldOfView": 40}}]}


def small_interior_locators():
    name = "room01_small_interior_locators"
    package(name)
    points = []
    for i, (x, y, z, a, b, c) in enumerate(POINTS):
        points.append({"name": "SmallInteriorLocator_%02d" % i, "transform": pose((x, y, z), (0, facing_middle(x, z), 0)),
                       "components": [{"type": "SmallInteriorLocator", "fields": {
                           "_inA": a, "_inB": b, "_inC": c, "_camActive": False, "_vcam": {"$ref": "SmallInteriorLocator_%02d/VCam" % i}}}],
                       "children": [point_camera(x, y, z)]})
    write(ROOT / name / "Room01SmallInteriorLocators.template.json", {
        "name": "Room01SmallInteriorLocators",
        "components": [{"type": "SmallInteriorLocatorParent", "fields": {"_locators": [{"$ref": p["name"]} for p in points]}}],
        "children": points,
    })


def pattern_materials():
    package(PATTERNS)
    for names in (FLOORS, WALLS, CARPETS):
        for name, colour in zip(names, COLOURS):
            write(ROOT / PATTERNS / (name + ".material.json"), {"shader": "Room/Pattern", "colors": {"_Color": colour}})


def renderer(name, materials, position, extra=()):
    return {"name": name, "transform": pose(position),
            "components": [{"type": "MeshRenderer", "fields": {"materials": [material(materials[0])]}}] + list(extra)}


def replace_child(children, child):
    for i, existing in enumerate(children):
        if existing.get("name") == child["name"]:
            children[i] = child
            return
    children.append(child)


def room_scene(time):
    folder = ROOT / ("scene_room01a_" + time)
    package("scene_room01a_" + time, [PATTERNS])
    path = folder / ("room01A_%s.scene.json" % time)
    scene = json.loads(path.read_text(encoding="utf-8"))
    objects = scene["objects"]
    room = next(o for o in objects if o.get("name") == "RoomRoot")
    children = room.setdefault("children", [])
    floor_collider = {"type": "BoxCollider", "fields": {"center": [0, -0.05, 0], "size": [4.4, 0.1, 6.4]}}
    replace_child(children, renderer("Floor", FLOORS, (0, 0, 0), [floor_collider]))
    replace_child(children, renderer("Wall", WALLS, (0, 1.2, 3.2)))
    replace_child(children, renderer("Carpet", CARPETS, (0, 0.005, 0.5)))
    replace_child(children, {"name": "WindowBay", "transform": pose((0, 0, (WINDOW_Z - 3.2) / 2)),
                             "components": [{"type": "MeshRenderer", "fields": {"materials": [material(FLOORS[0])]}}]})
    for name, x in WINDOWS:
        replace_child(children, {"name": name, "transform": pose((x, SILL_HEIGHT, WINDOW_Z)),
                                 "components": [{"type": "MeshFilter"}, {"type": "MeshRenderer"}]})
    replace_child(objects, {
        "name": "RoomMaterials", "tag": "RoomMaterials",
        "components": [{"type": "RoomChangeTarget", "fields": {
            "_floorRenderers": [{"$ref": "RoomRoot/Floor"}], "_floorMaterials": [material(n) for n in FLOORS],
            "_wallRenderers": [{"$ref": "RoomRoot/Wall"}], "_wallMaterials": [material(n) for n in WALLS],
            "_carpetRenderers": [{"$ref": "RoomRoot/Carpet"}], "_carpetMaterials": [material(n) for n in CARPETS]}}],
    })
    write(path, scene)


def main():
    interior_locator()
    small_interior_locators()
    pattern_materials()
    for time in TIMES:
        room_scene(time)


if __name__ == "__main__":
    main()
