#!/usr/bin/env python3
"""Writes the voice content of the sample content set.

  content/packages/voice_recognition/   VoiceRecognitionStatic (the resident voice object: the analyser,
                                        the recorder and its audio source), VoiceCallName (name calling:
                                        the mode with its reaction table, the five screens, the pet card,
                                        the camera input area, the wave indicator and the success effect),
                                        VoiceTraining (the voice-trick mode: the trick list with one
                                        icon sprite per trick-table row offered, the record, voice
                                        preview and action preview screens), its icon
                                        UITrainingActionIcon,
                                        the count-down animator "voice_countdown" (holds "Countdown_In"
                                        for three seconds while the bool "In" is set) and the wave
                                        animator "voice_wave" (bool "Active")

Rerun after changing the layout:
  python3 tools/content/make_voice_content.py
"""
import pathlib
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from make_menu_content import ROOT, STRETCH, asset, button, common_item_window, label, node, rect, ref, write  # noqa: E402
from make_stencil_content import camera_parameter, prefixed  # noqa: E402

PACKAGE = "voice_recognition"

# ActionType of the name-called pet's actions.
SNEEZE, TILT, STRETCH_, TOUCH, SMELL, SHAKE, YAWN_SIT, SCRATCH_SIT, LICKBODY_SIT, LICKHAND_SIT, GROOMING, \
    SCRATCH_SIDE, LICKBODY_SIDE, LICKHAND_SIDE, YAWN_DOWN, LICKHAND_DOWN, SLEEP = range(17)


def countdown_controller():
    states = [{"name": "Countdown_Idle", "length": 1.0, "loop": True}, {"name": "Countdown_In", "length": 3.0},
              {"name": "Countdown_End", "length": 1.0, "loop": True}]
    transitions = [
        {"from": "Countdown_Idle", "to": "Countdown_In", "conditions": [{"parameter": "In"}]},
        {"from": "Countdown_In", "to": "Countdown_End", "exitTime": 1.0},
        {"from": "Countdown_End", "to": "Countdown_Idle", "conditions": [{"parameter": "In", "mode": "ifNot"}]}]
    return {"parameters": [{"name": "In", "type": "bool", "default": False}],
            "layers": [{"name": "Base Layer", "defaultState": "Countdown_Idle", "states": states, "transitions": transitions}]}


def wave_controller():
    states = [{"name": "Wave_Idle", "length": 1.0, "loop": True}, {"name": "Wave_Active", "length": 0.5, "loop": True}]
    transitions = [
        {"from": "Wave_Idle", "to": "Wave_Active", "conditions": [{"parameter": "Active"}]},
        {"from": "Wave_Active", "to": "Wave_Idle", "conditions": [{"parameter": "Active", "mode": "ifNot"}]}]
    return {"parameters": [{"name": "Active", "type": "bool", "default": False}],
            "layers": [{"name": "Base Layer", "defaultState": "Wave_Idle", "states": states, "transitions": transitions}]}


def resident():
    return node("VoiceRecognitionStatic", [{"type": "AudioSource"}, {"type": "CVoiceAnalizer"}, {"type": "CVoiceInputManager"}])


def parameter():
    """The reaction table by the pet's level: more answers, quicker steps and more actions as it grows."""
    cmd = lambda action, param=1.0: {"_action": action, "_param": param}  # noqa: E731
    return {
        "_actions": [
            {"_friendLevel": 0, "_command": [cmd(TILT), cmd(SNEEZE), cmd(YAWN_DOWN)]},
            {"_friendLevel": 5, "_command": [cmd(STRETCH_), cmd(SHAKE), cmd(YAWN_SIT), cmd(LICKHAND_DOWN, 3.0)]},
            {"_friendLevel": 10, "_command": [cmd(TOUCH, 2.0), cmd(SMELL), cmd(SCRATCH_SIT), cmd(LICKBODY_SIT, 3.0)]},
            {"_friendLevel": 20, "_command": [cmd(GROOMING), cmd(SCRATCH_SIDE), cmd(LICKHAND_SIT, 3.0),
                                              cmd(LICKBODY_SIDE, 3.0), cmd(LICKHAND_SIDE, 3.0), cmd(SLEEP, 4.0)]},
        ],
        "_moves": [{"_friendLevel": 0, "_moveSpeed": 0.35}, {"_friendLevel": 10, "_moveSpeed": 0.5},
                   {"_friendLevel": 20, "_moveSpeed": 0.7}],
        "_rates": [
            {"_friendLevel": 0, "_action": 0.3, "_approach": 0.3, "_leave": 0.2, "_coo": 0.3},
            {"_friendLevel": 5, "_action": 0.4, "_approach": 0.45, "_leave": 0.15, "_coo": 0.4},
            {"_friendLevel": 10, "_action": 0.5, "_approach": 0.6, "_leave": 0.1, "_coo": 0.5},
            {"_friendLevel": 20, "_action": 0.6, "_approach": 0.7, "_leave": 0.05, "_coo": 0.6},
        ],
    }


