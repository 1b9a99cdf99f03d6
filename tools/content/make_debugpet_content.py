#!/usr/bin/env python3
"""Writes the developer content of the pet and voice tools (built in, never downloaded).

  content/packages/scene_filterdebug/  the filter debug scene "FilterDebug": camera, the pet's spawn
                                   point, the test background (three pictures cycled by its
                                   ARBackScript), the camera's CameraScreenShot, every control of the scene's main
                                   component (camera, rooms, breed, colour, tail, accessories, pause,
                                   back) and the action panel
  content/packages/debug_rooms/    the rooms of the developer scenes: "Room01A" .. "Room04C" (the
                                   filter debug scene's room list, loaded over it: no camera) and
                                   "room01D" .. "room04D" (the pet viewer's, replacing its scene:
                                   with a camera), copies of the noon theme scenes with their
                                   layouts' pattern materials
  content/packages/debug_materialcolor_ui/  DebugMaterialColorUI (the material-colour tool)
  content/packages/scene_animalviewer/  the pet viewer scene "AnimalViewer": camera, the viewer with
                                   its menu text and keys, the voice clip holder
  content/packages/<cat|dog>/<breed>_dif0000/  the coat of colour 0 of every breed (the sample
                                   coats start at 1), the colour the developer scenes start a breed with

  content/packages/scene_voicerecognitiontest/  the voice test scene "VoiceRecognitionTest": its
                                   camera, the in-room wipe, the start buttons (the voice-trick mode
                                   "Training" and the recognition panel "Matching", the latter on a
                                   canvas over the trick screens so that commands can be tried on
                                   the pet while the mode runs), the recognition panel (mic button,
                                   gauge, wave, count-down, return), the voice debugger panel and
                                   the self-removing holder of the voice tuning panels

Rerun after changing a layout:  python3 tools/content/make_debugpet_content.py
"""
import json
import pathlib
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from make_menu_content import ROOT, STRETCH, asset, button, label, node, rect, ref, write  # noqa: E402


def canvas(name, order, children, active=True):
    return node(name, [rect(size=(0, 0), anchor=STRETCH), {"type": "Canvas", "fields": {"sortingOrder": order}}],
                children, active)


def embedded(package, template):
    """A template of another package written into a scene (the scene package depends on it)."""
    return json.loads((ROOT / package / f"{template}.template.json").read_text())


def titled(name, pos, size, text):
    """A button whose label reads `text`."""
    b = button(name, pos, size)
    b["children"][0]["components"][1]["fields"]["text"] = text
    return b


def camera(position, euler):
    return {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": list(position), "euler": list(euler)},
            "components": [{"type": "Camera", "fields": {"nearClipPlane": 0.05}}, {"type": "AudioListener"}],
            "children": []}


# ---- the voice test scene

VOICE = "VoiceRecognitionTest"
VOICE_UI = "VoiceTestCanvas"


def matching_panel():
    mic = titled("Mic", (0, -600), (300, 300), "Mic")
    return node("MatchingPanel", [rect(size=(0, 0), anchor=STRETCH)], [
        mic,
        node("MicGauge", [rect((0, -600), (320, 320)), {"type": "Image", "fields": {"fillAmount": 0.0, "raycastTarget": False}}]),
        node("Wave", [rect((0, -300), (600, 120)), {"type": "Image", "fields": {"raycastTarget": False}},
                      {"type": "Animator", "fields": {"controller": asset("voice_wave", "controller", "voice_recognition")}}],
             active=False),
        node("CountDown", [rect((0, 200), (400, 400)),
                           {"type": "Animator", "fields": {"controller": asset("voice_countdown", "controller", "voice_recognition")}},
                           {"type": "Text", "fields": {"fontSize": 120, "text": "3 2 1", "raycastTarget": False}}], active=False),
        titled("Return", (-450, -880), (140, 100), "Return"),
    ], active=False)


def voice_debugger():
    fields = {"m_LogBox": ref(f"{VOICE_UI}/Over/VoiceDebugger/Log", "Text"),
              "m_ResultLogBox": ref(f"{VOICE_UI}/Over/VoiceDebugger/Result", "Text"),
              "m_StateTextBox": ref(f"{VOICE_UI}/Over/VoiceDebugger/State", "Text"),
              "m_RangeText": ref(f"{VOICE_UI}/Over/VoiceDebugger/Range", "Text"),
              "m_PlusRangeButton": ref(f"{VOICE_UI}/Over/VoiceDebugger/RangePlus", "Button"),
              "m_MinusRangeButton": ref(f"{VOICE_UI}/Over/VoiceDebugger/RangeMinus", "Button")}
    text = lambda name, y: node(name, [rect((-300, y), (400, 40)), {"type": "Text", "fields": {"fontSize": 24, "raycastTarget": False}}])  # noqa: E731
    return node("VoiceDebugger", [rect((0, 0), (1080, 1920)), {"type": "CVoiceDebugger", "fields": fields}], [
        text("Log", 900), text("State", 860), text("Result", 820), text("Range", 780),
        titled("RangeMinus", (-60, 780), (80, 60), "-"), titled("RangePlus", (40, 780), (80, 60), "+")])


