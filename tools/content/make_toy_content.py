#!/usr/bin/env python3
"""Writes the throw-toy play content of the sample content set.

  content/packages/enjoy_toy_manager/  EnjoyToyManager (the play's template: play controller,
                                       thrower and throw camera on the root, the room's camera
                                       colliders, the HUD, the effects and the stroking hand
                                       below it), UIThrowMenu (the throw menu the HUD makes),
                                       UIThrowMenuIcon (a toy of the menu's grid), the toys' icon
                                       sprites
  content/packages/<toy model>/        one package per throw-toy row of the master table
                                       ("toy_thr_lv0_simpleball" ...): the ball or bone model
                                       with its collider, body, audio source and toy behaviour

Rerun after changing the layout or the values below:  python3 tools/content/make_toy_content.py
"""
import json
import math
import pathlib

from make_menu_content import FADE, STRETCH, animator, asset, label, rect, ref, write  # the menus' template helpers

ROOT = pathlib.Path(__file__).resolve().parents[2] / "content" / "packages"
PACKAGE = "enjoy_toy_manager"
TABS = 4

# The throw camera's starting pose: the player's eye height and a slight downward look.
CAMERA_HEIGHT = 1.2
CAMERA_PITCH = 15.0
# The first room's walls (its floor is 4.4 m by 6.4 m around the origin).
ROOM_HALF = (2.2, 3.2)
WALL_HEIGHT = 2.5


def node(name, components, children=(), active=True, transform=None):
    out = {"name": name, "components": components, "children": list(children)}
    if not active:
        out["active"] = False
    if transform:
        out["transform"] = transform
    return out


def button(name, pos, size, kind="Button", with_label=True, extra=()):
    comps = [rect(pos, size), {"type": "Image"}, {"type": kind}] + list(extra)
    return node(name, comps, [label()] if with_label else [])


def group(name, pos, size, children):
    return node(name, [rect(pos, size)] + FADE, children)


# ---- the toys

def toy_rows():
    return json.loads((ROOT / "master" / "ThrowToyParam.table.json").read_text())


FEATURE = ["Simple", "Sound", "Scent"]
TYPE = ["Ball", "Bone"]


def model_name(row):
    return f"toy_thr_lv{row['lv']}_{FEATURE[row['feature']]}{TYPE[row['type']]}".lower()


def toy_template(row):
    ball = row["type"] == 0
    sound = [2, 3, 4, 5, 5, 5][min(row["lv"], 5)] if row["feature"] == 1 else 0
    # One grip per holder: the dog breeds 0..5 hold it in the mouth, the player's hand (6) at the
    # hold point itself.
    mouth = {"jawValue": 0.35 if ball else 0.3, "catchedPosition": [0, -0.03, 0.06], "catchedRotation": [0, 0, 0]}
    grips = [mouth] * 6 + [{"jawValue": 0, "catchedPosition": [0, 0, 0], "catchedRotation": [0, 0, 0]}]
    collider = ({"type": "SphereCollider", "fields": {"radius": 0.04}} if ball else
                {"type": "CapsuleCollider", "fields": {"radius": 0.025, "height": 0.16, "direction": 0}})
    toy = {"type": "CatchObjectToy_Sphere" if ball else "CatchObjectToy_Capsule",
           "fields": {"CatchStatus_Dogs": grips, "DragCollection": [0.25, 1.05], "SoundType": sound}}
    return node(model_name(row), [collider, {"type": "Rigidbody", "fields": {"mass": 0.1}}, {"type": "AudioSource"}, toy])


# ---- the throw menu

def throw_icon():
    fields = {"_image": ref("", "Image"), "_check": ref("Check"), "_countText": ref("Count"),
              "_durableText": ref("Durable/Text"), "_durableObj": ref("Durable"), "_animator": ref("", "Animator")}
    return node("UIThrowMenuIcon", [rect(size=(200, 200)), {"type": "Image"}, {"type": "Button"}, animator("ui_button"),
                                    {"type": "ThrowMenuIcon", "fields": fields}],
                [label("Count", 30),
                 node("Check", [rect((70, 70), (50, 50)), {"type": "Image"}], active=False),
                 node("Durable", [rect((0, -70), (120, 50)), {"type": "Image"}], [label("Text", 28)], active=False)])