def countdown(name="CountDown"):
    return node(name, [rect((0, 200), (400, 400)), {"type": "Animator", "fields": {"controller": asset("voice_countdown", "controller")}},
                       {"type": "Text", "fields": {"fontSize": 120, "text": "3 2 1"}}], active=False)


def gauge(name="Gauge", pos=(0, -700)):
    return node(name, [rect(pos, (300, 300)), {"type": "Image", "fields": {"fillAmount": 0.0, "raycastTarget": False}}])


def screen(name, component, fields, children):
    return node(name, [rect(size=(0, 0), anchor=STRETCH), {"type": component, "fields": fields}], children)


def top_screen():
    fields = {"_returnButton": ref("TopMenu/Back"), "_callButton": ref("TopMenu/Call"),
              "_callButtonText": ref("TopMenu/Call/Text"), "_registerButton": ref("TopMenu/Register"),
              "_registerButtonText": ref("TopMenu/Register/Text")}
    return screen("TopMenu", "UIVoiceCallNameTop", fields, [
        button("Call", (0, -500), (700, 140)), button("Register", (0, -700), (700, 140)),
        button("Back", (-450, -880), (140, 100))])


def call_screen():
    fields = {"_returnButton": ref("CallScreen/Back"), "_startButton": ref("CallScreen/Start"),
              "_buttonGauge": ref("CallScreen/Start/Gauge", "Image"), "_countDownObject": ref("CallScreen/CountDown")}
    start = button("Start", (0, -700), (300, 300), with_label=False)
    start["children"].append(gauge(pos=(0, 0)))
    return screen("CallScreen", "UIVoiceCallNameCall", fields, [countdown(), start, button("Back", (-450, -880), (140, 100))])


def register_screen():
    fields = {"_returnButton": ref("RegisterScreen/Back"), "_recordButton": ref("RegisterScreen/Record"),
              "_recordButtonText": ref("RegisterScreen/Record/Text"), "_previewButton": ref("RegisterScreen/Preview"),
              "_previewButtonText": ref("RegisterScreen/Preview/Text")}
    return screen("RegisterScreen", "UIVoiceCallNameRegister", fields, [
        button("Record", (0, -500), (700, 140)), button("Preview", (0, -700), (700, 140)),
        button("Back", (-450, -880), (140, 100))])


def record_screen():
    fields = {"_returnButton": ref("RecordScreen/Back"), "_startRecordingButton": ref("RecordScreen/StartRecording"),
              "_voiceNoiseAdjuster": ref("RecordScreen/NoiseSlider", "VoiceNoiseAdjuster"),
              "_stopRecordingButton": ref("RecordScreen/StopRecording"),
              "_buttonPlayImage": ref("RecordScreen/StartRecording/PlayImage"),
              "_buttonGauge": ref("RecordScreen/Gauge", "Image"), "_countDownObject": ref("RecordScreen/CountDown"),
              "_voicePreviewButton": ref("RecordScreen/VoicePreview")}
    start = button("StartRecording", (0, -700), (300, 300), with_label=False)
    start["children"].append(node("PlayImage", [rect(size=(120, 120)), {"type": "Image", "fields": {"raycastTarget": False}}]))
    slider = node("NoiseSlider", [rect((0, -420), (700, 60)), {"type": "Image"}, {"type": "Slider"},
                                  {"type": "VoiceNoiseAdjuster", "fields": {"_adjustSlider": ref("RecordScreen/NoiseSlider", "Slider")}}])
    return screen("RecordScreen", "UIVoiceCallNameRecord", fields, [
        countdown(), gauge(), start, button("StopRecording", (0, -700), (300, 300), with_label=False), slider,
        button("VoicePreview", (300, -880), (400, 100)), button("Back", (-450, -880), (140, 100))])


