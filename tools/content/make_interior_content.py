#!/usr/bin/env python3
"""Writes the furniture templates and the room's jump routes of the sample content set.

  content/packages/st_in_<design><nn>/   one template per interior master row ("st_in_bed01", ...;
                                         "st_in_<design>" for a row without a variant number),
                                         the package being the template name in lower case
  content/packages/room01_small_interior_routegroup/
                                         Room01SmallInteriorRouteGroup: one walking route per
                                         small-interior locator of the room

A furniture template stands on the floor at its root, its front (+z) towards the room. The root
carries the piece's interior component with its steps, and a box collider; "Model" holds the
renderer; the step points are children named after their step. Decorations carry no interior.
A piece with a flat top that a small item can stand on (the cardboard boxes) carries a
small-interior point there, "SmallInteriorLocator", with its framing camera "VCam" in front.

Each route ends at the take-off spot in front of its locator and starts inside the room's active
area; its jump follows the locator's height (floor: none, up to 0.7 m: the low jump, above: the
high jump). The locators are read from the room's locator template when it is in the content
set. Rerun after changing a master row, a layout or the locators:
  python3 tools/content/make_interior_content.py
"""
import json
import math
import pathlib
import shutil

ROOT = pathlib.Path(__file__).resolve().parents[2] / "content" / "packages"
MASTER = ROOT / "master" / "InteriorParam.table.json"
LOCATORS = ROOT / "room01_small_interior_locators" / "Room01SmallInteriorLocators.template.json"
# The room's points while its locator template is not in the content set.
DEFAULT_LOCATORS = [(-1.8, 0.0, -1.6), (1.8, 0.0, -1.6), (0.0, 0.0, 2.8), (-0.9, 0.9, 2.8)]
ACTIVE_AREA = (1.8, 2.8)  # |x|, |z| of the room's active area


def ref(path):
    return {"$ref": path}


def step(location=None, up=(0, 0, 0), down=(0, 0, 0)):
    s = {"UpOffset": list(up), "DownOffset": list(down)}
    if location:
        s["Location"] = ref(location)
    return s


def point(name, at):
    return {"name": name, "transform": {"position": list(at)}}


def piece(name, size, interior=None, fields=None, children=(), extra=()):
    """size: (width, height, depth) of the collider box standing on the floor."""
    w, h, d = size
    components = []
    if interior:
        components.append({"type": interior, "fields": fields or {}})
    components.append({"type": "BoxCollider", "fields": {"center": [0, h / 2, 0], "size": [w, h, d]}})
    components.extend(extra)
    return {"name": name, "components": components,
            "children": [{"name": "Model", "components": [{"type": "MeshFilter"}, {"type": "MeshRenderer"}]}]
            + list(children)}


def top_point(height):
    """The small-interior point on a piece's top, framed from in front and above."""
    camera = {"name": "VCam", "active": False,
              "transform": {"position": [0, 0.6, 1.0], "euler": [30.96, 180, 0]},
              "components": [{"type": "VirtualCamera", "fields": {"fieldOfView": 40}}]}
    return {"name": "SmallInteriorLocator", "transform": {"position": [0, height, 0]},
            "components": [{"type": "SmallInteriorLocator", "fields": {
                "_inA": True, "_inB": True, "_inC": True, "_camActive": False,
                "_vcam": ref("SmallInteriorLocator/VCam")}}],
            "children": [camera]}


def box(name, size, steps):
    return piece(name, size, "Interior_Cardboard", {"StepSettings": steps}, [top_point(size[1])])


def rest(name, size, interior, edge, approach):
    """Bed and cushion: the middle on top; the approach point and the hop-down edge in front."""
    top = size[1]
    return piece(name, size, interior,
                 {"StepSettings": [step("Middle", (0, -top, approach), (0, -top, edge))]},
                 [point("Middle", (0, top, 0))])


def tower(name, levels):
    """levels: the platforms (x, y, z), lowest first. The take-off for a level is on the one
    below, 0.1 m towards it; the edge of a platform is 0.1 m towards the one below (the lowest
    and the top: 0.15 m to the front, the cat jumps from there to the floor)."""
    def toward(a, b, dist):
        dx, dz = b[0] - a[0], b[2] - a[2]
        n = math.hypot(dx, dz) or 1.0
        return (round(dx / n * dist, 3), 0, round(dz / n * dist, 3))

    steps = []
    for k, p in enumerate(levels):
        if k == 0:
            up = (0, -p[1], 0.45)
        else:
            below = levels[k - 1]
            t = toward(below, p, 0.1)
            up = tuple(round(below[i] + t[i] - p[i], 3) for i in range(3))
        if k == 0 or k == len(levels) - 1:
            down = (0, 0, 0.15)
        else:
            down = toward(p, levels[k - 1], 0.1)
        steps.append(step(f"Step{k}", up, down))
    top = levels[-1][1]
    return piece(name, (0.6, top, 0.6), "Interior_CatTower", {"StepSettings": steps},
                 [point(f"Step{k}", p) for k, p in enumerate(levels)])


