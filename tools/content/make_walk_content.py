#!/usr/bin/env python3
"""Writes the walk's content of the sample content set.

  content/packages/scene_walkway_<time>/  the walk scene "walkWay_<time>" per time of day: the main
                                          camera, the ground, the route (a square loop of four
                                          straight segments of route points) and the statue placer
                                          with its statues beside the route
  content/packages/walkway_manager/       WalkwayManager (the walk's template: manager, steering,
                                          lead and camera on the root, the HUD and the effects below
                                          it), UIWalk (the walk screen), WalkwayPointManager (the point
                                          placer with one template per point kind), the point
                                          templates, the three effects, the night spot light, the
                                          balloon animator
  content/packages/walkwaypurposeparam/   the purposes
  content/packages/walkwaypoint0<n>param/ the point tables "walkwaypoint0<n>Param"
  content/packages/walkwaytreasureparam/  the finds of the dig spots

Every package is fetched before a walk (download timing Walkway). The values are our own.
Rerun after changing the layout or the values below:  python3 tools/content/make_walk_content.py
"""
import pathlib

from make_menu_content import FADE, STRETCH, animator, asset, label, rect, ref, write  # the menus' template helpers
from make_toy_content import button, group, node  # the throw play's

ROOT = pathlib.Path(__file__).resolve().parents[2] / "content" / "packages"
MANAGER = "walkway_manager"
TIMES = ["morning", "noon", "dusk", "night"]
TERMS = [{"timing": "Walkway", "category": "Always"}]

# The route: a square loop, 40 m a side, walked clockwise seen from above (+z, +x, -z, -x); each
# side a straight segment of ten route points 4 m apart, the next side starting at the corner.
SIDE = 40.0
POINT_STEP = 4.0
POINTS_PER_SIDE = 10
HEADINGS = [0, 90, 180, 270]
CORNERS = [(0, 0), (0, SIDE), (SIDE, SIDE), (SIDE, 0)]
DIRECTIONS = [(0, 1), (1, 0), (0, -1), (-1, 0)]

# Point kinds by POINTTYPE value: the templates of the point placer, in value order (0 .. 8).
KINDS = [None, "Recover", None, "Search", "Marking", None, "DirtyBush", "Silvervine", "Resting"]
TYPE_OF = {"Recover": 1, "Search": 3, "Marking": 4, "Statue": 5, "DirtyBush": 6, "Silvervine": 7, "Resting": 8}
POINT_TABLES = ["walkwaypoint01", "walkwaypoint02"]


def package(name, deps=()):
    write(ROOT / name / "package.json", {"dependencies": list(deps), "downloadable": True, "terms": TERMS})


def at(position, euler=(0, 0, 0)):
    return {"position": list(position), "euler": list(euler)}


def box(size, center=None):
    fields = {"size": list(size)}
    fields["center"] = list(center) if center else [0, size[1] / 2, 0]
    return {"type": "BoxCollider", "fields": fields}


# ---- the scene

def route():
    segments = []
    for side, ((x0, z0), (dx, dz), heading) in enumerate(zip(CORNERS, DIRECTIONS, HEADINGS)):
        points = [node(f"Point{i}", [], transform=at((x0 + dx * POINT_STEP * i, 0, z0 + dz * POINT_STEP * i), (0, heading, 0)))
                  for i in range(POINTS_PER_SIDE)]
        impl = {"type": "WalkwayRouteImpl_Straight",
                "fields": {"RouteRange": POINT_STEP * (POINTS_PER_SIDE - 1), "DivideInterval": POINT_STEP}}
        segments.append(node(f"Segment{side + 1}", [impl], points))
    manager = {"type": "WalkwayRouteManager", "fields": {"RouteIndex": 0, "StartPoint": [0], "PointOffset": 0}}
    return node("WalkwayRoute", [manager], segments)


def statue(name, position, heading):
    kind = {"type": "WalkwayPointImpl_Gratification", "fields": {"MyPointType": TYPE_OF["Statue"]}}
    return node(name, [kind, box((1.0, 1.6, 1.0))], [node("Model", [])], transform=at(position, (0, heading, 0)))


def scene():
    camera = node("Main Camera", [{"type": "Camera", "fields": {"nearClipPlane": 0.01}}], transform=at((0, 1.2, -3), (10, 0, 0)))
    camera["tag"] = "MainCamera"
    ground = node("Ground", [box((SIDE + 40, 1, SIDE + 40), (0, -0.5, 0))], transform=at((SIDE / 2, 0, SIDE / 2)))
    statues = node("Statues", [{"type": "WalkwayPointManager_Statue"}], [
        statue("Statue1", (-3, 0, 18), 0), statue("Statue2", (22, 0, SIDE + 3), 90), statue("Statue3", (SIDE + 3, 0, 14), 180)])
    return {"objects": [camera, ground, route(), statues]}