def preview_screen():
    fields = {"_returnButton": ref("PreviewScreen/Back"), "_playButton": ref("PreviewScreen/Play")}
    return screen("PreviewScreen", "UIVoiceCallNamePreview", fields, [
        button("Play", (0, -700), (300, 300), with_label=False), button("Back", (-450, -880), (140, 100))])


def succeed_particle():
    return node("ef_callname_succeed", [{"type": "ParticleSystem", "fields": {"duration": 1.0, "startLifetime": 0.8,
                                                                             "playOnAwake": False}}])


def call_name():
    fields = {
        "_parameter": parameter(),
        "_succeedParticle": asset("ef_callname_succeed", "template"),
        "_topMenu": ref("TopMenu"), "_callMenu": ref("CallScreen"), "_registerMenu": ref("RegisterScreen"),
        "_voiceRecord": ref("RecordScreen"), "_voicePreview": ref("PreviewScreen"),
        "_petinfoPrefab": asset("UIPetInfo", "template", "ui_item_menu"),
        "_petinfoRoot": ref("PetInfoRoot"),
        "_relativePosition": [0.0, 0.35, 1.4], "_relativeRotation": [12.0, 180.0, 0.0],
        "_inputRange": ref("InputRange"),
    }
    wave = node("Wave", [rect((0, -300), (600, 120)), {"type": "Image", "fields": {"raycastTarget": False}},
                         {"type": "Animator", "fields": {"controller": asset("voice_wave", "controller")}}], active=False)
    return node("VoiceCallName", [rect(size=(0, 0), anchor=STRETCH), {"type": "Canvas", "fields": {"sortingOrder": 20}},
                                  {"type": "VoiceCallName", "fields": fields},
                                  {"type": "CCommonVoiceUIController", "fields": {"m_WaveObject": ref("Wave")}}], [
        node("InputRange", [rect(size=(0, 0), anchor=STRETCH), {"type": "Image", "fields": {"color": [0, 0, 0, 0]}},
                            {"type": "SwipeInput"}, {"type": "PinchInOut"}]),
        node("PetInfoRoot", [rect((0, 800), (1000, 200))]),
        wave,
        top_screen(), call_screen(), register_screen(), record_screen(), preview_screen(),
    ])


TRICK_ICONS = 10  # trick-table rows offered as tricks (ItemId other than -1)


def trick_icon():
    fields = {"_image": ref("", "Image"), "_button": ref("", "Button"), "_text": ref("Text"),
              "_lock": ref("Lock"), "_checkMark": ref("CheckMark")}
    return node("UITrainingActionIcon", [rect(size=(220, 220)), {"type": "Image"}, {"type": "Button"},
                                         {"type": "UITrainingActionIcon", "fields": fields}], [
        label(size=24),
        node("Lock", [rect(size=(220, 220)), {"type": "Image", "fields": {"raycastTarget": False}}], active=False),
        node("CheckMark", [rect((80, 80), (50, 50)), {"type": "Image", "fields": {"raycastTarget": False}}], active=False)])


def select_screen():
    window = common_item_window()
    window["name"] = "ItemWindow"
    window["components"][-1]["fields"]["_itemPrefab"] = asset("UITrainingActionIcon", "template")
    window = prefixed(window, "SelectAction/ItemWindow")
    fields = {"m_DecideButton": ref("SelectAction/ItemWindow/Decide"), "m_ReturnButton": ref("SelectAction/ItemWindow/Back"),
              "m_VoicePreviewButton": ref("SelectAction/VoicePreview"), "m_ActionPreviewButton": ref("SelectAction/ActionPreview"),
              "m_WindowMainText": ref("SelectAction/ItemWindow/Title"), "m_VoicePreviewText": ref("SelectAction/VoicePreview/Text"),
              "m_ActionPreviewText": ref("SelectAction/ActionPreview/Text"), "m_DecideText": ref("SelectAction/ItemWindow/Decide/Text"),
              "m_ItemWindow": ref("SelectAction/ItemWindow"),
              "m_Sprites": [asset(f"trick_icon_{i:02d}", "sprite") for i in range(TRICK_ICONS)]}
    return screen("SelectAction", "CUISelectAction", fields, [
        window, button("VoicePreview", (-250, -700), (400, 120)), button("ActionPreview", (250, -700), (400, 120))])


