#!/usr/bin/env python3
"""Writes the feather play content of the sample content set.

  content/packages/cat/cat_toy_feather/  CatToyFeather (the play's template: play controller and
                                         feather camera on the root with the floor area the
                                         camera may stand on, the HUD with its scratch canvas,
                                         the hit effect), UIFeatherMenu (the feather menu the HUD
                                         makes), UIFeatherMenuIcon (a feather of the menu's grid),
                                         UIScreenScratch (one scratch mark), FeatherHitParticle,
                                         the feathers' icon sprites
  content/packages/<rod model>/          one package per feather row of the master table
                                         ("toy_ria_lv0_simple" ...): the rod with its tip (the
                                         point the cat watches and strikes), sway animator and
                                         audio source

Rerun after changing the layout or the values below:  python3 tools/content/make_feather_content.py
"""
import json
import pathlib

from make_menu_content import FADE, STRETCH, asset, label, rect, ref, write  # the menus' template helpers
from make_toy_content import button, group, node  # the throw play's

ROOT = pathlib.Path(__file__).resolve().parents[2] / "content" / "packages"
PACKAGE = "cat/cat_toy_feather"
TABS = 4
FEATURE = ["Simple", "Sound", "Scent"]

# The floor area the feather camera may stand on: the first room's floor (4.4 m by 6.4 m) less
# half a metre at each wall.
FIELD_SIZE = [3.4, 0.5, 5.4]
# The rod: its tip, which the cat watches and strikes, 0.3 m out along the rod.
TIP = [0, 0, 0.3]


def feather_rows():
    return json.loads((ROOT / "master" / "FeatherParam.table.json").read_text())


def model_name(row):
    return f"toy_ria_lv{row['lv']}_{FEATURE[row['feature']]}".lower()


# ---- the rods

def sway_controller():
    return {"parameters": [{"name": "horizontal", "type": "float"}, {"name": "vertical", "type": "float"}],
            "layers": [{"name": "Base Layer", "defaultState": "Sway",
                        "states": [{"name": "Sway", "length": 1.0, "loop": True}], "transitions": []}]}


def rod_template(row):
    # The better feathers sound their own swing (levels 1 to 5), the simplest the plain one.
    sound = min(row["lv"], 5)
    rod = {"type": "CatToyFeatherObject", "fields": {
        "AttentionLocation": ref("Tip"), "HitLocation": ref("Tip"),
        "AvoidanceRange": 0.3, "AvoidanceContinueTime": 0.5, "SoundType": sound}}
    animator = {"type": "Animator", "fields": {"controller": asset("feather_sway", "controller")}}
    return node(model_name(row), [rod, animator, {"type": "AudioSource"}],
                [node("Stick", [], transform={"position": [0, 0, 0.15]}),
                 node("Tip", [], transform={"position": TIP})])


# ---- the feather menu

def feather_icon():
    fields = {"_image": ref("", "Image"), "_check": ref("Check"), "_countText": ref("Count"),
              "_durableText": ref("Durable/Text"), "_durableObj": ref("Durable"), "_animator": ref("", "Animator")}
    return node("UIFeatherMenuIcon", [rect(size=(200, 200)), {"type": "Image"}, {"type": "Button"},
                                      {"type": "Animator", "fields": {"controller": asset("ui_button", "controller", "ui_animator")}},
                                      {"type": "ToyFeatherIcon", "fields": fields}],
                [label("Count", 30),
                 node("Check", [rect((70, 70), (50, 50)), {"type": "Image"}], active=False),
                 node("Durable", [rect((0, -70), (120, 50)), {"type": "Image"}], [label("Text", 28)], active=False)])


