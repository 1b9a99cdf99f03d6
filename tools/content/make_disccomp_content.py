#!/usr/bin/env python3
"""Writes the disc competition content of the sample content set.

  content/packages/scene_discdockgame_<time>/  the competition scene "discdockGame_<time>" for the
                                               four times of day: the main camera and the field
  content/packages/scene_eventdiscdock/        the additive opening scene "EventDiscdock": its
                                               camera, the timeline with the competitors' tracks,
                                               the class logos, the texts and the skip button
  content/packages/flying_disk_game_manager/   FlyingDiskGameManager (the match on the root; the
                                               player's disc play with the HUD below it, and the
                                               two computer throwers with their dogs' places),
                                               UIDiscGameMenu (the disc menu with the countdown,
                                               clock, score cards, points popup, time-up banner,
                                               reward windows and result button), the countdown
                                               and rank banner animations, the ticket sprites
  content/packages/st_trophy_0<class>/         the winner's trophy of each class
  content/packages/dog/<breed>_dif<color>/     the coats the opponents' rows name
  content/packages/master/DiscGameDogsParam    the opponents' rows: the sample set has no dog
                                               clothes, so they are written without any (-1)
  content/packages/text_param/TextParam        the competition's own words: the opening's
                                               greeting, the end question and the quit message

Rerun after changing the layout or the values below:  python3 tools/content/make_disccomp_content.py
"""
import copy
import json

from make_disc_content import CAMERA_HEIGHT, ROOT, disc_menu, disc_rows, play_template, scene, TIMES
from make_menu_content import FADE, STRETCH, animator, asset, label, rect, ref, write
from make_toy_content import button, node

PACKAGE = "flying_disk_game_manager"
PRACTICE = "flying_disk_manager"
OPENING = "EventDiscdock"
CLASSES = 5
TICKETS = 3

# The match: 180 s, scores hidden for the last 30 s, the results at least 3 s after time-up.
LIMIT_TIME = 180
HIDDEN_POINT_TIME = 30
TIMEUP_DISP_TIME_MIN = 3
# The opponents throw from the player's left and right, facing the same way.
ENEMY_X = [-4, 4]
# The opening's timeline (seconds) and its output streams: the stage, then one per competitor.
OPENING_LENGTH = 8
OPENING_TRACKS = ["Animation Track (1)", "Animation Track (2)", "Animation Track (3)", "Animation Track (4)"]


# ---- the opening scene

def opening_scene():
    canvas = node("Canvas", [rect(size=(0, 0), anchor=STRETCH), {"type": "Canvas", "fields": {"sortingOrder": 30}}], [
        node("Texts", [rect(size=(1000, 900))], [
            node(f"Text{i}", [rect((0, 300 - 150 * i), (1000, 120)), {"type": "Text", "fields": {"fontSize": 40}}])
            for i in range(5)]),
        label("Title", 60), label("GameText", 48), label("ClassText", 40),
        node("Logos", [rect((0, 700), (400, 300))],
             [node(f"Logo{c}", [rect(size=(400, 300)), {"type": "Image"}], active=False) for c in range(CLASSES)]),
        node("SkipButton", [rect((400, -850), (240, 110)), {"type": "Image"}, {"type": "Button"}], [label("Text", 36)]),
    ])
    fields = {
        "_director": ref("", "PlayableDirector"),
        "_canvas": ref("Canvas"),
        "_texts": [ref(f"Canvas/Texts/Text{i}", "Text") for i in range(5)],
        "_title": ref("Canvas/Title", "Text"),
        "_gameText": ref("Canvas/GameText", "Text"),
        "_classText": ref("Canvas/ClassText", "Text"),
        "_logoImages": [ref(f"Canvas/Logos/Logo{c}") for c in range(CLASSES)],
        "_skipText": ref("Canvas/SkipButton/Text", "Text"),
        "_skipButton": ref("Canvas/SkipButton", "Button"),
    }
    stage = node("DiscGameOpening", [{"type": "PlayableDirector", "fields": {"duration": OPENING_LENGTH, "outputs": OPENING_TRACKS}},
                                     {"type": "DiscGameOpening", "fields": fields}], [canvas]) | {"tag": "DiscGameOpening"}
    under("DiscGameOpening", stage)
    camera = node("OpeningCamera", [{"type": "Camera"}], transform={"position": [0, 1.0, -15.5], "euler": [5, 180, 0]})
    return {"objects": [camera | {"tag": "MainCamera"}, stage]}