# ---- the event points

def point(kind, fields, collider, children=(), extra=()):
    component = {"type": f"WalkwayPointImpl_{'Avoidance' if kind == 'DirtyBush' else kind}",
                 "fields": dict({"MyPointType": TYPE_OF[kind]}, **fields)}
    return node(f"WalkPoint_{kind}", [component, collider] + list(extra), [node("Model", [])] + list(children))


def point_templates():
    attention = node("Attention", [], transform=at((0, 0.6, 0)))
    balloon = node("Balloon", [{"type": "Animator", "fields": {"controller": asset("walk_balloon", "controller")}}],
                   transform=at((0, 1.2, 0)))
    return {
        "Recover": point("Recover", {"Recover": 0.5}, box((1.5, 0.6, 1.5))),
        "Search": point("Search", {"BallonObject": ref("Balloon")}, box((2.0, 0.8, 2.0)), [balloon]),
        "Marking": point("Marking", {}, box((1.0, 1.0, 1.0))),
        "DirtyBush": point("DirtyBush", {}, box((2.0, 1.0, 2.0)), extra=[{"type": "AudioSource"}]),
        # The catnip patch is wide and low, so that a tap over the pet in the middle of it finds it.
        "Silvervine": point("Silvervine", {"AttentionPoint": ref("Attention")}, box((4.0, 0.8, 4.0)), [attention]),
        "Resting": point("Resting", {"AttentionPoint": ref("Attention")}, box((2.5, 0.3, 2.5)), [dict(attention)]),
    }


def point_manager():
    objects = [asset(f"WalkPoint_{kind}", "template") if kind else None for kind in KINDS]
    return node("WalkwayPointManager", [{"type": "WalkwayPointManager", "fields": {"PointObjects": objects}}])


# ---- the walk screen

def gauge(name, pos):
    icon = node("Icon", [rect((-200, 0), (80, 80)), {"type": "Image"},
                         {"type": "Animator", "fields": {"controller": asset("walk_gauge_icon", "controller")}}])
    bar = node("Slider", [rect((40, -30), (360, 30)), {"type": "Slider", "fields": {"interactable": False}}])
    return node(name, [rect(pos, (520, 120))], [
        label("Label", 28), icon, bar,
        node("Current", [rect((100, 20), (120, 50)), {"type": "Text", "fields": {"fontSize": 36}}]),
        node("Target", [rect((220, 20), (120, 50)), {"type": "Text", "fields": {"fontSize": 28}}]),
    ])


def gauge_fields(name):
    return {f"{name}.IconAnimator": ref(f"Gauges/{name}/Icon", "Animator"),
            f"{name}.CurrentText": ref(f"Gauges/{name}/Current", "Text"),
            f"{name}.TargetText": ref(f"Gauges/{name}/Target", "Text"),
            f"{name}.MySlider": ref(f"Gauges/{name}/Slider", "Slider")}