def voice_scene():
    test = {"_training": asset("VoiceTraining", "template", "voice_recognition"),
            "_buttonCanvas": ref(f"{VOICE_UI}/Buttons"),
            "_matchingCanvas": ref(f"{VOICE_UI}/Over/MatchingPanel"),
            "_matchingUI.micButton": ref(f"{VOICE_UI}/Over/MatchingPanel/Mic", "Button"),
            "_matchingUI.micGage": ref(f"{VOICE_UI}/Over/MatchingPanel/MicGauge", "Image"),
            "_matchingUI.WaveAnim": ref(f"{VOICE_UI}/Over/MatchingPanel/Wave", "Animator"),
            "_matchingUI.CountDown": ref(f"{VOICE_UI}/Over/MatchingPanel/CountDown", "Animator"),
            "_matchingReturn": ref(f"{VOICE_UI}/Over/MatchingPanel/Return", "Button"),
            "_recordingButton": ref(f"{VOICE_UI}/Buttons/Training", "Button"),
            "_matchingButton": ref(f"{VOICE_UI}/Over/Matching", "Button")}
    tuning = node("DebugVoiceRecognitionObjects", [{"type": "DebugVoiceRecognitionObjects",
                                                    "fields": {"_adjuster": ref("DebugVoiceRecognitionObjects/VoiceRecognitionAdjust"),
                                                               "_confirmer": ref("DebugVoiceRecognitionObjects/VoiceRecognitionCompConfirm")}}],
                  [node("VoiceRecognitionAdjust", []), node("VoiceRecognitionCompConfirm", [])])
    ui = node(VOICE_UI, [], [
        canvas("Buttons", 10, [titled("Training", (0, 0), (600, 140), "Voice tricks")]),
        canvas("Over", 30, [titled("Matching", (300, -880), (400, 100), "Recognition"), matching_panel(), voice_debugger()]),
    ])
    return {"objects": [
        camera((0, 0.6, 1.6), (15, 180, 0)),
        node(VOICE, [{"type": "VoiceRecognitionTest", "fields": test}]),
        embedded("ui_short_loading", "UIShortLoading"),
        ui,
        tuning,
    ]}


# ---- a grid of controls (the headless screen presses a control at its centre: none may overlap)

class Grid:
    """Hands out non-overlapping cells, left to right, top to bottom, from the screen's top."""

    def __init__(self, top=900, columns=6, width=170, height=72):
        self.top, self.columns, self.width, self.height, self.n = top, columns, width, height, 0

    def cell(self):
        col, row = self.n % self.columns, self.n // self.columns
        self.n += 1
        return (-(self.columns - 1) * self.width / 2 + col * self.width, self.top - row * self.height)

    def row(self):
        while self.n % self.columns:
            self.n += 1


def text_at(name, pos, text=""):
    fields = {"fontSize": 22, "raycastTarget": False}
    if text:
        fields["text"] = text
    return node(name, [rect(pos, (160, 60)), {"type": "Text", "fields": fields}])


def hold_button(name, pos, text):
    b = titled(name, pos, (160, 60), text)
    b["components"][2] = {"type": "LongTapButton"}
    return b


# ---- the filter debug scene

FILTER = "FilterDebug"
BACK_IMAGES = ["ar_back_0", "ar_back_1", "ar_back_2"]
FUI = "FilterDebugCanvas/All"
AXES = "XYZ"
SLOTS = ["Back", "Neck", "Glass", "Head", "Skirt", "Dress"]


