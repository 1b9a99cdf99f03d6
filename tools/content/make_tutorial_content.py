#!/usr/bin/env python3
"""Writes the tutorial windows and pages of the sample content set.

  content/packages/ui_tutorial/          UITutorial (the paged tutorial window, with the four
                                         release tutorials' action sprites)
  content/packages/ui_tutorial_message/  UITutorialMessage (the message window, the tap area and
                                         the arrow)
  content/packages/<image>/              one page object per row of tutorial_param (UITutorialLayout
                                         with its picture)
  content/packages/<image><lang>/        the page's picture for jp, en, fr and de

Rerun after changing tutorial_param or the layout:  python3 tools/content/make_tutorial_content.py
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2] / "content" / "packages"
FADE = {"$asset": "ui_fade", "$package": "ui_animator", "$kind": "controller"}
LANGUAGES = ["jp", "en", "fr", "de"]
ACTION_SPRITES = ["SMBI3_1Food", "SMBI3_2Clothes", "SMBI3_4Interior", "SMBI4_5Renovation"]


def rect(pos=None, size=None, full=False):
    if full:
        return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}
    return {"type": "RectTransform", "fields": {"anchoredPosition": pos, "sizeDelta": size}}


def faded(name, pos, size, extra=(), children=()):
    return {"name": name, "components": [rect(pos, size), {"type": "Image"},
                                         {"type": "CanvasGroup", "fields": {"alpha": 0, "blocksRaycasts": False}},
                                         {"type": "Animator", "fields": {"controller": FADE}}, {"type": "UIFadeGroup"}, *extra],
            "children": list(children)}


def text(name, pos, size, font=36):
    return {"name": name, "components": [rect(pos, size), {"type": "Text", "fields": {"text": "", "fontSize": font}}]}


def button(name, pos, size, label="", kind="Button", active=True):
    node = {"name": name, "components": [rect(pos, size), {"type": "Image"}, {"type": kind}],
            "children": [{"name": "Text", "components": [rect(full=True), {"type": "Text", "fields": {"text": label, "fontSize": 36}}]}]}
    if not active:
        node["active"] = False
    return node


def write_json(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(data, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")


def package(name, deps=()):
    write_json(ROOT / name / "package.json", {"dependencies": list(deps), "downloadable": False})


def tutorial_window():
    package("ui_tutorial", ["ui_animator"])
    for sprite in ACTION_SPRITES:
        write_json(ROOT / "ui_tutorial" / f"{sprite}.texture.json", {"width": 240, "height": 240})
        write_json(ROOT / "ui_tutorial" / f"{sprite}.sprite.json", {"width": 240, "height": 240, "texture": sprite})
    write_json(ROOT / "ui_tutorial" / "UITutorial.template.json", {
        "name": "UITutorial",
        "components": [rect(full=True), {"type": "Canvas", "fields": {"sortingOrder": 900}},
                       {"type": "UITutorial", "fields": {
                           "root": {"$ref": "Window"}, "layoutGroup": {"$ref": "Window/Pages"},
                           "title": {"$ref": "Window/Title"}, "description": {"$ref": "Window/Description"},
                           "nextButton": [{"$ref": "Window/NextButton"}],
                           "ActionButtonsGroup": {"$ref": "Window/Actions"},
                           "ActionButtonTemplate": {"$ref": "Window/Actions/ActionButton"},
                           "ActionSprites": [{"$asset": s, "$kind": "sprite"} for s in ACTION_SPRITES]}}],
        "children": [faded("Window", [0, 0], [1000, 1500], children=[
            text("Title", [0, 650], [900, 100], 44),
            {"name": "Pages", "components": [rect([0, 200], [900, 700])]},
            text("Description", [0, -300], [900, 200]),
            {"name": "Actions", "components": [rect([0, -480], [900, 140])],
             "children": [button("ActionButton", [0, 0], [240, 120], "Go", active=False)]},
            button("NextButton", [0, -650], [360, 120], ">"),
        ])],
    })


def message_window():
    package("ui_tutorial_message", ["ui_animator"])
    write_json(ROOT / "ui_tutorial_message" / "UITutorialMessage.template.json", {
        "name": "UITutorialMessage",
        "components": [rect(full=True), {"type": "Canvas", "fields": {"sortingOrder": 850}},
                       {"type": "UITutorialMessage", "fields": {
                           "messageWindow": {"$ref": "Window"}, "messageText": {"$ref": "Window/Text"},
                           "messageButton": {"$ref": "TapArea"}, "arrow": {"$ref": "Arrow"}}}],
        # The tap area lies over everything: a tap anywhere goes on.
        "children": [
            faded("Window", [0, -600], [960, 300], children=[text("Text", [0, 0], [900, 260])]),
            faded("Arrow", [0, 0], [120, 120]),
            {"name": "TapArea", "components": [rect(full=True), {"type": "Image", "fields": {"color": [0, 0, 0, 0]}},
                                               {"type": "LongTapButton"}]},
        ],
    })


def pages():
    rows = json.loads((ROOT / "tutorial_param" / "TutorialParam.table.json").read_text(encoding="utf-8"))
    for image in dict.fromkeys(row["image"] for row in rows):
        package(image)
        write_json(ROOT / image / f"{image}.template.json", {
            "name": image,
            "components": [rect([0, 0], [900, 700]),
                           {"type": "UITutorialLayout", "fields": {"tutorialImage": {"$ref": "Picture"}, "textIDs": [], "textItems": []}}],
            "children": [{"name": "Picture", "components": [rect([0, 0], [880, 660]), {"type": "Image"}]}],
        })
        for lang in LANGUAGES:
            package(image + lang)
            write_json(ROOT / (image + lang) / f"{image}.texture.json", {"width": 880, "height": 660})


if __name__ == "__main__":
    tutorial_window()
    message_window()
    pages()
