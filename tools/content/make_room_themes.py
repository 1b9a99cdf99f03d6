#!/usr/bin/env python3
"""Writes the room themes of the sample content set from the first theme's content.

For every theme (layout 1-4, grade A-C) but the first (room01A, built in), the four scenes
scene_room<LL><g>_<time> (the first theme's scenes with the layout's own patterns), and for the
layouts 2-4 the layout's patterns (room<LL>_patterns, in the layout's own colours), small-interior
points (room<LL>_small_interior_locators) and walking routes (room<LL>_small_interior_routegroup).
They are downloadable: each scene package under the term of its theme (timing HomeThemeChange,
ParameterMatch "HomeTheme", id = layout x 10 + grade + 1), a layout's packages under the terms
of its three grades, so buying a theme downloads and loads another room. Rerun after changing
the first theme's content (make_room_furnishing.py, make_interior_content.py):
  python3 tools/content/make_room_themes.py
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2] / "content" / "packages"
TIMES = ["morning", "noon", "dusk", "night"]
GRADES = "abc"
LAYOUTS = range(1, 5)
# The colour each layout's patterns are multiplied by.
TINTS = {2: [0.85, 0.95, 1.0, 1], 3: [1.0, 0.9, 0.75, 1], 4: [0.8, 0.9, 0.7, 1]}


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")


def package(name, dependencies, terms):
    data = {"dependencies": dependencies, "downloadable": True, "terms": terms}
    write(ROOT / name / "package.json", json.dumps(data, indent=1) + "\n")


def term(layout, grade):
    return {"timing": "HomeThemeChange", "category": "ParameterMatch", "name": "HomeTheme", "id": layout * 10 + grade + 1}


def renamed(text, layout):
    return text.replace("room01_", "room%02d_" % layout).replace("Room01", "Room%02d" % layout)


def layout_packages(layout):
    terms = [term(layout, g) for g in range(len(GRADES))]
    for kind in ("small_interior_locators", "small_interior_routegroup"):
        source = ROOT / ("room01_" + kind)
        target = "room%02d_%s" % (layout, kind)
        for asset in source.glob("*.template.json"):
            write(ROOT / target / renamed(asset.name, layout), renamed(asset.read_text(encoding="utf-8"), layout))
        package(target, [], terms)
    source = ROOT / "room01_patterns"
    target = "room%02d_patterns" % layout
    for asset in source.glob("*.material.json"):
        data = json.loads(asset.read_text(encoding="utf-8"))
        colour = data["colors"]["_Color"]
        data["colors"]["_Color"] = [round(c * t, 3) for c, t in zip(colour, TINTS[layout])]
        write(ROOT / target / renamed(asset.name, layout), json.dumps(data) + "\n")
    package(target, [], terms)


def theme_scenes(layout, grade):
    for time in TIMES:
        source = ROOT / ("scene_room01a_" + time) / ("room01A_%s.scene.json" % time)
        name = "room%02d%s_%s" % (layout, GRADES[grade].upper(), time)
        target = "scene_room%02d%s_%s" % (layout, GRADES[grade], time)
        write(ROOT / target / (name + ".scene.json"), renamed(source.read_text(encoding="utf-8"), layout))
        package(target, ["room%02d_patterns" % layout], [term(layout, grade)])


def main():
    for layout in LAYOUTS:
        if layout > 1:
            layout_packages(layout)
        for grade in range(len(GRADES)):
            if (layout, grade) != (1, 0):
                theme_scenes(layout, grade)


if __name__ == "__main__":
    main()