# ---- the competition menu

def animation_controller(states, transitions):
    return {"parameters": [], "layers": [{"name": "Base Layer", "defaultState": states[0]["name"], "states": states,
                                          "transitions": transitions}]}


# The countdown: "3, 2, 1" with its sound, "Start!" at 3 s, then it rests in "Anim_End".
COUNTDOWN = animation_controller(
    [{"name": "Countdown", "length": 3.5, "clips": [{"name": "Countdown", "length": 3.5, "events": [
        {"time": 0.0, "function": "CountdownStart"}, {"time": 3.0, "function": "PlayStart"}]}]},
     {"name": "Anim_End", "length": 1.0, "loop": True}],
    [{"from": "Countdown", "to": "Anim_End", "exitTime": 1.0, "duration": 0}])

# The rank banner: its jingle, then its end.
RESULT_BANNER = animation_controller(
    [{"name": "Result", "length": 2.0, "clips": [{"name": "Result", "length": 2.0, "events": [
        {"time": 0.2, "function": "PlayJingle"}, {"time": 1.8, "function": "FinishResultAnimation"}]}]},
     {"name": "Rested", "length": 1.0, "loop": True}],
    [{"from": "Result", "to": "Rested", "exitTime": 1.0, "duration": 0}])


def practice_assets(tree):
    """The practice menu's own assets, named from this package."""
    if isinstance(tree, dict):
        if "$asset" in tree and "$package" not in tree:
            tree["$package"] = PRACTICE
        for value in tree.values():
            practice_assets(value)
    elif isinstance(tree, list):
        for value in tree:
            practice_assets(value)


def under(path, tree):
    """`tree` placed at `path` below the template's root: its references, written from its own
    object, are made to start at the root."""
    def walk(t):
        if isinstance(t, dict):
            if "$ref" in t:
                t["$ref"] = path + ("/" + t["$ref"] if t["$ref"] else "")
            for value in t.values():
                walk(value)
        elif isinstance(t, list):
            for value in t:
                walk(value)
    walk(tree)
    return tree


def score_card(i):
    fields = {"_rankImg": [ref(f"Rank/{r}") for r in ["1st", "2nd", "3rd"]], "_name": ref("Name", "Text"),
              "_score": ref("Score", "Text")}
    return node(f"PetInfoPoint{i}", [rect((-340 + 340 * i, 0), (320, 200))] + FADE + [{"type": "PetInfoPoint", "fields": fields}], [
        label("Name", 34), label("Score", 44),
        node("Rank", [rect((0, 80), (80, 80))],
             [node(r, [rect(size=(80, 80)), {"type": "Image"}], active=(r == "1st")) for r in ["1st", "2nd", "3rd"]]),
    ])


def reward_window(name, rank):
    fields = {"_conventionLevelText": ref("Heading", "Text"), "_discName": ref("DiscName", "Text"),
              "_discImage": ref("DiscImage", "Image"), "_addMoney": ref("Money", "Text"), "_addTicket": ref("Ticket", "Text"),
              "_defoTicket": ref("TicketImage", "Image"),
              "_ticketSprites": [asset(f"ui_disc_game_ticket_{t}", "sprite") for t in range(TICKETS)],
              # The window of one rank shows its own banner, whichever rank it is asked for.
              "_resultRanking": [ref("Banner") for _ in range(3)]}
    banner = node("Banner", [rect(size=(900, 300)), animator_own("ui_disc_result"), {"type": "AudioSource"},
                             {"type": "DiscResultAnimation", "fields": {"rank": rank, "_textResult": ref("Text", "Text"),
                                                                        "resultAudio": ref("", "AudioSource")}}],
                  [label("Text", 70)], active=False)
    under("Banner", banner)
    return node(name, [rect((0, 100), (900, 900))] + FADE + [{"type": "RewardWindow", "fields": fields}], [
        node("Heading", [rect((0, 350), (900, 100)), {"type": "Text", "fields": {"fontSize": 40}}]),
        node("DiscName", [rect((0, 220), (900, 80)), {"type": "Text", "fields": {"fontSize": 36}}]),
        node("DiscImage", [rect((0, 60), (200, 200)), {"type": "Image"}]),
        node("Money", [rect((0, -120), (600, 80)), {"type": "Text", "fields": {"fontSize": 40}}]),
        node("TicketImage", [rect((-150, -240), (100, 100)), {"type": "Image"}]),
        node("Ticket", [rect((50, -240), (300, 80)), {"type": "Text", "fields": {"fontSize": 40}}]),
        banner,
    ])


