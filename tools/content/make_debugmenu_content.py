#!/usr/bin/env python3
"""Writes the developer tools' scenes and places the hidden debug menu.

  content/packages/scene_debugcommand/   DebugCommand: the debug command screen (texts, cursor
                                         buttons, two input fields) and its resolution panel
  content/packages/scene_firstdebug/     FirstDebug: the developer start screen of a development build
                                         (save backup, restore and delete with their question,
                                         content override, frame rate, start)
  content/packages/scene_savedatamigrationsample/
                                         SaveDataMigrationSample: the transfer service's four
                                         requests on random data, one button each, and the status
  content/packages/scene_init/Init.scene.json and
  content/packages/scene_roomcommon/RoomCommon.scene.json
                                         get the root object "DebugMenu": the hidden debug menu,
                                         the on-screen log and the frame-rate meter, switched off
                                         outside a development build (the menu fires only with
                                         its patterns set)

Rerun after changing the layout:  python3 tools/content/make_debugmenu_content.py
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2] / "content" / "packages"
FULL = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def rect(pos=(0, 0), size=(400, 100)):
    return {"type": "RectTransform", "fields": {"anchoredPosition": list(pos), "sizeDelta": list(size)}}


def full_rect():
    return {"type": "RectTransform", "fields": dict(FULL)}


def node(name, components, children=None, active=True):
    n = {"name": name, "components": components, "children": children or []}
    if not active:
        n["active"] = False
    return n


def text(name, pos, size, value="", font=32):
    return node(name, [rect(pos, size), {"type": "Text", "fields": {"text": value, "fontSize": font}}])


def button(name, pos, size, label):
    return node(name, [rect(pos, size), {"type": "Image"}, {"type": "Button"}],
                [node("Text", [full_rect(), {"type": "Text", "fields": {"text": label, "fontSize": 32}}])])


def input_field(path, name, pos, size, placeholder=""):
    here = f"{path}/{name}"
    return node(name, [rect(pos, size), {"type": "Image"},
                       {"type": "InputField", "fields": {"textComponent": {"$ref": here + "/Text"},
                                                         "placeholder": {"$ref": here + "/Placeholder"}}}],
                [node("Text", [full_rect(), {"type": "Text", "fields": {"text": "", "fontSize": 32}}]),
                 node("Placeholder", [full_rect(), {"type": "Text", "fields": {"text": placeholder, "fontSize": 32}}])])


def canvas(name, children, order=0):
    return node(name, [full_rect(), {"type": "Canvas", "fields": {"sortingOrder": order}}], children)


def ref(path, component=None):
    r = {"$ref": path}
    if component:
        r["$component"] = component
    return r


def write(package, files):
    folder = ROOT / package
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "package.json").write_text(json.dumps({"dependencies": [], "downloadable": False}, indent=1) + "\n")
    for name, data in files.items():
        (folder / name).write_text(json.dumps(data, indent=1, ensure_ascii=False) + "\n")


# The hidden debug menu with the two tools it opens, as one root object of a scene; outside a
# development build it switches itself off (the meter would feed real-time rates to pet motion).
def debug_menu_object():
    return node("DebugMenu", [{"type": "DevelopmentBuildOnly"}, {"type": "DebugManager"}, {"type": "DebugLogManager"},
                              {"type": "fpsViewer"}])


def place_debug_menu(scene_file):
    data = json.loads(scene_file.read_text())
    data["objects"] = [o for o in data["objects"] if o.get("name") != "DebugMenu"] + [debug_menu_object()]
    scene_file.write_text(json.dumps(data, indent=1, ensure_ascii=False) + "\n")


RESOLUTION_STEPS = 5  # 100 %, 90 %, 80 %, 70 %, 60 %


def debug_command_scene():
    root = "DebugCommandCanvas"
    panel_path = f"{root}/ResolutionPanel"
    size_buttons = [button(f"Size{100 - 10 * i}", (-360 + 180 * i, 200), (160, 90), f"{100 - 10 * i}%")
                    for i in range(RESOLUTION_STEPS)]
    panel = node("ResolutionPanel", [rect((0, -350), (1000, 900))], size_buttons + [
        input_field(panel_path, "Width", (-220, 60), (360, 90), "width"),
        input_field(panel_path, "Height", (220, 60), (360, 90), "height"),
        text("Discription", (0, -200), (1000, 360), font=28),
        button("SetButton", (-220, -420), (360, 100), "Set"),
        button("BackButton", (220, -420), (360, 100), "Back"),
    ])
    panel["components"].append({"type": "DebutSetResolution", "fields": {
        "Buttons": [ref(f"{panel_path}/{b['name']}") for b in size_buttons],
        "Width": ref(f"{panel_path}/Width"), "Height": ref(f"{panel_path}/Height"),
        "Discription": ref(f"{panel_path}/Discription"),
        "SetButton": ref(f"{panel_path}/SetButton"), "BackButton": ref(f"{panel_path}/BackButton")}})
    cursor_buttons = [button(f"Cursor{i}", (-300 + 200 * i, 420), (180, 90), label)
                      for i, label in enumerate(["Up", "Down", "Left", "Right"])]
    command = node("Command", [rect((0, 500), (1000, 700))], [
        text("Text", (0, 250), (1000, 100), "Debug command", 44),
        text("CursorText", (0, 150), (1000, 80), ">"),
        text("PushIntervalLabel", (-300, 40), (360, 80), "push interval"),
        input_field(f"{root}/Command", "PushInterval", (200, 40), (420, 90)),
        text("VoiceRangeLabel", (-300, -70), (360, 80), "voice range"),
        input_field(f"{root}/Command", "VoiceRange", (200, -70), (420, 90)),
    ] + cursor_buttons)
    command["components"].append({"type": "DebugCommnad", "fields": {
        "text": ref(f"{root}/Command/Text"), "cursorText": ref(f"{root}/Command/CursorText"),
        "_pushInterval": ref(f"{root}/Command/PushInterval"), "_voiceRange": ref(f"{root}/Command/VoiceRange"),
        "cursorButtons": [ref(f"{root}/Command/{b['name']}") for b in cursor_buttons],
        "setResolution": ref(panel_path, "DebutSetResolution")}})
    player = node("SelectGamePlayer", [rect((0, 80), (1000, 100)),
                                       {"type": "DebugSelectGamePlayer", "fields": {
                                           "text": ref(f"{root}/SelectGamePlayer/Text"),
                                           "cursorText": ref(f"{root}/SelectGamePlayer/CursorText")}}],
                  [text("Text", (0, 0), (800, 80), "game player"), text("CursorText", (-450, 0), (80, 80), ">")])
    locator = node("SmallInteriorLocator", [rect((0, -20), (1000, 100)),
                                            {"type": "DebugSmallInteriorLocator", "fields": {
                                                "text": ref(f"{root}/SmallInteriorLocator/Text"),
                                                "cursorText": ref(f"{root}/SmallInteriorLocator/CursorText")}}],
                   [text("Text", (0, 0), (800, 80), "small interior locator"), text("CursorText", (-450, 0), (80, 80), ">")])
    return {"objects": [canvas(root, [command, player, locator, panel], order=100)]}


def first_debug_scene():
    root = "FirstDebugCanvas"
    p = root + "/"
    rows = [
        text("Title", (0, 880), (1000, 90), "Debug start", 44),
        text("BuildTime", (-250, 780), (500, 70)), text("Version", (250, 780), (500, 70)),
        button("StartButton", (0, 660), (600, 110), "Start"),
        button("DeleteButton", (-340, 520), (300, 100), "Delete save"),
        button("RestoreButton", (0, 520), (300, 100), "Restore save"),
        button("BackupButton", (340, 520), (300, 100), "Backup save"),
        node("LanguageDropdown", [rect((0, 400), (600, 90)), {"type": "Image"},
                                  {"type": "Dropdown", "fields": {"captionText": ref(p + "LanguageDropdown/Label")}}],
             [node("Label", [full_rect(), {"type": "Text", "fields": {"text": "", "fontSize": 32}}])]),
        text("AssetVersionLabel", (-300, 280), (360, 80), "content version"),
        input_field(root, "AssetVersionInput", (200, 280), (500, 90)),
        text("BuildNameLabel", (-300, 170), (360, 80), "build name"),
        input_field(root, "BuildNameInput", (200, 170), (500, 90)),
        button("CacheClearButton", (-250, 50), (440, 100), "Clear content cache"),
        node("SplitDLToggle", [rect((250, 50), (440, 100)), {"type": "Image"}, {"type": "Toggle"}],
             [node("Label", [full_rect(), {"type": "Text", "fields": {"text": "No split download", "fontSize": 32}}])]),
        input_field(root, "FpsInput", (-200, -70), (360, 90)),
        button("FpsButton", (200, -70), (360, 100), "Set FPS"),
        button("TimeChangeButton", (-340, -190), (300, 100), "Time"),
        button("StorageButton", (0, -190), (300, 100), "Storage"),
        button("BrokenSaveButton", (340, -190), (300, 100), "Broken save"),
        node("UpdateRequiredToggle", [rect((0, -310), (600, 90)), {"type": "Image"}, {"type": "Toggle"}],
             [node("Label", [full_rect(), {"type": "Text", "fields": {"text": "Update required", "fontSize": 32}}])]),
        node("ConfirmPanel", [rect((0, 0), (900, 500)), {"type": "Image"}], [
            text("Question", (0, 100), (840, 160)),
            button("YesButton", (-200, -120), (300, 110), "Yes"),
            button("NoButton", (200, -120), (300, 110), "No")]),
    ]
    fields = {
        "_buildTimeText": ref(p + "BuildTime"), "_versionText": ref(p + "Version"),
        "_startButton": ref(p + "StartButton"), "_deleteButton": ref(p + "DeleteButton"),
        "_restoreButton": ref(p + "RestoreButton"), "_backupButton": ref(p + "BackupButton"),
        "_languageDropdown": ref(p + "LanguageDropdown"),
        "_assetVersionInput": ref(p + "AssetVersionInput"), "_buildNameInput": ref(p + "BuildNameInput"),
        "_cacheClearButton": ref(p + "CacheClearButton"), "_splitDLToggle": ref(p + "SplitDLToggle"),
        "_fpsInput": ref(p + "FpsInput"), "_fpsButton": ref(p + "FpsButton"),
        "_timeChangeButton": ref(p + "TimeChangeButton"), "_timeChangeText": ref(p + "TimeChangeButton/Text"),
        "_storageButton": ref(p + "StorageButton"), "_storageText": ref(p + "StorageButton/Text"),
        "_brokenSaveButton": ref(p + "BrokenSaveButton"), "_brokenSaveText": ref(p + "BrokenSaveButton/Text"),
        "_updateRequiredToggle": ref(p + "UpdateRequiredToggle"),
        "_confirmPanel": ref(p + "ConfirmPanel"), "_confirmText": ref(p + "ConfirmPanel/Question"),
        "_confirmYesButton": ref(p + "ConfirmPanel/YesButton"), "_confirmNoButton": ref(p + "ConfirmPanel/NoButton"),
    }
    screen = canvas(root, rows, order=100)
    screen["components"].append({"type": "FirstDebugScript", "fields": fields})
    # Its own event system: it runs before the first scene, which brings the game's.
    return {"objects": [node("FirstDebugEventSystem", [{"type": "EventSystem"}]), screen]}


def transfer_sample_scene():
    root = "SampleCanvas"
    p = root + "/"
    names = ["Generate", "Upload", "Inquire", "Download", "Complete"]
    buttons = [button(f"{n}Button", (0, 700 - 150 * i), (600, 110), n) for i, n in enumerate(names)]
    screen = canvas(root, buttons + [text("StatusText", (0, -300), (1000, 500), font=32)], order=100)
    fields = {f"m_{n}Button": ref(f"{p}{n}Button") for n in names}
    fields["m_StatusText"] = ref(p + "StatusText")
    screen["components"].append({"type": "SaveDataMigrationSampleScene", "fields": fields})
    return {"objects": [screen]}


def main():
    write("scene_debugcommand", {"DebugCommand.scene.json": debug_command_scene()})
    write("scene_firstdebug", {"FirstDebug.scene.json": first_debug_scene()})
    write("scene_savedatamigrationsample", {"SaveDataMigrationSample.scene.json": transfer_sample_scene()})
    place_debug_menu(ROOT / "scene_init" / "Init.scene.json")
    place_debug_menu(ROOT / "scene_roomcommon" / "RoomCommon.scene.json")


if __name__ == "__main__":
    main()
