#!/usr/bin/env python3
"""Writes the window templates of the settings screens of the sample content set.

  content/packages/ui_screensettings/  UIScreenSettings (resolution, quality, tutorial rows)
  content/packages/ui_option/          UIOption (music, sound effect and voice volume rows)
  content/packages/ui_option_extra/    UIOptionExtra (the cache-clear window)

Each row is a label, a down button "<", the value text and an up button ">"; the window fades
with the common fade controller. Rerun after changing the layout:
  python3 tools/content/make_settings_windows.py
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2] / "content" / "packages"
FADE = {"$asset": "ui_fade", "$package": "ui_animator", "$kind": "controller"}
WINDOW_ANIM = {"$asset": "ui_window", "$package": "ui_animator", "$kind": "controller"}


def rect(pos=None, size=None, full=False):
    if full:
        return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}
    return {"type": "RectTransform", "fields": {"anchoredPosition": pos, "sizeDelta": size}}


def text(name, pos, size, font=36, value=""):
    return {"name": name, "components": [rect(pos, size), {"type": "Text", "fields": {"text": value, "fontSize": font}}]}


def button(name, pos, size, label=""):
    return {"name": name, "components": [rect(pos, size), {"type": "Image"}, {"type": "Button"}],
            "children": [{"name": "Text", "components": [rect(full=True), {"type": "Text", "fields": {"text": label, "fontSize": 36}}]}]}


def row(name, y):
    return {"name": name, "components": [rect([0, y], [900, 140])], "children": [
        text("Label", [-260, 0], [340, 100]),
        button("Left", [60, 0], [100, 100], "<"),
        text("Value", [220, 0], [200, 100]),
        button("Right", [380, 0], [100, 100], ">"),
    ]}


def ref(path):
    return {"$ref": path}


def faded_window(children):
    return {"name": "Window", "components": [
        rect([0, 0], [1000, 1200]), {"type": "Image"},
        {"type": "CanvasGroup", "fields": {"alpha": 0, "blocksRaycasts": False}},
        {"type": "Animator", "fields": {"controller": FADE}}, {"type": "UIFadeGroup"}], "children": children}


def rows_window(name, controller, rows, item_paths, order):
    """rows: (row object name, field prefix) in row order; item_paths: label paths in text-id order."""
    w = "Window/"
    fields = {"_parentObjAnim": [ref("Window")], "_itemText": [ref(w + p) for p in item_paths],
              "_backButton": ref(w + "BackButton")}
    for row_name, prefix in rows:
        fields[prefix + "Text"] = ref(w + row_name + "/Value")
        fields[prefix + "Left"] = ref(w + row_name + "/Left")
        fields[prefix + "Right"] = ref(w + row_name + "/Right")
    children = [text("Header", [0, 500], [900, 100], 44)]
    children += [row(row_name, 300 - 200 * i) for i, (row_name, _) in enumerate(rows)]
    children.append(button("BackButton", [0, -450], [360, 120]))
    return {"name": name, "components": [rect(full=True), {"type": "Canvas", "fields": {"sortingOrder": order}},
                                         {"type": controller, "fields": fields}],
            "children": [faded_window(children)]}


def write(package, asset, tree):
    folder = ROOT / package
    folder.mkdir(parents=True, exist_ok=True)
    (folder / f"{asset}.template.json").write_text(json.dumps(tree, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")
    (folder / "package.json").write_text(json.dumps({"dependencies": ["ui_animator"], "downloadable": False}, indent=2) + "\n")


def main():
    write("ui_screensettings", "UIScreenSettings", rows_window(
        "UIScreenSettings", "ScreenSettingsController",
        [("Resolution", "_resolution"), ("Quality", "_quality"), ("Tutorial", "_tutorial")],
        ["Resolution/Label", "Quality/Label", "BackButton/Text", "Header", "Tutorial/Label"], 1000))
    write("ui_option", "UIOption", rows_window(
        "UIOption", "OptionController",
        [("BGM", "_bgm"), ("SE", "_se"), ("Voice", "_voice")],
        ["BGM/Label", "SE/Label", "Voice/Label", "BackButton/Text", "Header"], 1000))
    w = "Window/"
    write("ui_option_extra", "UIOptionExtra", {
        "name": "UIOptionExtra",
        "components": [rect(full=True), {"type": "Canvas", "fields": {"sortingOrder": 1000}},
                       {"type": "UIOptionExtra", "fields": {
                           "cashClearTexts": [ref(w + p) for p in ("Title", "Description1", "Description2", "DecideButton/Text")],
                           "decideButtons": [ref(w + "DecideButton")], "backButtons": [ref(w + "BackButton")],
                           "topGroup": ref("Window")}}],
        "children": [{"name": "Window", "components": [rect([0, 0], [1000, 1000]), {"type": "Image"},
                                                       {"type": "Animator", "fields": {"controller": WINDOW_ANIM}}],
                      "children": [text("Title", [0, 380], [900, 100], 44), text("Description1", [0, 180], [900, 200]),
                                   text("Description2", [0, -20], [900, 200]),
                                   button("DecideButton", [-200, -350], [340, 120]), button("BackButton", [200, -350], [340, 120], "×")]}],
    })


if __name__ == "__main__":
    main()