def animator_own(controller):
    return {"type": "Animator", "fields": {"controller": asset(controller, "controller", PACKAGE)}}


def game_menu(rows):
    menu = disc_menu(rows)
    practice_assets(menu)
    menu["name"] = "UIDiscGameMenu"
    menu["children"] += [
        node("CountDown", [rect((0, 200), (600, 400)), animator_own("ui_disc_countdown"), {"type": "DiscCountdownAnimationEvent"}],
             [label("StartText", 90)], active=False),
        node("AddScore", [rect((-340, 560), (300, 100))] + FADE, [label("Text", 50)]),
        node("TimeLimit", [rect((300, 900), (400, 100))] + FADE, [label("Text", 56)]),
        node("TimeUp", [rect((0, 200), (900, 300))] + FADE, [label("Text", 90)]),
        node("PetInfoPoints", [rect((0, 700), (1040, 220))],
             [under(f"PetInfoPoints/PetInfoPoint{i}", score_card(i)) for i in range(3)]),
        under("Reward1st", reward_window("Reward1st", 0)), under("Reward2nd", reward_window("Reward2nd", 1)),
        under("Reward3rd", reward_window("Reward3rd", 2)),
    ]
    controller = menu["components"][-1]["fields"]
    controller.update({
        "Convention": True,
        "_countDown": ref("CountDown", "Animator"),
        "_addScoreText": ref("AddScore/Text", "Text"),
        "_timeLimitText": ref("TimeLimit/Text", "Text"),
        "_timeUp": ref("TimeUp"),
        "_rewardObj": ref("Reward1st"),
        "_rewardObj2nd": ref("Reward2nd"),
        "_rewardObj3rd": ref("Reward3rd"),
        "_petInfoPoint": [ref(f"PetInfoPoints/PetInfoPoint{i}", "PetInfoPoint") for i in range(3)],
        "_textTimeup": ref("TimeUp/Text", "Text"),
        "_textStart": ref("CountDown/StartText", "Text"),
    })
    return menu


# ---- the match template

def player_disc_play():
    play = copy.deepcopy(play_template())
    practice_assets(play)
    play["name"] = "PlayerDisk"
    hud = next(c for c in play["children"] if c["name"] == "HUD")
    hud["components"] = [{"type": "CatchToyHUD_FlyingDiskGame",
                          "fields": {"CatchToyUIObject": asset("UIDiscGameMenu", "template", PACKAGE)}}]
    location = next(c for c in play["children"] if c["name"] == "AnimalLocation")
    location["children"] = location["children"][:1]
    return under("PlayerDisk", play)


def enemy_disc_play(slot):
    manager = {"type": "FlyingDiskManager", "fields": {
        "ClassSettings": asset("FlyingDiskClassSettings", "table", PRACTICE),
        "SuccessCollections": asset("DiscSuccessCollectionParam", "table", PRACTICE),
        "AnimalRelativeRange": 1, "FoulRange": 15, "WarningFoulRange": 10}}
    # The computer gives its throws no pitch, so a flight tops out at about 1.1 to 1.6 m: the hand
    # holds the disc at waist height, below that, or the disc would never come down again.
    thrower = {"type": "CatchToyPlayer_FlyingDiskAuto", "fields": {
        "ThrowHoldPosition": [0.2, -0.6, 0.3], "ThrowRange": [2, 6], "CollectTime": 10,
        "NextThrowInterval": [1, 2], "ThrowSideAngle": [-10, 10]}}
    location = node("AnimalLocation", [{"type": "FlyingDiskAnimalLocation"}],
                    [node("Location0", [], transform={"position": [0, -CAMERA_HEIGHT, 1.5], "euler": [0, 180, 0]})])
    return node(f"EnemyDisk{slot}", [manager, thrower], [location],
                transform={"position": [ENEMY_X[slot], CAMERA_HEIGHT, 0]})