def throw_menu(rows):
    toy_button = node("ButtonParent", [rect((-380, -820), (220, 220))] + FADE, [
        node("SelectButton", [rect(size=(220, 220)), {"type": "Image"}, {"type": "Button"}], [
            node("ToyImage", [rect(size=(180, 180)), {"type": "Image"}]),
            node("Break", [rect((70, -80), (60, 50)), {"type": "Image"}], [label("Durable", 28)], active=False),
        ]),
    ])
    top = group("TopGroup", (0, -820), (1080, 240), [
        button("ThrowButton", (120, 0), (360, 160)),
        button("BackButton", (430, 0), (160, 140), with_label=False),
    ])
    throwing = group("ThrowGroup", (0, -760), (1080, 360), [
        button("ThrowRangeButton", (0, 0), (420, 240), kind="LongTapButton"),
        node("OperationGuide", [rect((0, 190), (700, 70)), {"type": "UIOperationGuide", "fields": {"Descript": ref("ThrowGroup/OperationGuide/Text")}}],
             [label("Text", 30)]),
        node("BackButton", [rect((430, -60), (160, 140)), {"type": "Image"}, {"type": "Button"}, animator("ui_fade"),
                            {"type": "CanvasGroup"}, {"type": "UIFadeGroup"}]),
    ])
    pick = group("PickGroup", (0, -800), (1080, 300), [
        node("BG", [rect(size=(1080, 300)), {"type": "Image"}]),
        button("ForciblyPick", (0, 0), (400, 150)),
        button("CameraLeft", (-420, 0), (140, 140), with_label=False),
        button("CameraRight", (420, 0), (140, 140), with_label=False),
        node("CameraText", [rect((0, 120), (500, 60)), {"type": "Text", "fields": {"fontSize": 30}}]),
    ])
    receive = group("ReceiveGroup", (0, -800), (1080, 300), [
        button("StrokeButton", (-220, 0), (360, 160)),
        button("TakeButton", (220, 0), (360, 160)),
    ])
    camera = group("CameraGroup", (0, -300), (1080, 200), [
        button("RotateLeft", (-460, 0), (140, 200), kind="LongTapButton", with_label=False),
        button("RotateRight", (460, 0), (140, 200), kind="LongTapButton", with_label=False),
    ])
    pet_info = node("PetInfoParent", [rect((0, 760), (1000, 300))] + FADE)
    fields = {
        "_cursorPrefab": asset("UI_cursor_group", "template", "ui_cursor_group"),
        "_menuWindowPrefab": asset("UIMenuWindow", "template", "ui_item_menu"),
        "_iconPrefab": asset("UIThrowMenuIcon", "template"),
        "_tabSprites": [asset(f"ui_submenu_tab_0{i}", "sprite", "ui_item_menu") for i in range(TABS)],
        "_iconSprites": [asset(model_name(row), "sprite") for row in rows],
        "_petinfoPrefab": asset("UIPetInfo", "template", "ui_item_menu"),
        "_petInfoParent": ref("PetInfoParent"),
        "_fadeAnim": [],
        "_buttonParent": ref("ButtonParent", "Animator"),
        "_buttonImage": ref("ButtonParent/SelectButton/ToyImage", "Image"),
        "_buttonBreakObject": ref("ButtonParent/SelectButton/Break"),
        "_buttonDurable": ref("ButtonParent/SelectButton/Break/Durable", "Text"),
        "_defaultSprite": asset("toy_thr_default", "sprite"),
        "_topButtonGroup": ref("TopGroup"),
        "_topThrowButton": ref("TopGroup/ThrowButton", "Button"),
        "_topThrowText": ref("TopGroup/ThrowButton/Text", "Text"),
        "_selectButton": ref("ButtonParent/SelectButton", "Button"),
        "_topBackButton": ref("TopGroup/BackButton", "Button"),
        "_throwButtonGroup": ref("ThrowGroup"),
        "_throwRangeButton": ref("ThrowGroup/ThrowRangeButton", "LongTapButton"),
        "_operationGuide": ref("ThrowGroup/OperationGuide", "UIOperationGuide"),
        "_throwBackButton": ref("ThrowGroup/BackButton", "Button"),
        "_pickButtonGroup": ref("PickGroup"),
        "_pickButtonBG": ref("PickGroup/BG"),
        "_forciblyPick": ref("PickGroup/ForciblyPick", "Button"),
        "_forciblyPickText": ref("PickGroup/ForciblyPick/Text", "Text"),
        "_pickCameraChangeLeft": ref("PickGroup/CameraLeft", "Button"),
        "_pickCameraChangeRight": ref("PickGroup/CameraRight", "Button"),
        "_pickCameraText": ref("PickGroup/CameraText", "Text"),
        "_receiveButtonGroup": ref("ReceiveGroup"),
        "_strokButton": [ref("ReceiveGroup/StrokeButton", "Button")],
        "_strokText": ref("ReceiveGroup/StrokeButton/Text", "Text"),
        "_takeButton": [ref("ReceiveGroup/TakeButton", "Button")],
        "_takeText": ref("ReceiveGroup/TakeButton/Text", "Text"),
        "_camRotateGrp": ref("CameraGroup"),
        "_leftCamRotateButton": ref("CameraGroup/RotateLeft", "LongTapButton"),
        "_rightCamRotateButton": ref("CameraGroup/RotateRight", "LongTapButton"),
    }
    return node("UIThrowMenu", [rect(size=(0, 0), anchor=STRETCH), {"type": "Canvas", "fields": {"sortingOrder": 20}},
                                {"type": "ThrowController", "fields": fields}],
                [pet_info, toy_button, top, throwing, pick, receive, camera])


# ---- the play template

