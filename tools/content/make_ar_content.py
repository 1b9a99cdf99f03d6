#!/usr/bin/env python3
"""Writes the AR mode of the sample content set.

  content/packages/scene_arscene/  the scene "ARScene": the AR session (plane objects made from
                                   ARPlane), the AR camera with the player's point and the capture
                                   camera, and the scene's AR components with ARSceneScript
  content/packages/ui_arscene/     ARAsset (the AR screen: radar, select panel, photo and video
                                   controls, save question, voice and trick controls, the furniture
                                   menu, sizes, blur and light sliders, back), Mt_ARBlur (the
                                   background blur material) and the screen's animator controllers

Rerun after changing a layout:  python3 tools/content/make_ar_content.py
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2] / "content" / "packages"
UI = "ui_arscene"
SCENE = "scene_arscene"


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


def rect(pos=(0, 0), size=(100, 100), full=False):
    if full:
        return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}
    return {"type": "RectTransform", "fields": {"anchoredPosition": list(pos), "sizeDelta": list(size)}}


def node(name, components, children=(), active=True):
    out = {"name": name, "components": components, "children": list(children)}
    if not active:
        out["active"] = False
    return out


def animator(controller, package=UI):
    return {"type": "Animator", "fields": {"controller": asset(controller, "controller", package)}}


def text(name, pos=(0, 0), size=(600, 80), font=34):
    return node(name, [rect(pos, size), {"type": "Text", "fields": {"fontSize": font}}])


def label(value):
    return node("Text", [rect(full=True), {"type": "Text", "fields": {"text": value, "fontSize": 34}}])


def button(name, pos, size=(240, 140), caption=None, children=(), active=True):
    kids = ([label(caption)] if caption is not None else []) + list(children)
    return node(name, [rect(pos, size), {"type": "Image"}, {"type": "Button"}, animator("ui_button", "ui_animator")], kids, active)


def window_group(name, pos, size, children):
    # Shown while the window animator's bool "In" is set.
    return node(name, [rect(pos, size), animator("ui_window", "ui_animator"),
                       {"type": "CanvasGroup", "fields": {"alpha": 0, "blocksRaycasts": False}}, {"type": "UIFadeGroup"}], children)


def slider(name, pos):
    return node(name, [rect(pos, (400, 60)), {"type": "Image"}, {"type": "Slider"}])


# ---- animator controllers

def bool_controller(parameters, states, transitions):
    return {"parameters": [{"name": p, "type": t} for p, t in parameters],
            "layers": [{"name": "Base Layer", "defaultState": states[0]["name"], "states": states, "transitions": transitions}]}


def state(name, length=1.0, loop=True):
    return {"name": name, "length": length, "loop": loop}


def when(source, target, parameter, mode=None):
    c = {"parameter": parameter}
    if mode:
        c["mode"] = mode
    return {"from": source, "to": target, "conditions": [c]}


CONTROLLERS = {
    # The radar: "On" while a floor point is offered, "Disabled" outside the radar state, when the
    # panel is hidden (the fade group's hidden state "Init").
    "ar_rader": bool_controller([("On", "bool"), ("Disabled", "bool")],
                                [state("Rader_Off"), state("Rader_On"), state("Init")],
                                [when("any", "Init", "Disabled"),
                                 when("Init", "Rader_Off", "Disabled", "ifNot"),
                                 when("Rader_Off", "Rader_On", "On"), when("Rader_On", "Rader_Off", "On", "ifNot")]),
    # The voice countdown: three seconds in "Countdown_In", then done until "In" is cleared.
    "ar_countdown": bool_controller([("In", "bool")],
                                    [state("Countdown_Idle"), state("Countdown_In", 3.0, False), state("Countdown_Done")],
                                    [when("Countdown_Idle", "Countdown_In", "In"),
                                     {"from": "Countdown_In", "to": "Countdown_Done", "exitTime": 1.0},
                                     when("Countdown_Done", "Countdown_Idle", "In", "ifNot")]),
    "ar_wave": bool_controller([("Active", "bool")], [state("Wave_Idle"), state("Wave_Active")],
                               [when("Wave_Idle", "Wave_Active", "Active"), when("Wave_Active", "Wave_Idle", "Active", "ifNot")]),
}


# ---- the AR screen

def ar_asset():
    rader = node("Rader", [rect((0, 0), (1080, 1920)), animator("ar_rader"),
                           {"type": "CanvasGroup", "fields": {"alpha": 1, "blocksRaycasts": True}}, {"type": "UIFadeGroup"}], [
        node("Reticle", [rect((0, 0), (200, 200)), {"type": "Image", "fields": {"raycastTarget": False}}]),
        button("RaderButton", (0, -700), (320, 160), "Place"),
        text("GoOut", (0, 700), (900, 100)),
        button("Force", (380, -700), (200, 120), "Here", active=False),
    ])
    photo = node("PhotoSet", [rect((0, 340), (300, 200))], [button("Shutter", (0, 0), (200, 200))])
    recording = node("RecordingSet", [rect((0, 340), (300, 200))], [
        button("Record", (0, 0), (200, 200)),
        node("RecordImage", [rect((0, 0), (80, 80)), {"type": "Image", "fields": {"raycastTarget": False}}]),
        node("Gauge", [rect((0, 0), (220, 220)), {"type": "Image", "fields": {"raycastTarget": False}}]),
    ])
    select = window_group("Select", (0, -760), (1080, 400), [
        button("Animal", (-420, 120), caption="Floor"),
        button("SelectPhoto", (-140, 120), caption="Photo"),
        button("SelectRecording", (-140, 120), caption="Video"),
        button("Look", (140, 120), caption="Look"),
        button("Item", (420, 120), caption="Furniture"),
        button("Action", (-140, -80), caption="Trick",
               children=[node("Count", [rect((90, 50), (80, 60))], [text("Text", (0, 0), (80, 60), 30)])]),
        button("Miss", (-140, -80), caption="Trick"),
        photo, recording,
    ])
    voice = node("Voice", [rect((420, -420), (200, 200))], [
        button("Mic", (0, 0), (160, 160), "Voice", active=False),
        node("MicGage", [rect((0, 0), (180, 180)), {"type": "Image", "fields": {"raycastTarget": False}}]),
        node("Wave", [rect((0, 200), (300, 100)), {"type": "Image", "fields": {"raycastTarget": False}}, animator("ar_wave")]),
        node("CountDown", [rect((0, 600), (300, 300)), animator("ar_countdown")], [text("Text", (0, 0), (300, 300), 120)]),
    ])
    question = window_group("SaveQuestion", (0, 0), (900, 600), [
        text("Description", (0, 150), (800, 120)),
        button("No", (-200, -180), (300, 110), children=[text("Text", (0, 0), (300, 110))]),
        button("Yes", (200, -180), (300, 110), children=[text("Text", (0, 0), (300, 110))]),
        button("YesAdvert", (200, -180), (300, 110), children=[text("Text", (0, 0), (300, 110))]),
    ])
    frame = node("RecordingFrame", [rect(full=True), {"type": "Canvas", "fields": {"sortingOrder": 50}},
                                    {"type": "RecordingUI", "fields": {"canvas": ref("RecordingFrame"),
                                                                       "frame": ref("RecordingFrame/Frame"),
                                                                       "recordingLogo": ref("RecordingFrame/Logo")}}], [
        node("Frame", [rect((0, 0), (1080, 1920)), {"type": "Image", "fields": {"raycastTarget": False}}]),
        node("Logo", [rect((380, 860), (240, 100)), {"type": "Image", "fields": {"raycastTarget": False}}]),
    ])
    menu_fields = {
        "_cursorPrefab": asset("UI_cursor_group", "template", "ui_cursor_group"),
        "_menuWindowPrefab": asset("UIMenuWindow", "template", "ui_item_menu"),
        "_iconPrefab": asset("UIInteriorIcon", "template", "ui_set_interior"),
    }
    menu = node("ItemMenu", [rect(full=True), {"type": "ARInteriorMenuController", "fields": menu_fields}])
    fields = {
        "rader.raderButton": ref("Rader/RaderButton"), "rader.raderAnim": ref("Rader"),
        "rader.raderButtonAnim": ref("Rader/RaderButton"), "rader.goOutText": [ref("Rader/GoOut")],
        "select.selectAnim": ref("Select"), "select.animalButton": ref("Select/Animal"),
        "select.photoButton": ref("Select/SelectPhoto"), "select.recordingButton": ref("Select/SelectRecording"),
        "select.lookButton": ref("Select/Look"),
        "photo.parent": ref("Select/PhotoSet"), "photo.photoButton": ref("Select/PhotoSet/Shutter"),
        "recording.parent": ref("Select/RecordingSet"), "recording.recordingButton": ref("Select/RecordingSet/Record"),
        "recording.recordingImage": ref("Select/RecordingSet/RecordImage"),
        "recording.recordingGageImage": ref("Select/RecordingSet/Gauge"),
        "popup.popupAnim": ref("SaveQuestion"), "popup.cancelButton": ref("SaveQuestion/No"),
        "popup.enterButton_normal": ref("SaveQuestion/Yes"), "popup.enterButton_cm": ref("SaveQuestion/YesAdvert"),
        "popup.description": ref("SaveQuestion/Description"),
        "popup.textYes": [ref("SaveQuestion/Yes/Text"), ref("SaveQuestion/YesAdvert/Text")],
        "popup.textNo": ref("SaveQuestion/No/Text"),
        "voice.micButton": ref("Voice/Mic"), "voice.micGage": ref("Voice/MicGage"), "voice.WaveAnim": ref("Voice/Wave"),
        "voice.CountDown": ref("Voice/CountDown"),
        "action.actionButton": ref("Select/Action"), "action.missButton": ref("Select/Miss"),
        "action.CountText": ref("Select/Action/Count/Text"), "action.CountParent": ref("Select/Action/Count"),
        "item.itemButton": ref("Select/Item"), "item.menuController": ref("ItemMenu"),
        "SizeDropdown": ref("Size"), "BackgrandBlur": ref("Blur"), "LightVolume": ref("Light"),
        "recordingUI": ref("RecordingFrame"), "backButton": ref("Back"),
        "dogMode": [ref("DogMark")], "catMode": [ref("CatMark")],
        "RecordingCanvas": ref("RecordingFrame"), "ARShadow": ref("ARShadow"), "ARInterior": ref("ARInterior"),
        "Loading": ref("Loading"), "DebugDogButon": ref("DogMark"), "ForceAnimalButton": ref("Rader/Force"),
    }
    return node("ARAsset", [rect(full=True), {"type": "Canvas", "fields": {"sortingOrder": 10}},
                            {"type": "SetupRenderTexture", "fields": {"targeImage": [ref("CameraImage")]}},
                            {"type": "ARAssetUI", "fields": fields}], [
        node("CameraImage", [rect(full=True), {"type": "RawImage", "fields": {"raycastTarget": False}}]),
        rader, select, voice,
        node("Size", [rect((-330, 860), (300, 90)), {"type": "Image"}, {"type": "Dropdown"}]),
        slider("Blur", (-300, 760)),
        slider("Light", (300, 760)),
        button("Back", (420, 860), (200, 120), "Back"),
        node("DogMark", [rect((0, 0), (10, 10))]),
        node("CatMark", [rect((0, 0), (10, 10))], active=False),
        frame,
        node("ARShadow", [], active=False),
        node("ARInterior", [{"type": "ARAnimalInterior"}], active=False),
        node("Loading", [rect((0, 300), (600, 100))], [text("Text", (0, 0), (600, 100))], active=False),
        question,
        menu,
    ])


# ---- the scene

def scene():
    camera_fields = {"nearClipPlane": 0.05}
    return {"objects": [
        node("AR Session", [{"type": "ARPlaneManager", "fields": {"planePrefab": asset("ARPlane", "template")}}]),
        {"name": "AR Camera", "tag": "MainCamera", "transform": {"position": [0, 0, 0], "euler": [30, 0, 0]},
         "components": [{"type": "Camera", "fields": camera_fields}, {"type": "AudioListener"},
                        {"type": "ARRaycastManager", "fields": {"arCamera": ref("AR Camera")}},
                        {"type": "CameraRenderBlur", "fields": {"_blurMax": 15}}],
         "children": [
             node("ARPlayer", []),
             {"name": "RecordingCamera", "components": [
                 {"type": "Camera", "fields": camera_fields},
                 {"type": "CRecordingCamera", "fields": {"recordingCamera": ref("AR Camera/RecordingCamera"),
                                                         "recordingAudio": ref("AR Camera", "AudioListener")}},
                 {"type": "RecordingController", "fields": {"recordingMaxTime": 15,
                                                            "recordingCamera": ref("AR Camera/RecordingCamera")}}],
              "children": []},
         ]},
        node("ARSystem", [
            {"type": "SetupRenderTexture", "fields": {"targetCamera": [ref("AR Camera")]}},
            {"type": "ARFloorManager", "fields": {"ARCamera": ref("AR Camera")}},
            {"type": "LightAdjustment"},
            {"type": "ARRecordingController", "fields": {
                "recorder": ref("AR Camera/RecordingCamera"), "raycastManager": ref("AR Camera"),
                "floorManager": ref("ARSystem"), "lightAdjustment": ref("ARSystem"), "ARPlayer": ref("AR Camera/ARPlayer"),
                "recordingCamera": ref("AR Camera/RecordingCamera"), "buttonAnimWaitTime": 0.5}},
            {"type": "ARSceneScript", "fields": {
                "parentRenderTexture": ref("ARSystem"), "_ARRecordingController": ref("ARSystem"),
                "_RecordingController": ref("AR Camera/RecordingCamera"), "_ARFloorManager": ref("ARSystem"),
                "_CameraRenderBlur": ref("AR Camera"), "_LightAdjustment": ref("ARSystem"),
                "_RecordingCamera": ref("AR Camera/RecordingCamera")}},
        ]),
    ]}


def plane():
    return node("ARPlane", [{"type": "ARFloorScript"}])


def write_json(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(data, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")


def main():
    ui = ROOT / UI
    write_json(ui / "ARAsset.template.json", ar_asset())
    write_json(ui / "Mt_ARBlur.material.json", {"shader": "Custom/ARBlur", "floats": {"_BlurSize": 0}})
    for name, controller in CONTROLLERS.items():
        write_json(ui / f"{name}.controller.json", controller)
    write_json(ui / "package.json", {"dependencies": ["ui_animator", "ui_item_menu", "ui_cursor_group", "ui_set_interior"],
                                     "downloadable": False})
    sc = ROOT / SCENE
    write_json(sc / "ARScene.scene.json", scene())
    write_json(sc / "ARPlane.template.json", plane())
    write_json(sc / "package.json", {"dependencies": [], "downloadable": False})


if __name__ == "__main__":
    main()