def game_template():
    match = {"type": "FlyingDiskGameManager", "fields": {
        "PlayerManager": ref("PlayerDisk", "FlyingDiskManager"),
        "EnemyManagers": [ref(f"EnemyDisk{s}", "FlyingDiskManager") for s in range(2)],
        "IsResetLocationMode": False, "LimitTime": LIMIT_TIME, "HiddenPointTime": HIDDEN_POINT_TIME,
        "TimeupDispTimeMin": TIMEUP_DISP_TIME_MIN,
        "RewardCameraPosition": [0, 0.4, 0.9], "RewardCameraRotation": [10, 180, 0],
        "TrophyPosition": [0.3, 0, 0.2], "TrophyRotation": [0, 0, 0]}}
    return node("FlyingDiskGameManager", [match], [player_disc_play(), enemy_disc_play(0), enemy_disc_play(1)])


# ---- the opponents

DOG_COATS = ["Shiba", "Chihuahua", "Toypoodle", "Labrador", "Bulldog", "Shepherd"]
CLOTHES = ["dress", "skirt", "head", "neck", "body", "glass"]


def opponents():
    path = ROOT / "master" / "DiscGameDogsParam.table.json"
    rows = json.loads(path.read_text())
    for row in rows:
        for kind in CLOTHES:
            row[kind] = -1
    return path, rows


def coat_name(row):
    return f"{DOG_COATS[row['dogType']]}_Dif{row['color']:04d}"


# The opening's first line greets (it takes no names); the end question asks; the quit message,
# after the player has left, says so.
TEXTS = {
    "DiscGameOpening_Text0": {"jp": "ディスク大会へようこそ！", "en": "Welcome to the disc competition!",
                              "fr": "Bienvenue à la compétition de disque !", "de": "Willkommen zum Scheibenwettbewerb!"},
    "FlyingDiskGame_End": {"jp": "大会をやめますか？", "en": "Leave the competition?", "fr": "Quitter la compétition ?",
                           "de": "Wettbewerb verlassen?"},
    "FlyingDiskGame_QuitMessage": {"jp": "大会を途中でやめました。", "en": "You left the competition.",
                                   "fr": "Vous avez quitté la compétition.", "de": "Du hast den Wettbewerb verlassen."},
}


def table_text(rows):
    return "[\n" + ",\n".join("  " + json.dumps(row, ensure_ascii=False) for row in rows) + "\n]\n"


def write_texts():
    path = ROOT / "text_param" / "TextParam.table.json"
    rows = json.loads(path.read_text())
    for row in rows:
        row.update(TEXTS.get(row["id"], {}))
    path.write_text(table_text(rows))


def trophy(c):
    return node(f"st_trophy_0{c}", [{"type": "BoxCollider", "fields": {"size": [0.2, 0.3, 0.2]}}])


def main():
    rows = disc_rows()
    for time in TIMES:
        pkg = ROOT / f"scene_discdockgame_{time}"
        write(pkg / "package.json", {"dependencies": [], "downloadable": False})
        write(pkg / f"discdockGame_{time}.scene.json", scene(time))
    pkg = ROOT / "scene_eventdiscdock"
    write(pkg / "package.json", {"dependencies": [], "downloadable": False})
    write(pkg / f"{OPENING}.scene.json", opening_scene())
    pkg = ROOT / PACKAGE
    write(pkg / "package.json", {"dependencies": ["ui_animator", "ui_item_menu", "ui_cursor_group", PRACTICE], "downloadable": False})
    write(pkg / "FlyingDiskGameManager.template.json", game_template())
    write(pkg / "UIDiscGameMenu.template.json", game_menu(rows))
    write(pkg / "ui_disc_countdown.controller.json", COUNTDOWN)
    write(pkg / "ui_disc_result.controller.json", RESULT_BANNER)
    write(pkg / "ui_disc_game_tickets.texture.json", {"width": 256, "height": 128})
    for t in range(TICKETS):
        write(pkg / f"ui_disc_game_ticket_{t}.sprite.json", {"width": 80, "height": 80, "texture": "ui_disc_game_tickets"})
    path, rows = opponents()
    path.write_text(table_text(rows))
    write_texts()
    for name in sorted({coat_name(row) for row in rows if row["color"] >= 0}):
        write(ROOT / "dog" / name.lower() / "package.json", {"dependencies": [], "downloadable": False})
        write(ROOT / "dog" / name.lower() / f"{name}.texture.json", {"width": 256, "height": 256})
    for c in range(CLASSES):
        name = f"st_trophy_0{c}"
        write(ROOT / name / "package.json", {"dependencies": [], "downloadable": False})
        write(ROOT / name / f"{name}.template.json", trophy(c))


if __name__ == "__main__":
    main()