def trick_record_screen():
    fields = {"m_ReturnButton": ref("VoiceRecord/Back"), "m_StartRecordingButton": ref("VoiceRecord/StartRecording"),
              "_voiceNoiseAdjuster": ref("VoiceRecord/NoiseSlider", "VoiceNoiseAdjuster"),
              "m_StopRecordingButton": ref("VoiceRecord/StopRecording"),
              "m_ButtonPlayImage": ref("VoiceRecord/StartRecording/PlayImage"),
              "m_ButtonGauge": ref("VoiceRecord/Gauge", "Image"), "m_CountDownObject": ref("VoiceRecord/CountDown"),
              "m_VoicePreviewButton": ref("VoiceRecord/VoicePreview")}
    start = button("StartRecording", (0, -700), (300, 300), with_label=False)
    start["children"].append(node("PlayImage", [rect(size=(120, 120)), {"type": "Image", "fields": {"raycastTarget": False}}]))
    slider = node("NoiseSlider", [rect((0, -420), (700, 60)), {"type": "Image"}, {"type": "Slider"},
                                  {"type": "VoiceNoiseAdjuster", "fields": {"_adjustSlider": ref("VoiceRecord/NoiseSlider", "Slider")}}])
    return screen("VoiceRecord", "CUIVoiceRecord", fields, [
        countdown(), gauge(), start, button("StopRecording", (0, -700), (300, 300), with_label=False), slider,
        button("VoicePreview", (300, -880), (400, 100)), button("Back", (-450, -880), (140, 100))])


def voice_training():
    fields = {"m_SelectAction": ref("SelectAction"), "m_VoiceRecord": ref("VoiceRecord"),
              "m_VoicePreview": ref("VoicePreview"), "m_ActionPreview": ref("ActionPreview"),
              "m_PetinfoPrefab": asset("UIPetInfo", "template", "ui_item_menu"), "m_PetinfoHang": ref("PetInfoHang"),
              "m_InputRange": ref("InputRange"), "_cameraParameter": camera_parameter()}
    wave = node("Wave", [rect((0, -300), (600, 120)), {"type": "Image", "fields": {"raycastTarget": False}},
                         {"type": "Animator", "fields": {"controller": asset("voice_wave", "controller")}}], active=False)
    return node("VoiceTraining", [rect(size=(0, 0), anchor=STRETCH), {"type": "Canvas", "fields": {"sortingOrder": 20}},
                                  {"type": "CVoiceRecognition", "fields": fields},
                                  {"type": "CCommonVoiceUIController", "fields": {"m_WaveObject": ref("Wave")}}], [
        node("InputRange", [rect(size=(0, 0), anchor=STRETCH), {"type": "Image", "fields": {"color": [0, 0, 0, 0]}},
                            {"type": "SwipeInput"}, {"type": "PinchInOut"}]),
        node("PetInfoHang", [rect((0, 800), (1000, 200))]),
        wave,
        select_screen(),
        trick_record_screen(),
        screen("VoicePreview", "CUIVoicePreview", {"m_ReturnButton": ref("VoicePreview/Back"), "m_PlayButton": ref("VoicePreview/Play")},
               [button("Play", (0, -700), (300, 300), with_label=False), button("Back", (-450, -880), (140, 100))]),
        screen("ActionPreview", "CUIActionPreview", {"m_ReturnButton": ref("ActionPreview/Back")},
               [button("Back", (-450, -880), (140, 100))]),
    ])


def main():
    out = ROOT / PACKAGE
    write(out / "package.json", {"dependencies": ["ui_item_menu", "ui_animator"], "downloadable": False})
    write(out / "VoiceRecognitionStatic.template.json", resident())
    write(out / "VoiceCallName.template.json", call_name())
    write(out / "ef_callname_succeed.template.json", succeed_particle())
    write(out / "voice_countdown.controller.json", countdown_controller())
    write(out / "voice_wave.controller.json", wave_controller())
    write(out / "VoiceTraining.template.json", voice_training())
    write(out / "UITrainingActionIcon.template.json", trick_icon())
    write(out / "voice_trick_icons.texture.json", {"width": 512, "height": 512})
    for i in range(TRICK_ICONS):
        write(out / f"trick_icon_{i:02d}.sprite.json", {"width": 200, "height": 200, "texture": "voice_trick_icons"})


if __name__ == "__main__":
    main()