def hurdle(name):
    # Side 2 faces the room (+z), side 4 the back; steps 5 to 7 are the small pets' 2 to 4.
    ups = [0.95, -0.95, 0.7, 0.0, -0.7, 0.55, 0.0, -0.55]
    return piece(name, (0.8, 0.25, 0.08), "Interior_Hurdle", {"StepSettings": [step(None, (0, 0, z)) for z in ups]})


def jackbox(name):
    lid = {"type": "Animator", "fields": {"controller": {"$asset": "jackbox_lid", "$kind": "controller"}}}
    return piece(name, (0.3, 0.3, 0.3), "Interior_JackintheBox",
                 {"OpenTime": [10, 15], "StepSettings": [step("Lid", (0, -0.3, 0.9)), step(None, (0, 0, 0.55))]},
                 [point("Lid", (0, 0.3, 0))], [lid, {"type": "AudioSource"}])


def treadmill(name):
    roller = {"name": "Roller", "components": [
        {"type": "Animator", "fields": {"controller": {"$asset": "treadmill_roller", "$kind": "controller"}}}]}
    # The belt runs along x: the pet mounts from +x, runs facing -x and walks off at -x.
    return piece(name, (1.2, 0.9, 0.5), "Interior_Treadmill",
                 {"StepSettings": [step("Belt", (0.9, -0.1, 0.6)), step("Belt", (0.75, -0.1, 0), (-0.55, 0, 0))]},
                 [point("Belt", (0, 0.1, 0)), roller], [{"type": "AudioSource"}])


def slider(name):
    # The ladder at the back, the slide coming down to the front; the feet of both lie along z,
    # their distance scaled per pet size.
    scales = [{"step": s, "animalScale": a, "rangeScale": r}
              for s in (2, 3) for a, r in ((0.8, 0.8), (1.0, 1.0), (1.2, 1.15))]
    return piece(name, (0.5, 0.8, 1.3), "Interior_Slider",
                 {"StepSettings": [step("Ladder", (-0.5, 0, 0.2)), step("SlideEnd", (0.5, 0, 0.3)),
                                   step("Ladder", (0, 0, -0.3)), step("SlideEnd", (0, 0, 0.3))],
                  "SliderScales": scales},
                 [point("Ladder", (0, 0, -0.3)), point("SlideEnd", (0, 0, 0.6))])


# design -> template maker (name) ; decorations are plain pieces.
LAYOUTS = {
    "bed01": lambda n: rest(n, (0.8, 0.2, 0.8), "Interior_MountBed", 0.45, 0.85),
    "bed02": lambda n: rest(n, (1.0, 0.3, 0.8), "Interior_MountBed", 0.5, 0.9),
    "basket01": lambda n: rest(n, (0.7, 0.25, 0.6), "Interior_MountBed", 0.45, 0.8),
    "hammock01": lambda n: rest(n, (1.0, 0.35, 0.6), "Interior_MountBed", 0.45, 0.8),
    "cushion01": lambda n: rest(n, (0.6, 0.1, 0.6), "Interior_MountCushion", 0.4, 0.75),
    "cushion02": lambda n: rest(n, (0.7, 0.15, 0.7), "Interior_MountCushion", 0.45, 0.8),
    "window01": lambda n: rest(n, (1.0, 0.4, 0.5), "Interior_MountCushion", 0.4, 0.75),
    "cattower01": lambda n: tower(n, [(0.2, 0.4, 0.15), (-0.2, 0.8, 0.05), (0.15, 1.2, -0.05), (0, 1.6, 0)]),
    "cattower02": lambda n: tower(n, [(0.2, 0.4, 0.15), (-0.2, 0.8, 0.05), (0.15, 1.2, -0.05), (-0.15, 1.6, 0),
                                      (0.05, 1.95, -0.05)]),
    "cardboard01": lambda n: box(n, (0.5, 0.35, 0.4), [step(None, (0, 0, 0.5)), step(None, (0.55, 0, 0))]),
    "cardboard02": lambda n: box(n, (0.7, 0.45, 0.5), [step(None, (0, 0, 0.6)), step(None, (0.65, 0, 0))]),
    "scratcher01": lambda n: piece(n, (0.25, 0.05, 0.6), "Interior_CatScratcher",
                                   {"StepSettings": [step(None, (0, 0, 0.45)), step(None, (0.35, 0, 0.1)),
                                                     step(None, (-0.35, 0, 0.1))]}),
    "scratcher02": lambda n: piece(n, (0.3, 0.7, 0.3), "Interior_CatScratcher",
                                   {"StepSettings": [step(None, (0, 0, 0.4)), step(None, (0.35, 0, 0.1)),
                                                     step(None, (-0.35, 0, 0.1))]}),
    "hurdle01": hurdle,
    "jackbox01": jackbox,
    "treadmill01": treadmill,
    "slider01": slider,
    "plant01": lambda n: piece(n, (0.3, 0.6, 0.3), "Interior_SmellPlant", {"StepSettings": [step(None, (0, 0, 0.4))]}),
    "plant02": lambda n: piece(n, (0.25, 0.2, 0.25), "Interior_SmellPlant", {"StepSettings": [step(None, (0, 0, 0.35))]}),
    "clock": lambda n: piece(n, (0.3, 0.3, 0.1)),
    "lamp": lambda n: piece(n, (0.25, 0.5, 0.25)),
    "bookshelf": lambda n: piece(n, (0.5, 0.6, 0.25)),
    "vase": lambda n: piece(n, (0.15, 0.3, 0.15)),
    "music_box": lambda n: piece(n, (0.2, 0.15, 0.15)),
}

