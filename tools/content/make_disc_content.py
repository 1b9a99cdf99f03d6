#!/usr/bin/env python3
"""Writes the disc practice content of the sample content set.

  content/packages/scene_discdockstage_<time>/  the practice scene "discdockStage_<time>" for the
                                                four times of day: the main camera and the field's
                                                ground
  content/packages/flying_disk_manager/         FlyingDiskManager (the play's template: manager,
                                                thrower and throw camera on the root, the HUD, the
                                                dogs' start places, the effects and the stroking
                                                hand below it), FlyingDiskClassSettings and
                                                DiscSuccessCollectionParam (its two tables),
                                                UIDiscMenu (the disc menu the HUD makes),
                                                UIDiscMenuIcon, the discs' icon sprites
  content/packages/<disc model>/                one package per disc row of the master table
                                                ("toy_disc_lv0_001" ...): the disc with its
                                                collider, body, audio source and disc behaviour

Rerun after changing the layout or the values below:  python3 tools/content/make_disc_content.py
"""
import json
import pathlib

from make_menu_content import FADE, STRETCH, animator, asset, label, rect, ref, write  # the menus' template helpers
from make_toy_content import button, group, node

ROOT = pathlib.Path(__file__).resolve().parents[2] / "content" / "packages"
PACKAGE = "flying_disk_manager"
TIMES = ["morning", "noon", "dusk", "night"]
TABS = 4

# The thrower stands at the middle of the field at eye height, facing +z; the field is a circle of
# 15 m (the foul line) on a wide ground.
CAMERA_HEIGHT = 1.2
CAMERA_PITCH = 10.0
DISC_GROUND_DRAG = 3.0


# ---- the scene

def scene(time):
    return {"objects": [
        node("Main Camera", [{"type": "Camera"}, {"type": "AudioListener"}],
             transform={"position": [0, CAMERA_HEIGHT, 0], "euler": [CAMERA_PITCH, 0, 0]}) | {"tag": "MainCamera"},
        node("DiscdockRoot", [], [
            node("Ground", [{"type": "BoxCollider", "fields": {"size": [80, 1, 80]}}], transform={"position": [0, -0.5, 0]}),
            node(f"Light_{time}", []),
        ]),
    ]}


# ---- the discs

def disc_rows():
    return json.loads((ROOT / "master" / "DiscParam.table.json").read_text())


def model_name(row):
    return f"toy_disc_lv{row['lv']}_{row['colorIndex']:03d}"


def disc_template(row):
    # One grip per holder: the dog breeds 0..5 hold the rim in the mouth, the player's hand (6) at
    # the hold point itself, flat.
    mouth = {"jawValue": 0.2, "catchedPosition": [0, -0.02, 0.1], "catchedRotation": [20, 0, 0]}
    grips = [mouth] * 6 + [{"jawValue": 0, "catchedPosition": [0, 0, 0], "catchedRotation": [0, 0, 0]}]
    # The ground has no friction: the drag a disc takes on from its first touch is what brings it
    # to rest, within a couple of metres of where it landed or was knocked away (at 0.25 one
    # knocked away at 4 to 5 m/s slid some 18 m, further than a dog walks before it is collected).
    disc = {"type": "CatchObjectToy_FlyingDisk",
            "fields": {"CatchStatus_Dogs": grips, "DragCollection": [DISC_GROUND_DRAG, 1.05], "ThrowRoll": [-20, 20]}}
    return node(model_name(row), [{"type": "SphereCollider", "fields": {"radius": 0.11}},
                                  {"type": "Rigidbody", "fields": {"mass": 0.1}}, {"type": "AudioSource"}, disc])


# ---- the disc menu