def filter_controls(grid):
    """The controls under FilterDebugCanvas/All, and the main component's fields that reach them."""
    children, fields = [], {}

    def add(kind, name, text="", group=None):
        pos = grid.cell()
        made = {"button": lambda: titled(name, pos, (160, 60), text), "hold": lambda: hold_button(name, pos, text),
                "text": lambda: text_at(name, pos, text)}[kind]()
        (group if group is not None else children).append(made)
        return made

    def at(path, component):
        return ref(f"{FUI}/{path}", component)

    # The camera: mode, then the free and the orbit groups.
    add("button", "CameraMode", "Camera")
    add("text", "CameraModeText", "")
    fields["CameraUI.modeButton"] = at("CameraMode", "Button")
    fields["CameraUI.modeText"] = at("CameraModeText", "Text")
    grid.row()
    free, orbit = [], []
    for kind, key in (("Move", "move"), ("Rotate", "rotate")):
        for sign, word in (("+", "Plus"), ("-", "Minus")):
            names = [f"{kind}{a}{word}" for a in AXES]
            for a, name in zip(AXES, names):
                add("hold", name, f"{kind} {a}{sign}", group=free)
            fields[f"CameraUI.{key}{word}"] = [at(f"FreeCamera/{n}", "LongTapButton") for n in names]
    grid.row()
    for part, label_, hold in (("High", "Height", False), ("Angle", "Angle", True), ("Raw", "Yaw", True), ("Range", "Distance", False)):
        for sign, word in (("+", "Plus"), ("-", "Minus")):
            add("hold" if hold else "button", f"{part}{word}", f"{label_}{sign}", group=orbit)
            key = part[0].lower() + part[1:]
            fields[f"CameraUI.{key}{word}"] = at(f"OrbitCamera/{part}{word}", "LongTapButton" if hold else "Button")
        add("text", f"{part}Text", "", group=orbit)
        fields[f"CameraUI.{part[0].lower() + part[1:]}Text"] = at(f"OrbitCamera/{part}Text", "Text")
    children.append(node("FreeCamera", [rect(size=(0, 0), anchor=STRETCH)], free))
    children.append(node("OrbitCamera", [rect(size=(0, 0), anchor=STRETCH)], orbit))
    fields["CameraUI.freeButtons"] = ref(f"{FUI}/FreeCamera")
    fields["CameraUI.animalButtons"] = ref(f"{FUI}/OrbitCamera")
    grid.row()

    # Rooms.
    for name, text, key in (("RoomPrevious", "Room<", "previousButton"), ("RoomNext", "Room>", "nextButton"),
                            ("RoomEnter", "Enter room", "enterButton"), ("Background", "Background", "backgroundButton")):
        add("button", name, text)
        fields[f"RoomChangeUI.{key}"] = at(name, "Button")
    for name, key in (("RoomCursor", "cursorText"), ("RoomLoaded", "loadedText")):
        add("text", name)
        fields[f"RoomChangeUI.{key}"] = at(name, "Text")
    grid.row()

    # The pet.
    for name, text, key in (("TypePrevious", "Breed<", "typePrevious"), ("TypeNext", "Breed>", "typeNext"),
                            ("ColorPrevious", "Colour<", "colorPrevious"), ("ColorNext", "Colour>", "colorNext"),
                            ("Tail", "Tail", "tailButton"), ("ChangeAnimal", "Change pet", "changeButton")):
        add("button", name, text)
        fields[f"AnimalChangeUI.{key}"] = at(name, "Button")
    for name, key in (("TypeText", "typeText"), ("ColorText", "colorText"), ("TailText", "tailText")):
        add("text", name)
        fields[f"AnimalChangeUI.{key}"] = at(name, "Text")
    grid.row()

    # Accessories: the step, then one row per slot.
    add("button", "StepPlus", "Step+")
    add("button", "StepMinus", "Step-")
    add("text", "StepText")
    fields["addValuePlus"], fields["addValueMinus"] = at("StepPlus", "Button"), at("StepMinus", "Button")
    fields["addValueText"] = at("StepText", "Text")
    grid.row()
    for key in ("dressAddButtons", "dressSubButtons", "dressApplyButtons", "dressTexts"):
        fields[key] = []
    for slot in SLOTS:
        add("button", f"{slot}Plus", f"{slot}+")
        add("button", f"{slot}Minus", f"{slot}-")
        add("button", f"{slot}Apply", f"Try {slot}")
        add("text", f"{slot}Text")
        fields["dressAddButtons"].append(at(f"{slot}Plus", "Button"))
        fields["dressSubButtons"].append(at(f"{slot}Minus", "Button"))
        fields["dressApplyButtons"].append(at(f"{slot}Apply", "Button"))
        fields["dressTexts"].append(at(f"{slot}Text", "Text"))
        grid.row()

    for name, text, key in (("Clear", "Clear", "clearButton"), ("Pause", "Pause", "pauseButton"),
                            ("Back", "Back", "backButton"), ("ScreenShot", "Screenshot", "screenShotButton")):
        add("button", name, text)
        fields[key] = at(name, "Button")
    add("text", "PauseText")
    fields["pauseText"] = at("PauseText", "Text")
    grid.row()
    return children, fields