CONTROLLERS = {
    "jackbox01": {"jackbox_lid": {
        "parameters": [{"name": "Open", "type": "trigger"}, {"name": "Close", "type": "trigger"}],
        "layers": [{"name": "Base Layer", "defaultState": "Closed",
                    "states": [{"name": "Closed", "length": 1.0, "loop": True}, {"name": "Open", "length": 0.4},
                               {"name": "Opened", "length": 1.0, "loop": True}, {"name": "Close", "length": 0.4}],
                    "transitions": [{"from": "any", "to": "Open", "conditions": [{"parameter": "Open"}]},
                                    {"from": "Open", "to": "Opened", "exitTime": 1.0},
                                    {"from": "any", "to": "Close", "conditions": [{"parameter": "Close"}]},
                                    {"from": "Close", "to": "Closed", "exitTime": 1.0}]}]}},
    "treadmill01": {"treadmill_roller": {
        "parameters": [],
        "layers": [{"name": "Base Layer", "defaultState": "Roll",
                    "states": [{"name": "Roll", "length": 1.0, "loop": True}], "transitions": []}]}},
}


def template_name(row):
    suffix = row["design"] if row["index"] == 0 else f"{row['design']}{row['index']:02d}"
    return "st_in_" + suffix, suffix


def write(path, data):
    path.write_text(json.dumps(data, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")


def package(name, assets):
    folder = ROOT / name
    if folder.exists():
        shutil.rmtree(folder)
    folder.mkdir(parents=True)
    write(folder / "package.json", {"dependencies": [], "downloadable": False})
    for file_name, data in assets.items():
        write(folder / file_name, data)


def locators():
    if not LOCATORS.exists():
        return DEFAULT_LOCATORS
    tree = json.loads(LOCATORS.read_text(encoding="utf-8"))
    return [tuple(child.get("transform", {}).get("position", [0, 0, 0])) for child in tree.get("children", [])
            if any(c.get("type") == "SmallInteriorLocator" for c in child.get("components", []))]


def route(name, locator):
    """Ground under 0.2 m, low jump up to 0.7 m, high jump above; the take-off lies towards the
    room's middle, the route walks in to it from the active area."""
    x, y, z = locator
    length = math.hypot(x, z)
    dx, dz = (-x / length, -z / length) if length > 1e-6 else (0.0, -1.0)
    jump, gap, rate = (0, 0.35, 0.0) if y < 0.2 else (1, 0.45, 1.0) if y <= 0.7 else (2, 0.5, 1.0)
    ax, az = ACTIVE_AREA

    def at(dist):
        px, pz = x + dx * dist, z + dz * dist
        return [round(max(-ax + 0.2, min(ax - 0.2, px)) if dist > gap else px, 3), 0,
                round(max(-az + 0.2, min(az - 0.2, pz)) if dist > gap else pz, 3)]

    points = [at(gap + 1.0), at(gap + 0.5), at(gap)]
    return {"name": name, "components": [{"type": "SmallInteriorRoute", "fields": {
        "_isUsed": True, "_jumpHeight": jump, "_jumpDir": 0, "_adjustFrontRate": rate}}],
        "children": [point(f"Point_{i}", p) for i, p in enumerate(points)]}


def main():
    rows = json.loads(MASTER.read_text(encoding="utf-8"))
    for folder in ROOT.glob("st_in_*"):
        shutil.rmtree(folder)
    for row in rows:
        name, key = template_name(row)
        assets = {f"{name}.template.json": LAYOUTS[key](name)}
        for asset, controller in CONTROLLERS.get(key, {}).items():
            assets[f"{asset}.controller.json"] = controller
        package(name.lower(), assets)
    group = {"name": "Room01SmallInteriorRouteGroup", "components": [{"type": "SmallInteriorRouteGroup"}],
             "children": [route(f"Route_{i:02d}", p) for i, p in enumerate(locators())]}
    package("room01_small_interior_routegroup", {"Room01SmallInteriorRouteGroup.template.json": group})


if __name__ == "__main__":
    main()
