#!/usr/bin/env python3
"""Writes the charm-point content of the sample content set.

  content/packages/ui_stencil/   Stencils (the mode's template: CStencilsController and UIStencil with
                                 the top footer, the part / shape / colour windows, the preview
                                 overlay, the camera input area and the orbit camera's settings per
                                 cat breed), the three list icons, the part and shape icon sprites,
                                 the footer animator "ui_stencil_footer" (exit state "Common_Footer_E")
  content/packages/tx_stencil/   one texture per shape ("Heart" .. "Cherry") and the fur masks
                                 "Fur_cut" and "Fur_default"

The windows are the item menus' common window (tools/content/make_menu_content.py) with the preview
button on. Rerun after changing the layout:
  python3 tools/content/make_stencil_content.py
"""
import copy
import pathlib
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from make_menu_content import FADE, ROOT, STRETCH, asset, button, common_item_window, label, node, rect, ref, write  # noqa: E402

PARTS = ["None", "HeadLeft", "HeadRight", "BodyLeft", "BodyRight", "TailLeft", "TailRight"]
SHAPES = ["Heart", "Spade", "Clover", "Diamond", "Sun", "Moon", "Star", "Cloud", "Flame", "Drop", "Thunder", "Crystal",
          "Note1", "Note2", "Sharp", "TrebleClef", "Sakura", "Rose", "Tulips", "Plum", "Leaf", "Icho", "Momiji",
          "WhiteClover", "Strawberry", "Orange", "Peach", "Banana", "Melon", "Grapes", "Suika", "Cherry"]
# Red first, White last.
COLORS = [[1.0, 0.0, 0.0, 1.0], [1.0, 0.55, 0.0, 1.0], [1.0, 0.9, 0.0, 1.0], [0.2, 0.75, 0.2, 1.0],
          [0.35, 0.75, 1.0, 1.0], [0.1, 0.3, 0.9, 1.0], [0.6, 0.3, 0.85, 1.0], [1.0, 0.55, 0.75, 1.0],
          [0.1, 0.1, 0.1, 1.0], [1.0, 1.0, 1.0, 1.0]]
BREEDS = 8  # the cat breeds, by typeInAnimal
FOOTER = asset("ui_stencil_footer", "controller")


def footer_controller():
    """The top footer slides in and out with the bool "In"; it rests hidden in "Common_Footer_E"."""
    states = [{"name": "Common_Footer_E", "length": 1.0, "loop": True}, {"name": "Common_Footer_In", "length": 0.25},
              {"name": "Common_Footer_S", "length": 1.0, "loop": True}, {"name": "Common_Footer_Out", "length": 0.25}]
    transitions = [
        {"from": "Common_Footer_E", "to": "Common_Footer_In", "conditions": [{"parameter": "In"}]},
        {"from": "Common_Footer_In", "to": "Common_Footer_S", "exitTime": 1.0},
        {"from": "Common_Footer_S", "to": "Common_Footer_Out", "conditions": [{"parameter": "In", "mode": "ifNot"}]},
        {"from": "Common_Footer_Out", "to": "Common_Footer_E", "exitTime": 1.0}]
    return {"parameters": [{"name": "In", "type": "bool", "default": False}],
            "layers": [{"name": "Base Layer", "defaultState": "Common_Footer_E", "states": states, "transitions": transitions}]}


def prefixed(tree, prefix):
    """A copy of a tree whose "$ref" paths start at `prefix` (the tree placed under that path)."""
    tree = copy.deepcopy(tree)

    def walk(value):
        if isinstance(value, dict):
            if "$ref" in value:
                value["$ref"] = prefix + ("/" + value["$ref"] if value["$ref"] else "")
            for v in value.values():
                walk(v)
        elif isinstance(value, list):
            for v in value:
                walk(v)
    walk(tree)
    return tree


def list_window(name, icon):
    window = common_item_window()
    window["name"] = name
    fields = window["components"][-1]["fields"]
    fields["_previewEnable"] = True
    fields["_itemPrefab"] = asset(icon, "template")
    for child in window["children"]:
        if child["name"] == "Preview":
            child.pop("active", None)
    return prefixed(window, name)


def icon(name, component):
    """A list entry: the button with its caption (the picture's name or tint) and the check mark."""
    fields = {"_image": ref("", "Image"), "_button": ref("", "Button"), "_checkMark": ref("CheckMark")}
    return node(name, [rect(size=(220, 220)), {"type": "Image"}, {"type": "Button"}, {"type": component, "fields": fields}],
                [label(size=28), node("CheckMark", [rect((80, 80), (50, 50)), {"type": "Image", "fields": {"raycastTarget": False}}],
                                      active=False)])