def action_panel(grid):
    children = []
    for name, text in (("Action", "Do action"), ("ActionPrevious", "Action<"), ("ActionNext", "Action>"),
                       ("Call", "Call"), ("Reset", "Reset mind")):
        children.append(titled(name, grid.cell(), (160, 60), text))
    children.append(text_at("ActionText", grid.cell()))
    a = lambda name, c: ref(f"{FUI}/{name}", c)  # noqa: E731
    fields = {"filterDebugScript": ref(FILTER, "FilterDebugScript"), "actionButton": a("Action", "Button"),
              "previousButton": a("ActionPrevious", "Button"), "nextButton": a("ActionNext", "Button"),
              "callButton": a("Call", "Button"), "resetButton": a("Reset", "Button"), "actionText": a("ActionText", "Text")}
    return children, fields


def filter_scene():
    grid = Grid()
    controls, fields = filter_controls(grid)
    actions, action_fields = action_panel(grid)
    fields.update({"CameraHigh": 0.15, "CameraAngle": 15.0, "CameraRaw": 0.0, "CameraRange": 1.6,
                   "spawn": ref("Spawn"), "arBack": ref("ARBack"), "arBackScript": ref("ARBack", "ARBackScript"),
                   "screenShot": ref("Main Camera", "CameraScreenShot"),
                   "hideAllButton": ref("FilterDebugCanvas/HideAll", "Button"), "allUI": ref(FUI)})
    hide = titled("HideAll", (460, -900), (140, 70), "Hide")
    ui = node("FilterDebugCanvas", [rect(size=(0, 0), anchor=STRETCH), {"type": "Canvas", "fields": {"sortingOrder": 10}}],
              [node("All", [rect(size=(0, 0), anchor=STRETCH)], controls + actions), hide])
    # The test background: a picture under the controls, cycled by the background button.
    cycle = {"type": "ARBackScript", "fields": {"backGraundImage": ref("ARBack/BackImage", "Image"),
                                                "backImage": [asset(name, "sprite") for name in BACK_IMAGES]}}
    back = canvas("ARBack", 0, [node("BackImage", [rect(size=(0, 0), anchor=STRETCH), {"type": "Image"}])], active=False)
    back["components"].append(cycle)
    shot_camera = camera((0, 0.6, -1.6), (15, 0, 0))
    shot_camera["components"].append({"type": "CameraScreenShot"})
    return {"objects": [
        shot_camera,
        {"name": "Spawn", "transform": {"position": [0, 0, 0], "euler": [0, 180, 0]}, "components": [], "children": []},
        back,
        node(FILTER, [{"type": "FilterDebugScript", "fields": fields},
                      {"type": "FilterDebugActionScript", "fields": action_fields}]),
        ui,
    ]}


# ---- the developer rooms

ROOMS = "debug_rooms"
GRADES = "ABC"


def room_copy(layout, grade, with_camera):
    """The noon scene of the theme, its pattern materials taken from this package."""
    theme = f"room0{layout}{grade}_noon"
    text = (ROOT / f"scene_{theme.lower()}" / f"{theme}.scene.json").read_text()
    data = json.loads(text.replace(f'"room0{layout}_patterns"', f'"{ROOMS}"'))
    if not with_camera:
        data["objects"] = [o for o in data["objects"] if o.get("name") != "Main Camera"]
    return data


def write_rooms():
    out = ROOT / ROOMS
    write(out / "package.json", {"dependencies": [], "downloadable": False})
    for layout in range(1, 5):
        for f in sorted((ROOT / f"room0{layout}_patterns").glob("*.material.json")):
            (out / f.name).write_text(f.read_text())
        for grade in GRADES:
            write(out / f"Room0{layout}{grade}.scene.json", room_copy(layout, grade, False))
        viewer_room = room_copy(layout, "A", True)
        for o in viewer_room["objects"]:
            if o.get("name") == "Main Camera":
                o.update({"tag": "MainCamera", "transform": {"position": [0, 0.8, -2.0], "euler": [12, 0, 0]},
                          "components": [{"type": "Camera", "fields": {"nearClipPlane": 0.05}}, {"type": "AudioListener"}]})
        write(out / f"room0{layout}D.scene.json", viewer_room)


# ---- the material-colour tool