def disc_icon():
    fields = {"_image": ref("", "Image"), "_check": ref("Check"), "_countText": ref("Count"),
              "_durableText": ref("Durable/Text"), "_durableObj": ref("Durable"), "_animator": ref("", "Animator")}
    return node("UIDiscMenuIcon", [rect(size=(200, 200)), {"type": "Image"}, {"type": "Button"}, animator("ui_button"),
                                   {"type": "DiscMenuIcon", "fields": fields}],
                [label("Count", 30),
                 node("Check", [rect((70, 70), (50, 50)), {"type": "Image"}], active=False),
                 node("Durable", [rect((0, -70), (120, 50)), {"type": "Image"}], [label("Text", 28)], active=False)])


RESULTS = ["Excellent", "Success", "Failed"]

# A grade's banner plays once on its "In" trigger and rests again.
GRADE_BANNER = {"parameters": [{"name": "In", "type": "trigger"}], "layers": [{
    "name": "Base Layer", "defaultState": "Idle",
    "states": [{"name": "Idle", "length": 1.0, "loop": True}, {"name": "In", "length": 1.0}],
    "transitions": [{"from": "any", "to": "In", "conditions": [{"parameter": "In"}]},
                    {"from": "In", "to": "Idle", "exitTime": 1.0, "duration": 0}]}]}