def move_settings(patterns, levels):
    out = {"MovePatternTable": [{"MpsRange": list(r), "IsShout": shout, "Pounce": pounce} for r, shout, pounce in patterns]}
    for lv, weights in enumerate(levels):
        out[f"MoveSettingsTable_Lv{lv}"] = [{"PatternId": i, "Threshold": w} for i, w in enumerate(weights) if w > 0]
    return out


# The chosen pet's chase: slow, brisk and eager runs; eager ones bark and pounce more often, and
# higher levels run eagerly more often.
CATCHED = move_settings([((0.9, 1.2), False, 20), ((1.2, 1.6), False, 40), ((1.6, 2.0), True, 70)],
                        [(60, 35, 5), (45, 40, 15), (30, 45, 25), (20, 45, 35), (10, 40, 50)])
# The other pets follow at a walk.
FOLLOW = move_settings([((0.5, 0.8), False, 0), ((0.8, 1.0), False, 0)], [(70, 30)] * 5)
# The walk back to the base position.
BACK = move_settings([((0.8, 1.1), False, 0), ((1.1, 1.4), False, 0)], [(70, 30), (60, 40), (50, 50), (40, 60), (30, 70)])


def inverse_root():
    """The local pose below the root that cancels the root's pose (the walls stand in the room)."""
    a = math.radians(-CAMERA_PITCH)
    y, z = -CAMERA_HEIGHT, 0.0
    # rotate (0, y, z) about x by a
    ly = y * math.cos(a) - z * math.sin(a)
    lz = y * math.sin(a) + z * math.cos(a)
    return {"position": [0, round(ly, 6), round(lz, 6)], "euler": [-CAMERA_PITCH, 0, 0]}


def walls():
    hx, hz = ROOM_HALF
    t = 0.2
    boxes = [("WallBack", [0, WALL_HEIGHT / 2, -hz - t / 2], [2 * hx + 2 * t, WALL_HEIGHT, t]),
             ("WallFront", [0, WALL_HEIGHT / 2, hz + t / 2], [2 * hx + 2 * t, WALL_HEIGHT, t]),
             ("WallLeft", [-hx - t / 2, WALL_HEIGHT / 2, 0], [t, WALL_HEIGHT, 2 * hz]),
             ("WallRight", [hx + t / 2, WALL_HEIGHT / 2, 0], [t, WALL_HEIGHT, 2 * hz])]
    return node("RoomColliders", [], [node(n, [{"type": "BoxCollider", "fields": {"size": s}}],
                                           transform={"position": p}) for n, p, s in boxes],
                transform=inverse_root())


def play_template():
    manager = {"type": "EnjoyToyManager", "fields": {"CatchedMoveSettings": CATCHED, "FollowMoveSettings": FOLLOW,
                                                     "BackMoveSettings": BACK, "BackPositionRange": [0.7, 0.9]}}
    player = {"type": "CatchToyPlayer", "fields": {
        "ThrowHoldPosition": [0.12, -0.15, 0.45], "StandbyPosition": [0.12, -0.2, 0.4],
        "PositivePosition": [0.16, -0.12, 0.32], "NegativePosition": [0.16, -0.02, 0.28],
        "ThrowRange": [2, 6], "ThrowHoldMaxTime": 2, "PositiveThrowPitch": 15, "NegativeThrowPitch": 60,
        "StrokeContinueCnt": 3, "CollectTime": 10, "FocusWaitTargetTime": 3}}
    camera = {"type": "CatchToyCamera", "fields": {"CameraColliders": ref("RoomColliders")}}
    hud = node("HUD", [{"type": "CatchToyHUD", "fields": {"CatchToyUIObject": asset("UIThrowMenu", "template")}}])
    hand = node("Hand", [{"type": "CatchToyHand", "fields": {"Hand": ref("Hand/HandModel"), "StrokeValue": 35}}],
                [node("HandModel", [{"type": "AudioSource"}], active=False)])
    return node("EnjoyToyManager", [manager, player, camera],
                [walls(), hud, node("Effects", [{"type": "CatchToyEffects"}]), hand],
                transform={"position": [0, CAMERA_HEIGHT, 0], "euler": [CAMERA_PITCH, 0, 0]})


def main():
    rows = toy_rows()
    pkg = ROOT / PACKAGE
    write(pkg / "package.json", {"dependencies": ["ui_animator", "ui_item_menu", "ui_cursor_group"], "downloadable": False})
    write(pkg / "EnjoyToyManager.template.json", play_template())
    write(pkg / "UIThrowMenu.template.json", throw_menu(rows))
    write(pkg / "UIThrowMenuIcon.template.json", throw_icon())
    write(pkg / "ui_throw_toys.texture.json", {"width": 1024, "height": 512})
    for name in [model_name(row) for row in rows] + ["toy_thr_default"]:
        write(pkg / f"{name}.sprite.json", {"width": 180, "height": 180, "texture": "ui_throw_toys"})
    for row in rows:
        toy = ROOT / model_name(row)
        write(toy / "package.json", {"dependencies": [], "downloadable": False})
        write(toy / f"{model_name(row)}.template.json", toy_template(row))


if __name__ == "__main__":
    main()