def top_group():
    return node("Top", [rect((0, -880), (1080, 160)), {"type": "Animator", "fields": {"controller": FOOTER}},
                        {"type": "CanvasGroup", "fields": {"alpha": 0, "blocksRaycasts": False}}, {"type": "UIFadeGroup"}], [
        button("Part", (-330, 0), (200, 110)),
        button("Shape", (-110, 0), (200, 110)),
        button("Color", (110, 0), (200, 110)),
        button("Adjustment", (330, 0), (200, 110), active=False),
        button("Back", (-450, 140), (140, 100)),
    ])


def camera_parameter():
    each = lambda v: [list(v) for _ in range(BREEDS)]  # noqa: E731
    return {"RelativePos": each((0.0, 0.2, 0.0)), "PreviewPos": each((0.0, 0.15, 0.0)),
            "RelativeRot": each((20.0, 180.0, 0.0)), "PreviewRot": each((15.0, 210.0, 0.0)),
            "MoveSpeed": 2.0, "RotateSpeed": [0.2, 0.2], "RotXLimit": each((5.0, 45.0)),
            "Distance": [-1.2] * BREEDS, "DistanceLimit": each((-2.0, -0.7))}


def stencils():
    fields = {
        "_partSprites": [asset(p, "sprite") for p in PARTS],
        "_shapeSprites": [asset(s, "sprite") for s in SHAPES],
        "_colors": COLORS,
        "_petInfoParent": ref("PetInfoParent"),
        "_topGroup": ref("Top", "Animator"),
        "_topPartButton": ref("Top/Part"), "_topShapeButton": ref("Top/Shape"), "_topColorButton": ref("Top/Color"),
        "_topAdjustmentButton": ref("Top/Adjustment"), "_topBackButton": ref("Top/Back"),
        "_partWindow": ref("PartWindow"), "_shapeWindow": ref("ShapeWindow"), "_colorWindow": ref("ColorWindow"),
        "_partWindowTitle": ref("PartWindow/Title"), "_shapeWindowTitle": ref("ShapeWindow/Title"),
        "_colorWindowTitle": ref("ColorWindow/Title"),
        "_previewGroup": ref("Preview", "Animator"), "_previewBackButton": ref("Preview/Back"),
        "_cameraInput": ref("CameraInput"),
        "_cameraParameter": camera_parameter(),
    }
    return node("Stencils", [rect(size=(0, 0), anchor=STRETCH), {"type": "Canvas", "fields": {"sortingOrder": 20}},
                             {"type": "CStencilsController"}, {"type": "UIStencil", "fields": fields}], [
        node("CameraInput", [rect(size=(0, 0), anchor=STRETCH), {"type": "Image", "fields": {"color": [0, 0, 0, 0]}},
                             {"type": "SwipeInput"}, {"type": "PinchInOut"}]),
        node("PetInfoParent", [rect((0, 800), (1000, 200))]),
        list_window("PartWindow", "UIStencilPartIcon"),
        list_window("ShapeWindow", "UIStencilShapeIcon"),
        list_window("ColorWindow", "UIStencilColorIcon"),
        node("Preview", [rect(size=(0, 0), anchor=STRETCH)] + FADE, [button("Back", (-450, -880), (140, 100), active=False)]),
        top_group(),
    ])


def main():
    ui = ROOT / "ui_stencil"
    write(ui / "package.json", {"dependencies": ["ui_animator"], "downloadable": False})
    write(ui / "Stencils.template.json", stencils())
    for name, component in (("UIStencilPartIcon", "UIStencilPartIcon"), ("UIStencilShapeIcon", "UIStencilShapeIcon"),
                            ("UIStencilColorIcon", "UIStencilColorIcon")):
        write(ui / f"{name}.template.json", icon(name, component))
    write(ui / "ui_stencil_footer.controller.json", footer_controller())
    write(ui / "ui_stencil_icons.texture.json", {"width": 512, "height": 512})
    for name in PARTS + SHAPES:
        write(ui / f"{name}.sprite.json", {"width": 200, "height": 200, "texture": "ui_stencil_icons"})
    tx = ROOT / "tx_stencil"
    write(tx / "package.json", {"dependencies": [], "downloadable": False})
    for name in SHAPES + ["Fur_cut", "Fur_default"]:
        write(tx / f"{name}.texture.json", {"width": 256, "height": 256})


if __name__ == "__main__":
    main()
