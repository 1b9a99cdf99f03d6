#!/usr/bin/env python3
"""Writes the transfer screens' template of the sample content set.

  content/packages/ui_takeovercode/  TakeOverCode (SaveDataMigrationController, SaveDataMigrationUIParam:
                                     the mask, six windows and four dialogs), the check box's animator

Every window and dialog fades with the common fade controller except the notice window, which
slides with the window controller; later siblings lie on top, so the dialogs cover the windows.
Rerun after changing the layout:
  python3 tools/content/make_takeovercode_content.py
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2] / "content" / "packages"
FADE = {"$asset": "ui_fade", "$package": "ui_animator", "$kind": "controller"}
WINDOW_ANIM = {"$asset": "ui_window", "$package": "ui_animator", "$kind": "controller"}
CHECK_BOX = {"$asset": "ui_checkbox", "$kind": "controller"}


def rect(pos=None, size=None, full=False):
    if full:
        return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}
    return {"type": "RectTransform", "fields": {"anchoredPosition": pos, "sizeDelta": size}}


def text(name, pos, size, font=36):
    return {"name": name, "components": [rect(pos, size), {"type": "Text", "fields": {"text": "", "fontSize": font}}]}


def button(name, pos, size, label=True, children=None):
    kids = [{"name": "Text", "components": [rect(full=True), {"type": "Text", "fields": {"text": "", "fontSize": 36}}]}] if label else []
    return {"name": name, "components": [rect(pos, size), {"type": "Image"}, {"type": "Button"}], "children": kids + (children or [])}


def input_field(name, pos, size):
    return {"name": name, "components": [rect(pos, size), {"type": "Image"},
                                         {"type": "InputField", "fields": {"textComponent": {"$ref": None}}}],
            "children": [{"name": "Text", "components": [rect(full=True), {"type": "Text", "fields": {"text": "", "fontSize": 36}}]}]}


def window(name, children, anim=FADE, size=(1000, 1300)):
    return {"name": name, "components": [
        rect([0, 0], list(size)), {"type": "Image"},
        {"type": "CanvasGroup", "fields": {"alpha": 0, "blocksRaycasts": False}},
        {"type": "Animator", "fields": {"controller": anim}}, {"type": "UIFadeGroup"}], "children": children}


def ref(path, component=None):
    r = {"$ref": path}
    if component:
        r["$component"] = component
    return r


def fix_inputs(node, path=""):
    """Points each input field at its own text child."""
    here = f"{path}/{node['name']}" if path else node["name"]
    for c in node.get("components", []):
        if c["type"] == "InputField":
            c["fields"]["textComponent"] = {"$ref": here.split("/", 1)[1] + "/Text"}
    for child in node.get("children", []):
        fix_inputs(child, here)


def dialog(name, buttons):
    kids = [text("Description", [0, 120], [800, 300])]
    if buttons >= 1:
        kids.append(button("PositiveButton", [-200 if buttons == 2 else 0, -150], [340, 120]))
    if buttons == 2:
        kids.append(button("NegativeButton", [200, -150], [340, 120]))
    return window(name, kids, size=(900, 600))


def dialog_fields(name, buttons):
    f = {"_animator": ref(name), "_descriptionText": ref(name + "/Description")}
    if buttons >= 1:
        f.update({"_positiveButton": ref(name + "/PositiveButton"), "_positiveButtonText": ref(name + "/PositiveButton/Text")})
    if buttons == 2:
        f.update({"_negativeButton": ref(name + "/NegativeButton"), "_negativeButtonText": ref(name + "/NegativeButton/Text")})
    return f


def prefixed(record, fields):
    return {f"{record}.{k}": v for k, v in fields.items()}


def template():
    mode = window("ModeSelectWindow", [
        text("Title", [0, 560], [900, 100], 44), text("Description", [0, 380], [900, 160]),
        button("UploadButton", [-220, 100], [380, 300], label=False),
        button("DownloadButton", [220, 100], [380, 300], label=False),
        button("DecideButton", [-200, -450], [340, 120]), button("BackButton", [200, -450], [340, 120]),
        {"name": "Cursor", "active": False, "components": [rect([0, -170], [380, 20]), {"type": "Image"}]},
    ])
    attention = window("AttentionWindow", [
        text("Title", [0, 560], [900, 100], 44),
        {"name": "ScrollView", "components": [rect([0, 160], [900, 600]), {"type": "Image"},
                                              {"type": "ScrollRect", "fields": {"content": ref("AttentionWindow/ScrollView/Viewport/Content"),
                                                                                "viewport": ref("AttentionWindow/ScrollView/Viewport"),
                                                                                "horizontal": False}}],
         "children": [{"name": "Viewport", "components": [rect(full=True)], "children": [
             {"name": "Content", "components": [rect([0, 0], [880, 600])], "children": [text("AttentionText", [0, 0], [860, 600])]}]}]},
        button("CheckBox", [-380, -250], [100, 100], label=False),
        text("AgreeText", [80, -250], [700, 100]),
        button("DecideButton", [-200, -450], [340, 120]), button("BackButton", [200, -450], [340, 120]),
    ], anim=WINDOW_ANIM)
    attention["children"][2]["components"].append({"type": "Animator", "fields": {"controller": CHECK_BOX}})
    password = window("PasswordInputWindow", [
        text("Title", [0, 560], [900, 100], 44), text("Description", [0, 380], [900, 160]),
        text("PasswordLabel", [0, 150], [900, 80]), input_field("PasswordInput", [0, 40], [700, 110]),
        button("DecideButton", [-200, -450], [340, 120]), button("BackButton", [200, -450], [340, 120]),
    ])
    uploaded = window("UploadedWindow", [
        text("Title", [0, 560], [900, 100], 44), text("Description1", [0, 420], [900, 100]),
        text("Description2", [0, 320], [900, 100]),
        text("CodeLabel", [-250, 150], [380, 90]), text("CodeValue", [200, 150], [480, 90]),
        text("PasswordLabel", [-250, 30], [380, 90]), text("PasswordValue", [200, 30], [480, 90]),
        text("ExpirationLabel", [-250, -90], [380, 90]), text("ExpirationValue", [200, -90], [480, 90]),
    ])
    code = window("CodeInputWindow", [
        text("Title", [0, 560], [900, 100], 44), text("Description", [0, 400], [900, 140]),
        text("CodeLabel", [0, 250], [900, 80]), input_field("CodeInput", [0, 150], [700, 110]),
        text("PasswordLabel", [0, 20], [900, 80]), input_field("PasswordInput", [0, -80], [700, 110]),
        button("DecideButton", [-200, -450], [340, 120]), button("BackButton", [200, -450], [340, 120]),
    ])
    size = window("DownloadSizeInformWindow", [
        text("Description", [0, 200], [900, 300]), text("Alert", [0, -50], [900, 100]),
        button("DecideButton", [0, -400], [340, 120]),
    ], size=(1000, 1000))
    root = {"name": "TakeOverCode", "components": [
        rect(full=True), {"type": "Canvas", "fields": {"sortingOrder": 1500}},
        {"type": "SaveDataMigrationController", "fields": {"_param": ref("", "SaveDataMigrationUIParam")}},
        {"type": "SaveDataMigrationUIParam", "fields": {}}],
        "children": [
            {"name": "Mask", "active": False, "components": [rect(full=True), {"type": "Image", "fields": {"color": [0, 0, 0, 0.8]}}]},
            mode, attention, password, uploaded, code, size,
            dialog("NoButtonDialog", 0), dialog("WorkingDialog", 0), dialog("YesNoButtonDialog", 2), dialog("OkButtonDialog", 1)]}
    fix_inputs(root)
    fields = {"_maskImage": ref("Mask")}
    fields.update(prefixed("_modeSelectWindow", {
        "_animator": ref("ModeSelectWindow"), "_titleText": ref("ModeSelectWindow/Title"),
        "_descriptionText": ref("ModeSelectWindow/Description"), "_uploadButton": ref("ModeSelectWindow/UploadButton"),
        "_downloadButton": ref("ModeSelectWindow/DownloadButton"), "_decideButton": ref("ModeSelectWindow/DecideButton"),
        "_decideButtonText": ref("ModeSelectWindow/DecideButton/Text"), "_backButton": ref("ModeSelectWindow/BackButton"),
        "_cursorPrefab": ref("ModeSelectWindow/Cursor")}))
    fields.update(prefixed("_attentionWindow", {
        "_animator": ref("AttentionWindow"), "_titleText": ref("AttentionWindow/Title"),
        "_attentionText": ref("AttentionWindow/ScrollView/Viewport/Content/AttentionText"),
        "_scrollView": ref("AttentionWindow/ScrollView"), "_agreeText": ref("AttentionWindow/AgreeText"),
        "_checkBoxAnimator": ref("AttentionWindow/CheckBox"), "_checkBoxButton": ref("AttentionWindow/CheckBox"),
        "_decideButton": ref("AttentionWindow/DecideButton"), "_decideButtonText": ref("AttentionWindow/DecideButton/Text"),
        "_backButton": ref("AttentionWindow/BackButton")}))
    fields.update(prefixed("_passwordInputWindow", {
        "_animator": ref("PasswordInputWindow"), "_titleText": ref("PasswordInputWindow/Title"),
        "_descriptionText": ref("PasswordInputWindow/Description"), "_passwordLabelText": ref("PasswordInputWindow/PasswordLabel"),
        "_passwordValueInput": ref("PasswordInputWindow/PasswordInput"), "_decideButton": ref("PasswordInputWindow/DecideButton"),
        "_decideButtonText": ref("PasswordInputWindow/DecideButton/Text"), "_backButton": ref("PasswordInputWindow/BackButton")}))
    fields.update(prefixed("_uploadedWindow", {
        "_animator": ref("UploadedWindow"), "_titleText": ref("UploadedWindow/Title"),
        "_description1Text": ref("UploadedWindow/Description1"), "_description2Text": ref("UploadedWindow/Description2"),
        "_migrationCodeLabelText": ref("UploadedWindow/CodeLabel"), "_migrationCodeValueText": ref("UploadedWindow/CodeValue"),
        "_passwordLabelText": ref("UploadedWindow/PasswordLabel"), "_passwordValueText": ref("UploadedWindow/PasswordValue"),
        "_expirationDateLabelText": ref("UploadedWindow/ExpirationLabel"),
        "_expirationDateValueText": ref("UploadedWindow/ExpirationValue")}))
    fields.update(prefixed("_codeInputWindow", {
        "_animator": ref("CodeInputWindow"), "_titleText": ref("CodeInputWindow/Title"),
        "_descriptionText": ref("CodeInputWindow/Description"), "_migrationCodeLabelText": ref("CodeInputWindow/CodeLabel"),
        "_migrationCodeValueInput": ref("CodeInputWindow/CodeInput"), "_passwordLabelText": ref("CodeInputWindow/PasswordLabel"),
        "_passwordValueInput": ref("CodeInputWindow/PasswordInput"), "_decideButton": ref("CodeInputWindow/DecideButton"),
        "_decideButtonText": ref("CodeInputWindow/DecideButton/Text"), "_backButton": ref("CodeInputWindow/BackButton")}))
    fields.update(prefixed("_downloadSizeInformWindow", {
        "_animator": ref("DownloadSizeInformWindow"), "_descriptionText": ref("DownloadSizeInformWindow/Description"),
        "_alertText": ref("DownloadSizeInformWindow/Alert"), "_decideButton": ref("DownloadSizeInformWindow/DecideButton"),
        "_decideButtonText": ref("DownloadSizeInformWindow/DecideButton/Text")}))
    fields.update(prefixed("_noButtonDialog", dialog_fields("NoButtonDialog", 0)))
    fields.update(prefixed("_okButtonDialog", dialog_fields("OkButtonDialog", 1)))
    fields.update(prefixed("_ynButtonDialog", dialog_fields("YesNoButtonDialog", 2)))
    fields.update(prefixed("_workingDialog", dialog_fields("WorkingDialog", 0)))
    root["components"][3]["fields"] = fields
    return root


CHECK_BOX_CONTROLLER = {
    "parameters": [{"name": "Active", "type": "bool", "default": False}],
    "layers": [{"name": "Base Layer", "defaultState": "Off", "states": [
        {"name": "Off", "length": 1.0, "loop": True}, {"name": "On", "length": 1.0, "loop": True}],
        "transitions": [{"from": "Off", "to": "On", "conditions": [{"parameter": "Active"}]},
                        {"from": "On", "to": "Off", "conditions": [{"parameter": "Active", "mode": "ifNot"}]}]}]}


def main():
    folder = ROOT / "ui_takeovercode"
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "TakeOverCode.template.json").write_text(json.dumps(template(), indent=1, ensure_ascii=False) + "\n", encoding="utf-8")
    (folder / "ui_checkbox.controller.json").write_text(json.dumps(CHECK_BOX_CONTROLLER, indent=1) + "\n")
    (folder / "package.json").write_text(json.dumps({"dependencies": ["ui_animator"], "downloadable": False}, indent=2) + "\n")


if __name__ == "__main__":
    main()