def feather_menu(rows):
    # The selected feather's button sits in the play button block: the block's animator is the one
    # the end fades and awaits.
    selected = node("ButtonParent", [rect((-380, -820), (220, 220))], [
        node("SelectButton", [rect(size=(220, 220)), {"type": "Image"}, {"type": "Button"}], [
            node("ToyImage", [rect(size=(180, 180)), {"type": "Image"}]),
            node("Break", [rect((-70, -80), (50, 50)), {"type": "Image"}], active=False),
            node("DurableFrame", [rect((70, -80), (60, 50)), {"type": "Image"}], [label("Durable", 28)]),
        ]),
    ])
    top = group("TopGroup", (120, -820), (800, 240), [
        button("PlayButton", (0, 0), (360, 160)),
        button("BackButton", (310, 0), (160, 140), with_label=False),
    ])
    play = group("PlayGroup", (0, 0), (1080, 1920), [
        # The drag area: a drag of 450 px steers the rod fully (25 degrees) to one side.
        node("PlayRange", [rect((0, 0), (1080, 1000)), {"type": "Image"}, {"type": "SwipeInput"}]),
        button("BackButton", (430, -820), (160, 140), with_label=False),
    ])
    game = node("GameButton", [rect(size=(0, 0), anchor=STRETCH)] + FADE, [top, play, selected])
    pet_info = node("PetInfoParent", [rect((0, 760), (1000, 300))] + FADE)
    fields = {
        "_cursorPrefab": asset("UI_cursor_group", "template", "ui_cursor_group"),
        "_menuWindowPrefab": asset("UIMenuWindow", "template", "ui_item_menu"),
        "_iconPrefab": asset("UIFeatherMenuIcon", "template"),
        "_tabSprites": [asset(f"ui_submenu_tab_0{i}", "sprite", "ui_item_menu") for i in range(TABS)],
        "_iconSprites": [asset(model_name(row), "sprite") for row in rows],
        "_petinfoPrefab": asset("UIPetInfo", "template", "ui_item_menu"),
        "_petInfoParent": ref("PetInfoParent"),
        "_fadeAnim": [],
        "_gameButton": ref("GameButton", "Animator"),
        "_buttonParent": ref("GameButton", "Animator"),
        "_buttonImage": ref("GameButton/ButtonParent/SelectButton/ToyImage", "Image"),
        "_buttonBreakObject": ref("GameButton/ButtonParent/SelectButton/Break"),
        "_buttonDurable": ref("GameButton/ButtonParent/SelectButton/DurableFrame/Durable", "Text"),
        "_defaultSprite": asset("toy_ria_default", "sprite"),
        "_topButtonGroup": ref("GameButton/TopGroup"),
        "_topPlayButton": ref("GameButton/TopGroup/PlayButton", "Button"),
        "_selectButton": ref("GameButton/ButtonParent/SelectButton", "Button"),
        "_topBackButton": ref("GameButton/TopGroup/BackButton", "Button"),
        "_playButtonGroup": ref("GameButton/PlayGroup"),
        "_playRange": ref("GameButton/PlayGroup/PlayRange", "SwipeInput"),
        "_playBackButton": ref("GameButton/PlayGroup/BackButton", "Button"),
    }
    return node("UIFeatherMenu", [rect(size=(0, 0), anchor=STRETCH), {"type": "Canvas", "fields": {"sortingOrder": 20}},
                                  {"type": "ToyFeatherController", "fields": fields}],
                [pet_info, game])


# ---- the play template

TEMPT = {"StopSetting": {"Time": 1, "Amount": 5}, "MoveJudge": 0.1, "SlowlySetting": {"Time": 3, "Amount": 15},
         "NormalSetting": {"Time": 0, "Amount": 10}, "QuicklySetting": {"Time": 1, "Amount": 5}}


def strike_rows(level):
    """One paw once or twice at every level; from level 2 on both paws too, and quicker strikes."""
    rows = [{"Both": False, "ContCount": 1, "Speed": 1.0, "Weight": 70 - 10 * level},
            {"Both": False, "ContCount": 2, "Speed": 1.0 + 0.05 * level, "Weight": 30 + 5 * level}]
    if level >= 2:
        rows.append({"Both": True, "ContCount": 1, "Speed": 1.1, "Weight": 10 * (level - 1)})
    return rows