def material_color_ui():
    grid = Grid(top=300, columns=4)
    root = "DebugMaterialColorUI"
    children = [node("Swatch", [rect(grid.cell(), (160, 60)), {"type": "Image"}]), text_at("Values", grid.cell()),
                titled("Apply", grid.cell(), (160, 60), "Apply"), titled("Clear", grid.cell(), (160, 60), "Clear")]
    adds, subs = [], []
    for channel in ("Red", "Green", "Blue", "All"):
        children.append(hold_button(f"{channel}Plus", grid.cell(), f"{channel}+"))
        children.append(hold_button(f"{channel}Minus", grid.cell(), f"{channel}-"))
        adds.append(ref(f"{channel}Plus", "LongTapButton"))
        subs.append(ref(f"{channel}Minus", "LongTapButton"))
    fields = {"MaterialColorImage": ref("Swatch", "Image"), "MaterialColorText": ref("Values", "Text"),
              "MaterialColorEnterButton": ref("Apply", "Button"), "MaterialColorClearButton": ref("Clear", "Button"),
              "MaterialColorAddButton": adds, "MaterialColorSubButton": subs}
    return node(root, [rect(size=(0, 0), anchor=STRETCH), {"type": "Canvas", "fields": {"sortingOrder": 40}},
                       {"type": "AnimalMaterialColorUI", "fields": fields}], children)


# ---- the pet viewer scene

VIEWER = "AnimalViewer"


def viewer_scene():
    fields = {"_menuText": ref(f"{VIEWER}/AnimalViewerCanvas/Menu", "Text"), "_lookCam": False,
              "_cs": asset("BlendTextureComputeShader", "computeshader", "blend_texture_compute_shader"),
              "_turnVal": 30.0, "_moveVal": 1.0, "_mouseMoveVal": 0.5, "_scrollMoveVal": 1.0}
    menu = node("Menu", [rect((0, 300), (1000, 900)), {"type": "Text", "fields": {"fontSize": 26, "raycastTarget": False}}])
    return {"objects": [
        camera((0, 0.8, -2.0), (12, 0, 0)),
        node(VIEWER, [{"type": "AnimalViewer", "fields": fields}, {"type": "AnimalViewerKeys", "fields": {"_viewer": ref(VIEWER, "AnimalViewer")}},
                      {"type": "AnimalVoiceTest"}],
             [node("AnimalViewerCanvas", [rect(size=(0, 0), anchor=STRETCH), {"type": "Canvas", "fields": {"sortingOrder": 10}}], [menu])]),
    ]}


# The texture prefixes of the fourteen breeds (dogs 0..5, cats 6..13), as the pet loaders name coats.
COAT_PREFIXES = [("dog", "Shiba_"), ("dog", "Chihuahua_"), ("dog", "Toypoodle_"), ("dog", "Labrador_"), ("dog", "Bulldog_"),
                 ("dog", "Shepherd_"), ("cat", "Mike_"), ("cat", "Scottishfold_"), ("cat", "Americanshorthair_"),
                 ("cat", "Bengal_"), ("cat", "Abyssinian_"), ("cat", "RussianBlue_"), ("cat", "BritishShorthair_"),
                 ("cat", "ExoticShorthair_")]


def write_first_coats():
    for animal, prefix in COAT_PREFIXES:
        name = f"{prefix}Dif0000"
        out = ROOT / animal / name.lower()
        write(out / "package.json", {"dependencies": [], "downloadable": False})
        write(out / f"{name}.texture.json", {"width": 256, "height": 256})


def main():
    write_first_coats()
    write((ROOT / "scene_filterdebug") / "package.json", {"dependencies": [], "downloadable": False})
    write(ROOT / "scene_filterdebug" / f"{FILTER}.scene.json", filter_scene())
    for name in BACK_IMAGES:
        write(ROOT / "scene_filterdebug" / f"{name}.texture.json", {"width": 1280, "height": 720})
        write(ROOT / "scene_filterdebug" / f"{name}.sprite.json", {"width": 1280, "height": 720, "texture": name})
    write_rooms()
    write(ROOT / "debug_materialcolor_ui" / "package.json", {"dependencies": [], "downloadable": False})
    write(ROOT / "debug_materialcolor_ui" / "DebugMaterialColorUI.template.json", material_color_ui())
    write(ROOT / "scene_animalviewer" / "package.json", {"dependencies": ["blend_texture_compute_shader"], "downloadable": False})
    write(ROOT / "scene_animalviewer" / f"{VIEWER}.scene.json", viewer_scene())
    out = ROOT / "scene_voicerecognitiontest"
    write(out / "package.json", {"dependencies": ["voice_recognition", "ui_short_loading"], "downloadable": False})
    write(out / f"{VOICE}.scene.json", voice_scene())


if __name__ == "__main__":
    main()
