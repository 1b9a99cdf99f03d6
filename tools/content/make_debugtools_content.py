#!/usr/bin/env python3
"""Writes the developer tools' scenes and templates of the sample content set (built in, never
downloaded).

  content/packages/debug_icon_models/      three item models for the icon renderer (box meshes)
  content/packages/scene_autorendericons/  the scene "AutoRenderIcons": a camera framing the unit
                                           box at the origin and the icon renderer with the models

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


if __name__ == "__main__":
    icon_renderer()