def disc_menu(rows):
    disc_button = node("ButtonParent", [rect((-380, -820), (220, 220))] + FADE, [
        node("GameButton", [rect(size=(220, 220))] + FADE, [
            node("SelectButton", [rect(size=(220, 220)), {"type": "Image"}, {"type": "Button"}], [
                node("DiscImage", [rect(size=(180, 180)), {"type": "Image"}]),
                node("Break", [rect((70, -80), (60, 50)), {"type": "Image"}], [label("Durable", 28)], active=False),
            ]),
        ]),
    ])
    top = group("TopGroup", (0, -820), (1080, 240), [
        button("ThrowButton", (120, 0), (360, 160)),
        button("BackButton", (430, 0), (160, 140), with_label=False),
    ])
    throwing = group("ThrowGroup", (0, -760), (1080, 360), [
        button("ThrowRangeButton", (0, 0), (420, 240), kind="LongTapButton"),
        node("OperationGuide", [rect((0, 190), (700, 70))] + FADE +
             [{"type": "UIOperationGuide", "fields": {"Descript": ref("ThrowGroup/OperationGuide/Text")}}], [label("Text", 30)]),
        node("BackButton", [rect((430, -60), (160, 140)), {"type": "Image"}, {"type": "Button"}, animator("ui_fade"),
                            {"type": "CanvasGroup"}, {"type": "UIFadeGroup"}]),
    ])
    receive = group("ReceiveGroup", (0, -800), (1080, 300), [
        button("StrokeButton", (-220, 0), (360, 160)),
        button("TakeButton", (220, 0), (360, 160)),
    ])
    result = group("ResultGroup", (0, -800), (1080, 300), [button("ResultButton", (0, 0), (360, 160), with_label=False)])
    camera = group("CameraGroup", (0, -300), (1080, 200), [
        button("RotateLeft", (-460, 0), (140, 200), kind="LongTapButton", with_label=False),
        button("RotateRight", (460, 0), (140, 200), kind="LongTapButton", with_label=False),
    ])
    distance = node("Distance", [rect((0, 560), (600, 120))] + FADE, [label("Text", 60)])
    grade = node("Grade", [rect((0, 400), (800, 200))] + FADE,
                 [node(r, [rect(size=(800, 200)), {"type": "Animator", "fields": {"controller": asset("ui_disc_grade", "controller")}},
                           {"type": "CanvasGroup"}], [label("Text", 70)])
                  for r in RESULTS])
    pet_info = node("PetInfoParent", [rect((0, 760), (1000, 300))] + FADE)
    fields = {
        "_cursorPrefab": asset("UI_cursor_group", "template", "ui_cursor_group"),
        "_menuWindowPrefab": asset("UIMenuWindow", "template", "ui_item_menu"),
        "_iconPrefab": asset("UIDiscMenuIcon", "template"),
        "_tabSprites": [asset(f"ui_submenu_tab_0{i}", "sprite", "ui_item_menu") for i in range(TABS)],
        "_iconSprites": [asset(model_name(row), "sprite") for row in rows],
        "_petinfoPrefab": asset("UIPetInfo", "template", "ui_item_menu"),
        "_petInfoParent": ref("PetInfoParent"),
        "_fadeAnim": [],
        "_gameButton": ref("ButtonParent/GameButton", "Animator"),
        "_buttonParent": ref("ButtonParent", "Animator"),
        "_buttonImage": ref("ButtonParent/GameButton/SelectButton/DiscImage", "Image"),
        "_buttonBreakObject": ref("ButtonParent/GameButton/SelectButton/Break"),
        "_buttonDurable": ref("ButtonParent/GameButton/SelectButton/Break/Durable", "Text"),
        "_defaultSprite": asset("toy_disc_default", "sprite"),
        "Convention": False,
        "_distanceText": ref("Distance/Text", "Text"),
        "_grade": ref("Grade"),
        "_resultType": [ref(f"Grade/{r}", "Animator") for r in RESULTS],
        "_resultTypeText": [ref(f"Grade/{r}/Text", "Text") for r in RESULTS],
        "_topButtonGroup": ref("TopGroup"),
        "_topThrowButton": ref("TopGroup/ThrowButton", "Button"),
        "_topThrowText": ref("TopGroup/ThrowButton/Text", "Text"),
        "_selectButton": ref("ButtonParent/GameButton/SelectButton", "Button"),
        "_topBackButton": ref("TopGroup/BackButton", "Button"),
        "_throwButtonGroup": ref("ThrowGroup"),
        "_throwRangeButton": ref("ThrowGroup/ThrowRangeButton", "LongTapButton"),
        "_operationGuideGroup": ref("ThrowGroup/OperationGuide", "Animator"),
        "_operationGuide": ref("ThrowGroup/OperationGuide", "UIOperationGuide"),
        "_throwBackButton": ref("ThrowGroup/BackButton", "Button"),
        "_receiveButtonGroup": ref("ReceiveGroup"),
        "_strokButton": [ref("ReceiveGroup/StrokeButton", "Button")],
        "_strokText": ref("ReceiveGroup/StrokeButton/Text", "Text"),
        "_takeButton": [ref("ReceiveGroup/TakeButton", "Button")],
        "_takeText": ref("ReceiveGroup/TakeButton/Text", "Text"),
        "_resultButtonGroup": ref("ResultGroup"),
        "_resultBackButton": ref("ResultGroup/ResultButton", "Button"),
        "_camRotateGrp": ref("CameraGroup"),
        "_leftCamRotateButton": ref("CameraGroup/RotateLeft", "LongTapButton"),
        "_rightCamRotateButton": ref("CameraGroup/RotateRight", "LongTapButton"),
    }
    return node("UIDiscMenu", [rect(size=(0, 0), anchor=STRETCH), {"type": "Canvas", "fields": {"sortingOrder": 20}},
                               {"type": "DiscMenuController", "fields": fields}],
                [pet_info, distance, grade, disc_button, top, throwing, receive, result, camera])


# ---- the play template and its tables

# Lower distance bounds of AMATUER, SEMIPROFESSIONAL, PROFESSIONAL and MASTER, in metres.
CLASS_RANGE = [4, 6, 8, 10]
# Success bonus by disc level (row n: level n + 1) and the throw's distance class: long throws are
# harder; dogs of higher levels get more help.
SUCCESS_ROWS = [
    {"beginner": 20, "amatuer": 10, "semipro": 0, "professional": -10, "master": -20},
    {"beginner": 25, "amatuer": 15, "semipro": 5, "professional": -5, "master": -15},
    {"beginner": 30, "amatuer": 20, "semipro": 10, "professional": 0, "master": -10},
    {"beginner": 35, "amatuer": 25, "semipro": 15, "professional": 5, "master": -5},
    {"beginner": 40, "amatuer": 30, "semipro": 20, "professional": 10, "master": 0},
]