def screen():
    gauges = group("Gauges", (0, 760), (1080, 380), [gauge("WalkingRange", (0, 120)), gauge("FoundParam", (0, 0)),
                                                      gauge("MarkingParam", (0, -120))])
    # The controls show from the start (the rest hides them): their fade starts shown.
    controls = node("ControlGroup", [rect((0, -700), (1080, 400)), animator("ui_loading_anim"),
                                     {"type": "CanvasGroup"}, {"type": "UIFadeGroup"}], [
        button("RestButton", (-380, 0), (220, 160), extra=[animator("ui_button")]),
        button("ActionButton", (-130, 0), (220, 160)),
        button("DashButton", (380, 0), (240, 200), kind="LongTapButton"),
        node("DashAmount", [rect((380, -130), (240, 30)), {"type": "Image", "fields": {"fillAmount": 1}}]),
    ])
    camera_group = group("CameraGroup", (0, -300), (1080, 200), [
        button("CameraLeft", (-420, 0), (160, 160), kind="LongTapButton", with_label=False),
        button("CameraRight", (420, 0), (160, 160), kind="LongTapButton", with_label=False),
    ])
    panel = node("Panel", [rect(size=(0, 0), anchor=STRETCH)] + FADE, [
        # The tap area over the walk view comes first, under every control.
        node("ScreenButton", [rect((0, 100), (1080, 1100)), {"type": "Image", "fields": {"color": [1, 1, 1, 0.004]}},
                              {"type": "WalkScreenButton"}]),
        node("InputArea", [rect((0, -440), (1080, 120)), {"type": "Image", "fields": {"color": [1, 1, 1, 0.004]}},
                           {"type": "SwipeInput"}, {"type": "PinchInOut"}]),
        node("LeadArea", [rect((0, -520), (700, 100)), {"type": "Image"}, {"type": "SwipeInput"}]),
        node("LeadScrollbar", [rect((0, -580), (700, 20)), {"type": "Slider", "fields": {"interactable": False, "value": 0.5}}]),
        controls, camera_group,
        button("BackButton", (430, 820), (160, 140), with_label=False),
        node("Guide", [rect((0, 560), (900, 80)), {"type": "UIOperationGuide", "fields": {"Descript": ref("Panel/Guide/Text", "Text")}}],
             [label("Text", 30)]),
    ])
    marker = node("AttentionPoint", [rect(size=(120, 120)), {"type": "Image"}, animator("ui_window"),
                                     {"type": "WalkAttentionPoint", "fields": {
                                         "_animator": ref("AttentionPoint", "Animator"), "_rootTransform": ref("", "RectTransform"),
                                         "_image": ref("AttentionPoint", "Image")}}])
    walk_button = {"type": "WalkButton", "fields": {
        "MyAnimator": ref("Panel", "Animator"),
        "_paramText": [ref(f"Gauges/{g}/Label", "Text") for g in ("WalkingRange", "FoundParam", "MarkingParam")],
        "restButton": ref("Panel/ControlGroup/RestButton", "Button"),
        "actionButton": ref("Panel/ControlGroup/ActionButton", "Button"),
        "_controlGroup": ref("Panel/ControlGroup", "Animator"),
        "dashButton": ref("Panel/ControlGroup/DashButton", "LongTapButton"),
        "dashAmount": ref("Panel/ControlGroup/DashAmount", "Image"),
        "leadSwipeInput": ref("Panel/LeadArea", "SwipeInput"),
        "leadScrollbar": ref("Panel/LeadScrollbar", "Slider"),
        "_screenButtons": [ref("Panel/ScreenButton", "WalkScreenButton")],
        "backButton": ref("Panel/BackButton", "Button"),
        "_leadGuide": ref("Panel/Guide", "UIOperationGuide"),
        "_inputComponent": ref("Panel/InputArea", "RectTransform"),
        "_inputCameraGroup": ref("Panel/CameraGroup", "Animator"),
        "_inputCameraLeft": ref("Panel/CameraGroup/CameraLeft", "LongTapButton"),
        "_inputCameraRight": ref("Panel/CameraGroup/CameraRight", "LongTapButton"),
    }}
    param = {"type": "WalkParamWalk", "fields": dict({"MyAnimator": ref("Gauges", "Animator")},
                                                     **gauge_fields("WalkingRange"), **gauge_fields("FoundParam"),
                                                     **gauge_fields("MarkingParam"))}
    return node("UIWalk", [rect(size=(0, 0), anchor=STRETCH), {"type": "Canvas", "fields": {"sortingOrder": 10}},
                           {"type": "WalkController"}, param, walk_button], [gauges, panel, marker])


# ---- the manager

def effect(name):
    return node(name, [{"type": "ParticleSystem", "fields": {"playOnAwake": False, "loop": True, "duration": 1.0,
                                                              "startLifetime": 0.5}}])


def manager():
    fields = {"WalkwayPointManagerObject": asset("WalkwayPointManager", "template"),
              "WalkwaySpotLightObject": asset("WalkwaySpotLight", "template"),
              "_walkwayPointNames": POINT_TABLES}
    hud = node("WalkwayHUD", [{"type": "WalkwayHUD", "fields": {"WalkwayHUDObject": asset("UIWalk", "template")}}])
    effects = node("WalkwayEffects", [{"type": "WalkwayEffects", "fields": {
        "IncreaseGratification": asset("ef_walk_gratification", "template"),
        "DigSmoke": asset("ef_walk_digsmoke", "template"), "DirtyDemerit": asset("ef_walk_dirty", "template")}}])
    return node("WalkwayManager", [{"type": "WalkwayManager", "fields": fields}, {"type": "WalkwayAnimalController"},
                                   {"type": "WalkwayRopeLead"}, {"type": "WalkwayCamera"}], [hud, effects])


def spot_light():
    return node("WalkwaySpotLight", [{"type": "Light", "fields": {"intensity": 1.5, "range": 30, "spotAngle": 40}},
                                     {"type": "WalkwaySpotLight", "fields": {"_spotLight": ref("", "Light"), "_height": 2.5,
                                                                             "_distance": 10}}])


def controllers():
    balloon = {"parameters": [], "layers": [{"name": "Base Layer", "defaultState": "an_balloonUp",
                                             "states": [{"name": "an_balloonUp", "length": 1.0}], "transitions": []}]}
    icon = {"parameters": [], "layers": [{"name": "Base Layer", "defaultState": "ui_param_walking_off",
                                          "states": [{"name": "ui_param_walking_off", "length": 1.0, "loop": True},
                                                     {"name": "ui_param_walking_on", "length": 1.0, "loop": True}],
                                          "transitions": []}]}
    return {"walk_balloon": balloon, "walk_gauge_icon": icon}