def attack_settings():
    out = {"FineMotionPattern": [10, 35, 35, 20], "MildMotionPattern": [20, 30, 30, 20],
           "HonestMotionPattern": [30, 30, 30, 10]}
    for character in ("Fine", "Mild", "Honest"):
        for level in range(5):
            out[f"{character}AttackSettings_Lv{level}"] = strike_rows(level)
    return out


# The cat's wait before a strike, per feather level: longer for a beginner.
ATTACK_READY_TIMES = [[1.5, 3.0], [1.2, 2.5], [1.0, 2.0], [0.8, 1.5], [0.5, 1.0]]


def hud():
    fields = {"CatToyFeatherObject": asset("UIFeatherMenu", "template"),
              "ScreenScratch": asset("UIScreenScratch", "template"),
              "LeftScratchPosition": [[-380, -200], [-120, 250]], "RightScratchPosition": [[120, -200], [380, 250]],
              "LeftScratchRotation": [-35, -10], "RightScratchRotation": [10, 35]}
    canvas = node("ScratchCanvas", [rect(size=(0, 0), anchor=STRETCH), {"type": "Canvas", "fields": {"sortingOrder": 15}}])
    return node("HUD", [{"type": "CatToyFeatherHUD", "fields": fields}], [canvas])


def play_template():
    controller = {"type": "CatToyFeather", "fields": {
        "VerticalLimit": [-25, 25], "HorizontalLimit": [-25, 25], "FeatherOffset": [0, -0.07, 0.1],
        "StandbyDirecion": [-45, 0, 0], "TempSettings": TEMPT, "AttackSettings": attack_settings(),
        "AvoidnceContinueValue": 5, "KeepTemptTime": 5, "AttackReadyTimes": ATTACK_READY_TIMES}}
    camera = {"type": "CatToyFeatherCamera", "fields": {
        "StandbyPosition": [0, 0.25, -0.6], "StandbyRotation": [6, 0, 0], "TemptPosition": [0, 0.2, -0.39],
        "AvoidancePosition": [0, 0.2, -0.36], "CameraEnableField": ref("CameraField", "BoxCollider")}}
    field = node("CameraField", [{"type": "BoxCollider", "fields": {"size": FIELD_SIZE}}], active=False)
    effects = node("Effects", [{"type": "CatToyFeatherEffects", "fields": {"HitParticle": asset("FeatherHitParticle", "template")}}])
    return node("CatToyFeather", [controller, camera], [field, hud(), effects])


def main():
    rows = feather_rows()
    pkg = ROOT / PACKAGE
    write(pkg / "package.json", {"dependencies": ["ui_animator", "ui_item_menu", "ui_cursor_group"], "downloadable": False})
    write(pkg / "CatToyFeather.template.json", play_template())
    write(pkg / "UIFeatherMenu.template.json", feather_menu(rows))
    write(pkg / "UIFeatherMenuIcon.template.json", feather_icon())
    write(pkg / "UIScreenScratch.template.json", node("UIScreenScratch", [rect(size=(260, 320)), {"type": "Image"}]))
    write(pkg / "FeatherHitParticle.template.json",
          node("FeatherHitParticle", [{"type": "ParticleSystem", "fields": {"duration": 0.3, "startLifetime": 0.4,
                                                                              "loop": False, "playOnAwake": False}}]))
    write(pkg / "ui_feather_toys.texture.json", {"width": 1024, "height": 512})
    for name in [model_name(row) for row in rows] + ["toy_ria_default"]:
        write(pkg / f"{name}.sprite.json", {"width": 180, "height": 180, "texture": "ui_feather_toys"})
    for row in rows:
        rod = ROOT / model_name(row)
        write(rod / "package.json", {"dependencies": [], "downloadable": False})
        write(rod / f"{model_name(row)}.template.json", rod_template(row))
        write(rod / "feather_sway.controller.json", sway_controller())


if __name__ == "__main__":
    main()