def play_template():
    manager = {"type": "FlyingDiskManager", "fields": {
        "ClassSettings": asset("FlyingDiskClassSettings", "table"),
        "SuccessCollections": asset("DiscSuccessCollectionParam", "table"),
        "AnimalRelativeRange": 1, "FoulRange": 15, "WarningFoulRange": 10}}
    player = {"type": "CatchToyPlayer_FlyingDisk", "fields": {
        "ThrowHoldPosition": [0.12, -0.15, 0.45], "StandbyPosition": [0.12, -0.2, 0.4],
        "PositivePosition": [0.16, -0.12, 0.32], "NegativePosition": [0.16, -0.02, 0.28],
        "ThrowRange": [2, 6], "ThrowHoldMaxTime": 2, "PositiveThrowPitch": 15, "StrokeContinueCnt": 3,
        "CollectTime": 10}}
    camera = {"type": "CatchToyCamera"}
    hud = node("HUD", [{"type": "CatchToyHUD_FlyingDisk", "fields": {"CatchToyUIObject": asset("UIDiscMenu", "template")}}])
    location = node("AnimalLocation", [{"type": "FlyingDiskAnimalLocation"}],
                    [node("Location0", [], transform={"position": [0, -CAMERA_HEIGHT, 1.5], "euler": [0, 180, 0]}),
                     node("Location1", [], transform={"position": [-1, -CAMERA_HEIGHT, 1.5], "euler": [0, 180, 0]}),
                     node("Location2", [], transform={"position": [1, -CAMERA_HEIGHT, 1.5], "euler": [0, 180, 0]})])
    hand = node("Hand", [{"type": "CatchToyHand", "fields": {"Hand": ref("Hand/HandModel"), "StrokeValue": 35}}],
                [node("HandModel", [{"type": "AudioSource"}], active=False)])
    return node("FlyingDiskManager", [manager, player, camera],
                [hud, location, node("Effects", [{"type": "CatchToyEffects"}]), hand],
                transform={"position": [0, CAMERA_HEIGHT, 0]})


def main():
    rows = disc_rows()
    for time in TIMES:
        pkg = ROOT / f"scene_discdockstage_{time}"
        write(pkg / "package.json", {"dependencies": [], "downloadable": False})
        write(pkg / f"discdockStage_{time}.scene.json", scene(time))
    pkg = ROOT / PACKAGE
    write(pkg / "package.json", {"dependencies": ["ui_animator", "ui_item_menu", "ui_cursor_group"], "downloadable": False})
    write(pkg / "FlyingDiskManager.template.json", play_template())
    write(pkg / "FlyingDiskClassSettings.table.json", {"ClassRange": CLASS_RANGE, "ExcellentValue": 125, "SuccessValue": 75})
    write(pkg / "DiscSuccessCollectionParam.table.json", SUCCESS_ROWS)
    write(pkg / "UIDiscMenu.template.json", disc_menu(rows))
    write(pkg / "UIDiscMenuIcon.template.json", disc_icon())
    write(pkg / "ui_disc_grade.controller.json", GRADE_BANNER)
    write(pkg / "ui_disc_toys.texture.json", {"width": 1024, "height": 1024})
    for name in [model_name(row) for row in rows] + ["toy_disc_default"]:
        write(pkg / f"{name}.sprite.json", {"width": 180, "height": 180, "texture": "ui_disc_toys"})
    for row in rows:
        disc = ROOT / model_name(row)
        write(disc / "package.json", {"dependencies": [], "downloadable": False})
        write(disc / f"{model_name(row)}.template.json", disc_template(row))


if __name__ == "__main__":
    main()
