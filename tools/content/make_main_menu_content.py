#!/usr/bin/env python3
"""Writes the room's main-menu HUD of the sample content set.

  content/packages/ui_main_menu/  UIMainMenu (the HUD: the camera input area, the five parent
                                  buttons, the five command windows, the side buttons, the pet
                                  card parent, the competition reward preview and the camera
                                  HUD with the capture controls and the hide-and-seek HUD,
                                  with its MenuController and CaptureMenu), UIMainMenuCursor (the command
                                  cursor), ui_camera_hide (the hide button's "Display" animator),
                                  ui_hide_and_seek_arrow (the arrows' triggers), the
                                  reward disc and ticket sprites, the call's whistle, the
                                  hide-and-seek icons

Rerun after changing the layout below:  python3 tools/content/make_main_menu_content.py
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2] / "content" / "packages"
PACKAGE = "ui_main_menu"

# The command buttons of each window by command index (None: no command of that index).
WINDOWS = [
    ("Communication", ["Storoke", "Brushing", "Meal", "Water", "Throw", "CatTease", "Training", "Hotel", "FosterParent"]),
    ("GoOut", ["Walk", "Frisbee", "Kennel", "FrisbeeConvention", "FrisbeeConvention01", "FrisbeeConvention02",
               "FrisbeeConvention03", "FrisbeeConvention04", "Hotel", "FosterParent"]),
    ("Shopping", ["FoodShop", "ClothesShop", "ToyShop", "InteriorShop"]),
    ("HouseSetting", ["DressUp", "CharmPoint", "InteriorLayout", "SmallInteriorLayout", "Renovation", "ChangeWallPaper",
                      "Matatabi"]),
    ("PetSetting", ["Option", "Screen", "Credit", "License", "CashClear", None, "Migration"]),
]
SLOTS = 10
CLASSES = 5
TICKETS = 3
STRETCH = ((0, 0), (1, 1))


def rect(pos=(0, 0), size=(100, 100), anchor=None):
    fields = {"anchoredPosition": list(pos), "sizeDelta": list(size)}
    if anchor:
        fields["anchorMin"], fields["anchorMax"] = list(anchor[0]), list(anchor[1])
    return {"type": "RectTransform", "fields": fields}


def node(name, components, children=(), active=True):
    out = {"name": name, "components": components, "children": list(children)}
    if not active:
        out["active"] = False
    return out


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


def animator(controller, package="ui_animator"):
    return {"type": "Animator", "fields": {"controller": asset(controller, "controller", package)}}


def fade_group(name, pos, size, children=(), active=True, controller="ui_fade"):
    comps = [rect(pos, size), animator(controller), {"type": "CanvasGroup", "fields": {"alpha": 0, "blocksRaycasts": False}},
             {"type": "UIFadeGroup"}]
    return node(name, comps, children, active)


def text(name, pos=(0, 0), size=(300, 60), font=32):
    return node(name, [rect(pos, size), {"type": "Text", "fields": {"fontSize": font}}])


def mark(name, pos, active=False):
    return node(name, [rect(pos, (40, 40)), {"type": "Image", "fields": {"raycastTarget": False}}], active=active)


def button(name, pos, size, children=(), extra=()):
    return node(name, [rect(pos, size), {"type": "Image"}, {"type": "Button"}, animator("ui_button")] + list(extra), children)


def parent_group():
    # A parent button's notice mark is its last child.
    buttons = [button(name, (-440 + 220 * i, 0), (200, 140), [mark("Notice", (80, 50))]) for i, (name, _) in enumerate(WINDOWS)]
    return fade_group("ParentGroup", (0, -860), (1080, 160), buttons)


def command_button(window, index, name):
    # First child: the notice mark; a competition class's second child: its trophy mark.
    children = [mark("Notice", (200, 40))]
    if window == "GoOut" and 3 <= index < 3 + CLASSES:
        children.append(mark("Trophy", (-200, 40)))
    return button(name, (0, 0), (440, 110), children)


def lock(index):
    # The caption's parent is the lock mark; it has no raycast target, so it never blocks the
    # button it lies over.
    return node(f"Lock_{index}", [rect((0, -40), (440, 40))], [text("Text", size=(440, 40), font=22)], active=False)


def window(index, name, commands):
    root = f"Window_{name}"
    positions = [node(f"Position_{i}", [rect((-240 + 480 * (i % 2), 300 - 130 * (i // 2)), (440, 110))]) for i in range(SLOTS)]
    items = [command_button(name, i, c) for i, c in enumerate(commands) if c]
    locks = [lock(i) for i, c in enumerate(commands) if c]
    fields = {
        "positions": [ref(f"{root}/Positions/Position_{i}") for i in range(SLOTS)],
        "item": [ref(f"{root}/Items/{c}") if c else None for c in commands],
        "lockText": [ref(f"{root}/Locks/Lock_{i}/Text") if c else None for i, c in enumerate(commands)],
        "back": ref(f"{root}/Back"),
        "decide": ref(f"{root}/Decide"),
        "windowName": ref(f"{root}/Name"),
        "menuDiscription": ref(f"{root}/Description"),
    }
    comps = [rect((0, -150), (1000, 1000)), {"type": "Image"}, animator("ui_fade"),
             {"type": "CanvasGroup", "fields": {"alpha": 0, "blocksRaycasts": False}}, {"type": "UIFadeGroup"},
             {"type": "MenuWindowParam", "fields": fields}]
    return node(root, comps, [
        text("Name", (0, 440), (900, 80), 44),
        node("Positions", [rect(size=(1000, 700))], positions),
        node("Items", [rect(size=(1000, 700))], items),
        node("Locks", [rect(size=(1000, 700))], locks),
        text("Description", (0, -300), (900, 100), 30),
        button("Back", (-250, -420), (300, 110)),
        button("Decide", (250, -420), (300, 110), [text("Text", size=(300, 110), font=36)]),
    ])


def side_group():
    return fade_group("SideGroup", (440, 200), (180, 800), [
        button("ViewMode", (0, 300), (160, 160)),
        button("AR", (0, 100), (160, 160)),
        button("Call", (0, -100), (160, 160)),
        # The call's whistle beside the call button: hidden at start, shown again on every call.
        node("Whistle", [rect((-170, -100), (120, 120)),
                         {"type": "Image", "fields": {"sprite": asset("ui_call_whistle", "sprite"), "raycastTarget": False}},
                         {"type": "Whistle"}]),
        button("Save", (0, -300), (160, 160), [mark("Notice", (60, 60))]),
    ])


def reward():
    yes = button("Yes", (200, -380), (300, 110), [text("Text", size=(300, 110), font=36)])
    no = button("No", (-200, -380), (300, 110), [text("Text", size=(300, 110), font=36)])
    return fade_group("Reward", (0, 0), (900, 1000), [
        text("Header", (0, 420), (800, 80), 40),
        node("Disc", [rect((0, 200), (256, 256)), {"type": "Image"}]),
        text("DiscName", (0, 30), (800, 60), 34),
        text("Money", (-150, -80), (300, 60), 34),
        node("Ticket", [rect((100, -80), (80, 80)), {"type": "Image"}]),
        text("TicketCount", (250, -80), (200, 60), 34),
        text("Description", (0, -200), (800, 100), 30),
        yes, no,
    ], active=False)


def guide(name, pos):
    return text(name, pos, (300, 50), 26)


def with_toggle_group(group):
    group["components"].append({"type": "ToggleGroup"})
    return group


def camera_hud():
    # One free-camera mode at a time: the three toggles form a group.
    toggles = [node(n, [rect((-300 + 200 * i, -700), (180, 90)), {"type": "Image"},
                        {"type": "Toggle", "fields": {"group": ref("CameraHUD/HideGroup/FreeMode")}}])
               for i, n in enumerate(["Rotate", "Track", "Vertical"])]
    navigation = [node(f"Nav_{n}", [rect((0, -600), (600, 60))], [guide("Guide", (0, 0))], active=(i == 0))
                  for i, n in enumerate(["Rotate", "Track", "Vertical"])]
    # The hide group starts shown: it fades out and in only with the hide button.
    hide_group = node("HideGroup", [rect(size=(1080, 1920)), animator("ui_menu_panel"), {"type": "CanvasGroup"},
                                    {"type": "UIFadeGroup"}], [
        node("BackImage", [rect((-440, 860), (180, 130)), {"type": "Image", "fields": {"raycastTarget": False}}]),
        button("Back", (-440, 860), (160, 110)),
        node("Changer", [rect(size=(1080, 200))], [button("Prev", (-440, 0), (120, 160)), button("Next", (440, 0), (120, 160))]),
        text("Title", (0, 860), (600, 80), 40),
        fade_group("PetMode", (0, 0), (1080, 400), [guide("RotateGuide", (-200, -600)), guide("ScaleGuide", (200, -600))]),
        fade_group("FixedMode", (0, 0), (1080, 400), [guide("RotateGuide", (-200, -600)), guide("ScaleGuide", (200, -600))]),
        with_toggle_group(fade_group("FreeMode", (0, 0), (1080, 400), toggles + navigation)),
        capture_controls(),
    ])
    hide = button("Hide", (440, 860), (160, 110), extra=[])
    hide["components"][3] = animator("ui_camera_hide", PACKAGE)
    return fade_group("CameraHUD", (0, 0), (1080, 1920), [hide_group, hide, save_question(), hide_and_seek()])


def capture_controls():
    # The photo set and the video set take the same place; one shows at a time.
    return node("Capture", [rect((0, -860), (1080, 200))], [
        button("SelectPhoto", (-300, 0), (140, 110)),
        button("SelectRecording", (-300, 0), (140, 110)),
        node("PhotoSet", [rect(size=(200, 200))], [button("Photo", (0, 0), (180, 180))]),
        node("RecordingSet", [rect(size=(200, 200))], [
            button("Record", (0, 0), (180, 180)),
            node("RecordImage", [rect(size=(120, 120)), {"type": "Image", "fields": {"raycastTarget": False}}]),
            node("Gauge", [rect(size=(200, 200)), {"type": "Image", "fields": {"raycastTarget": False}}]),
        ], active=False),
        node("Size", [rect((330, 0), (260, 90)), {"type": "Image"}, {"type": "Dropdown"}]),
    ])


def save_question():
    # Opened and closed by the capture menu through the window animator's "In".
    return fade_group("SaveQuestion", (0, 0), (900, 600), controller="ui_window", children=[
        text("Description", (0, 150), (800, 120), 34),
        button("No", (-200, -180), (300, 110), [text("Text", size=(300, 110), font=36)]),
        button("Yes", (200, -180), (300, 110), [text("Text", size=(300, 110), font=36)]),
        button("YesAdvert", (200, -180), (300, 110), [text("Text", size=(300, 110), font=36)]),
    ])


def arrow(name, pos):
    return node(name, [rect(pos, (120, 160)), {"type": "Image", "fields": {"raycastTarget": False}},
                       animator("ui_hide_and_seek_arrow", PACKAGE)])


def hide_and_seek():
    # The attention mark sits directly under the HUD's full-screen root: it is placed from that pivot.
    return node("HideAndSeek", [rect(size=(1080, 1920))], [
        fade_group("Approach", (0, -600), (1080, 300), [guide("CamMoveGuide", (0, 0))]),
        node("Attention", [rect(size=(120, 120)), {"type": "Image", "fields": {"raycastTarget": False}},
                           animator("ui_fade")]),
        arrow("ArrowL", (-440, 0)),
        arrow("ArrowR", (440, 0)),
        button("Found", (0, -860), (300, 140)),
        node("Popup", [rect((0, 700), (800, 160)), {"type": "Image"}], [
            text("Text", (80, 0), (600, 120), 34),
            node("Icon", [rect((-320, 0), (120, 120)), {"type": "RawImage"}]),
        ]),
    ], active=False)


def capture_menu():
    cam = "CameraHUD/HideGroup"
    cap = f"{cam}/Capture"
    ask = "CameraHUD/SaveQuestion"
    hs = "CameraHUD/HideAndSeek"
    return {
        "_selectPhotoButton": ref(f"{cap}/SelectPhoto"),
        "_selectRecordingButton": ref(f"{cap}/SelectRecording"),
        "_photo.parent": ref(f"{cap}/PhotoSet"),
        "_photo.photoButton": ref(f"{cap}/PhotoSet/Photo"),
        "_recording.parent": ref(f"{cap}/RecordingSet"),
        "_recording.recordingButton": ref(f"{cap}/RecordingSet/Record"),
        "_recording.recordingImage": ref(f"{cap}/RecordingSet/RecordImage"),
        "_recording.recordingGageImage": ref(f"{cap}/RecordingSet/Gauge"),
        "_popup.popupAnim": ref(ask),
        "_popup.cancelButton": ref(f"{ask}/No"),
        "_popup.enterButton_normal": ref(f"{ask}/Yes"),
        "_popup.enterButton_cm": ref(f"{ask}/YesAdvert"),
        "_popup.description": ref(f"{ask}/Description"),
        "_popup.textYes": [ref(f"{ask}/Yes/Text"), ref(f"{ask}/YesAdvert/Text")],
        "_popup.textNo": ref(f"{ask}/No/Text"),
        "_sizeDropdown": ref(f"{cap}/Size"),
        "_hideAndSeekHUD.hudGroup": ref(hs),
        "_hideAndSeekHUD.recordingGroup": ref(cap),
        "_hideAndSeekHUD.cameraChanger": ref(f"{cam}/Changer"),
        "_hideAndSeekHUD.backImage": ref(f"{cam}/BackImage"),
        "_hideAndSeekHUD.hideCameraHUDButton": ref("CameraHUD/Hide"),
        "_hideAndSeekHUD.freeCameraGroup": ref(f"{cam}/FreeMode"),
        "_hideAndSeekHUD.approachCameraAnim": ref(f"{hs}/Approach"),
        "_hideAndSeekHUD.attentionAnim": ref(f"{hs}/Attention"),
        "_hideAndSeekHUD.arrowLAnim": ref(f"{hs}/ArrowL"),
        "_hideAndSeekHUD.arrowRAnim": ref(f"{hs}/ArrowR"),
        "_hideAndSeekHUD.attentionRect": ref(f"{hs}/Attention"),
        "_hideAndSeekHUD.foundButton": ref(f"{hs}/Found"),
        "_hideAndSeekHUD.popup": ref(f"{hs}/Popup"),
        "_hideAndSeekHUD.popupText": ref(f"{hs}/Popup/Text"),
        "_hideAndSeekHUD.iconImage": ref(f"{hs}/Popup/Icon"),
        "_hideAndSeekHUD.iconActiveTexture": asset("ui_hide_and_seek_icon_on", "texture"),
        "_hideAndSeekHUD.iconInactiveTexture": asset("ui_hide_and_seek_icon_off", "texture"),
        "_hideAndSeekHUD.camMoveGuide": ref(f"{hs}/Approach/CamMoveGuide"),
        "_hideAndSeekHUD.attentionOffset": 0.1,
        "_hideAndSeekHUD.attentionOffsetDistance": 1.0,
    }


def main_menu():
    cam = "CameraHUD/HideGroup"
    fields = {
        "_parentGroup": ref("ParentGroup"),
        "_parentButtons": [ref(f"ParentGroup/{n}") for n, _ in WINDOWS],
        "_windows": [ref(f"Window_{n}") for n, _ in WINDOWS],
        "_sideGroup": ref("SideGroup"),
        "_caretakerButton": ref("SideGroup/ViewMode"),
        "_arButton": ref("SideGroup/AR"),
        "_actionButton": ref("SideGroup/Call"),
        "_saveButton": ref("SideGroup/Save"),
        "_cursorPrefab": asset("UIMainMenuCursor", "template"),
        "_petInfoParent": ref("PetInfoParent"),
        "_petInfoPrefab": asset("UIPetInfoManager", "template", "ui_pet_info"),
        "_rewardObj": ref("Reward"),
        "_rewardHeader": ref("Reward/Header"),
        "_rewardDisc": ref("Reward/Disc"),
        "_rewardDiscName": ref("Reward/DiscName"),
        "_rewardMoney": ref("Reward/Money"),
        "_rewardTicket": ref("Reward/Ticket"),
        "_rewardTicketCount": ref("Reward/TicketCount"),
        "_rewardDescription": ref("Reward/Description"),
        "_rewardYesText": ref("Reward/Yes/Text"),
        "_rewardNoText": ref("Reward/No/Text"),
        "_rewardDiscSprites": [asset(f"ui_reward_disc_{c}", "sprite") for c in range(CLASSES)],
        "_ticketSprites": [asset(f"ui_reward_ticket_{t}", "sprite") for t in range(TICKETS)],
        "_cameraGrp": ref("CameraHUD"),
        "_cameraBackButton": ref(f"{cam}/Back"),
        "_prevCamChangeButton": ref(f"{cam}/Changer/Prev"),
        "_nextCamChangeButton": ref(f"{cam}/Changer/Next"),
        "_cameraHideButton": ref("CameraHUD/Hide"),
        "_cameraHideGroup": ref(cam),
        "_cameraFrendsModeGroup": ref(f"{cam}/PetMode"),
        "_cameraFixedModeGroup": ref(f"{cam}/FixedMode"),
        "_cameraFreeModeGroup": ref(f"{cam}/FreeMode"),
        "_freeCamRotateToggle": ref(f"{cam}/FreeMode/Rotate"),
        "_freeCamTrackToggle": ref(f"{cam}/FreeMode/Track"),
        "_freeCamVerticalToggle": ref(f"{cam}/FreeMode/Vertical"),
        "_freeCamNavigation": [ref(f"{cam}/FreeMode/Nav_{n}") for n in ["Rotate", "Track", "Vertical"]],
        "_camRotateGuide": [ref(f"{cam}/PetMode/RotateGuide"), ref(f"{cam}/FixedMode/RotateGuide"),
                            ref(f"{cam}/FreeMode/Nav_Rotate/Guide")],
        "_camTrackGuide": [ref(f"{cam}/FreeMode/Nav_Track/Guide")],
        "_camVerticalGuide": [ref(f"{cam}/FreeMode/Nav_Vertical/Guide")],
        "_camScaleGuide": [ref(f"{cam}/PetMode/ScaleGuide"), ref(f"{cam}/FixedMode/ScaleGuide")],
        "_cameraTitle": ref(f"{cam}/Title"),
        "cameraInput": ref("CameraInput"),
    }
    # The camera input area is the first child, so every control draws above it.
    camera_input = node("CameraInput", [rect(size=(0, 0), anchor=STRETCH), {"type": "Image", "fields": {"color": [1, 1, 1, 0]}},
                                        {"type": "SwipeInput"}, {"type": "PinchInOut"}])
    children = [camera_input, fade_group("PetInfoParent", (0, 760), (1080, 200)), parent_group()]
    children += [window(i, n, c) for i, (n, c) in enumerate(WINDOWS)]
    children += [side_group(), reward(), camera_hud()]
    return node("UIMainMenu", [rect(size=(0, 0), anchor=STRETCH), {"type": "Canvas", "fields": {"sortingOrder": 10}},
                               {"type": "MenuController", "fields": fields},
                               {"type": "CaptureMenu", "fields": capture_menu()}], children)


def cursor():
    return node("UIMainMenuCursor", [rect(size=(460, 130)), {"type": "Image", "fields": {"raycastTarget": False}},
                                     animator("ui_fade"), {"type": "CanvasGroup", "fields": {"alpha": 0, "blocksRaycasts": False}},
                                     {"type": "UIFadeGroup"}])


def hide_controller():
    states = [{"name": "ui_camera_hide_on", "length": 0.2, "loop": True},
              {"name": "ui_camera_hide_off", "length": 0.2, "loop": True}]
    transitions = [{"from": "ui_camera_hide_on", "to": "ui_camera_hide_off", "conditions": [{"parameter": "Display", "mode": "ifNot"}]},
                   {"from": "ui_camera_hide_off", "to": "ui_camera_hide_on", "conditions": [{"parameter": "Display"}]}]
    return {"parameters": [{"name": "Display", "type": "bool", "default": True}],
            "layers": [{"name": "Base Layer", "defaultState": "ui_camera_hide_on", "states": states, "transitions": transitions}]}


def arrow_controller():
    triggers = ["Off", "Slow", "Fast"]
    states = [{"name": f"ui_hide_and_seek_arrow_{t.lower()}", "length": 0.5, "loop": True} for t in triggers]
    transitions = [{"from": "any", "to": f"ui_hide_and_seek_arrow_{t.lower()}", "conditions": [{"parameter": t}]}
                   for t in triggers]
    return {"parameters": [{"name": t, "type": "trigger"} for t in triggers],
            "layers": [{"name": "Base Layer", "defaultState": "ui_hide_and_seek_arrow_off", "states": states,
                        "transitions": transitions}]}


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(data, indent=1, ensure_ascii=False) + "\n")


def main():
    out = ROOT / PACKAGE
    write(out / "package.json", {"dependencies": ["ui_animator", "ui_pet_info"], "downloadable": False})
    write(out / "UIMainMenu.template.json", main_menu())
    write(out / "UIMainMenuCursor.template.json", cursor())
    write(out / "ui_camera_hide.controller.json", hide_controller())
    write(out / "ui_hide_and_seek_arrow.controller.json", arrow_controller())
    write(out / "ui_main_menu_parts.texture.json", {"width": 256, "height": 256})
    for name in ["ui_hide_and_seek_icon_on", "ui_hide_and_seek_icon_off"]:
        write(out / f"{name}.texture.json", {"width": 128, "height": 128})
    for name in [f"ui_reward_disc_{c}" for c in range(CLASSES)] + [f"ui_reward_ticket_{t}" for t in range(TICKETS)] + \
            ["ui_call_whistle"]:
        write(out / f"{name}.sprite.json", {"width": 128, "height": 128, "texture": "ui_main_menu_parts"})


if __name__ == "__main__":
    main()