# ---- the tables

PURPOSES = [{"range": 100, "search": 2, "marking": 1}, {"range": 120, "search": 2, "marking": 2},
            {"range": 150, "search": 2, "marking": 1}, {"range": 200, "search": 3, "marking": 2}]


def point_row(group, spawn, side, kind, weight=1, lottery=0, treasure=0, reach=0, angle=0):
    return {"group": group, "spawnRange": spawn, "side": side, "type": kind, "weight": weight, "irruptRange": reach,
            "irruptAngle": angle, "lottery": lottery, "treasureGroup": treasure}


# Each table starts with a catnip patch on the route line 1.5 m in: a walk starts right in front of it.
POINTS = {
    "walkwaypoint01": [
        point_row(0, 1.5, 0, "SILVERVINE"),
        point_row(1, 20, 1.5, "TREASURE", 1, 50, 1), point_row(1, 20, -1.5, "TREASURE", 1, 30, 2),
        point_row(2, 30, 2, "PILE"),
        point_row(3, 46, 0, "DIRTYBUSH", 2), point_row(3, 46, 0, "GARNDEN", 1),
        point_row(4, 60, -2, "RESTING", 1, reach=3),
        point_row(5, 84, 0, "SILVERVINE", 1), point_row(5, 84, 1.5, "TREASURE", 1, 60, 1),
        point_row(6, 104, 2, "RESTING", 1, reach=3),
        point_row(7, 124, 0, "TREASURE", 1, 80, 3),
    ],
    "walkwaypoint02": [
        point_row(0, 1.5, 0, "SILVERVINE"),
        point_row(1, 24, -1.5, "TREASURE", 1, 40, 2),
        point_row(2, 40, 2, "RESTING", 1, reach=3),
        point_row(3, 56, -2, "PILE", 1), point_row(3, 56, 0, "DIRTYBUSH", 1),
        point_row(4, 76, 0, "SILVERVINE", 2), point_row(4, 76, 1.5, "GARNDEN", 1),
        point_row(5, 96, 1.5, "TREASURE", 1, 70, 1),
        point_row(6, 116, -2, "RESTING", 1, reach=3),
        point_row(7, 136, 0, "TREASURE", 1, 50, 3),
    ],
}

# itemID 0 player points, 1 house, 2 dress, 3 pet tickets.
TREASURES = [
    {"groupID": 1, "itemID": 0, "num": 50, "weight": 5, "minLevel": 0, "maxLevel": 0},
    {"groupID": 1, "itemID": 0, "num": 100, "weight": 3, "minLevel": 0, "maxLevel": 0},
    {"groupID": 1, "itemID": 1, "num": 1, "weight": 1, "minLevel": 0, "maxLevel": 0},
    {"groupID": 2, "itemID": 0, "num": 30, "weight": 5, "minLevel": 0, "maxLevel": 0},
    {"groupID": 2, "itemID": 2, "num": 1, "weight": 2, "minLevel": 2, "maxLevel": 0},
    {"groupID": 3, "itemID": 0, "num": 80, "weight": 4, "minLevel": 0, "maxLevel": 4},
    {"groupID": 3, "itemID": 0, "num": 200, "weight": 2, "minLevel": 0, "maxLevel": 0},
    {"groupID": 3, "itemID": 3, "num": 1, "weight": 1, "minLevel": 5, "maxLevel": 0},
]


def main():
    for time in TIMES:
        name = f"scene_walkway_{time}"
        package(name)
        write(ROOT / name / f"walkWay_{time}.scene.json", scene())
    pkg = ROOT / MANAGER
    package(MANAGER, ["ui_animator"])
    write(pkg / "WalkwayManager.template.json", manager())
    write(pkg / "UIWalk.template.json", screen())
    write(pkg / "WalkwayPointManager.template.json", point_manager())
    for kind, tree in point_templates().items():
        write(pkg / f"WalkPoint_{kind}.template.json", tree)
    for name in ("ef_walk_gratification", "ef_walk_digsmoke", "ef_walk_dirty"):
        write(pkg / f"{name}.template.json", effect(name))
    write(pkg / "WalkwaySpotLight.template.json", spot_light())
    for name, controller in controllers().items():
        write(pkg / f"{name}.controller.json", controller)
    package("walkwaypurposeparam")
    write(ROOT / "walkwaypurposeparam" / "walkwaypurposeparam.table.json", PURPOSES)
    for name, rows in POINTS.items():
        package(f"{name}param")
        write(ROOT / f"{name}param" / f"{name}Param.table.json", rows)
    package("walkwaytreasureparam")
    write(ROOT / "walkwaytreasureparam" / "walkwaytreasureparam.table.json", TREASURES)


if __name__ == "__main__":
    main()
