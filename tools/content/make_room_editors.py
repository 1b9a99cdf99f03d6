#!/usr/bin/env python3
"""Writes the templates of the room editors of the sample content set.

  content/packages/favorite_point_camera/  FavoritePointCamera (the catnip editor's camera switcher)
  content/packages/interior_camera/        InteriorCamera (one framing camera per interior slot)
  content/packages/ui_matatabi/            Matatabi (the catnip window)
  content/packages/ui_change_wallpaper/    UIChangeWallpaper (the pattern window) and its pattern pictures
  content/packages/ui_set_interior/        UISetInterior (the interior editor's slot buttons and preview group over
                                           the item window of ui_item_menu), UIInteriorIcon
  content/packages/ui_renovation/          UIRenovation (the theme window: layouts, grades, pay window) and its pictures
  content/packages/small_interior_camera/  SmallInteriorCamera (the small-interior editor's camera switcher)
  content/packages/ui_komono_interior/     UI_Komono_Interior (the small-interior editor's point buttons and
                                           counter over the item window of ui_item_menu)

The slot cameras frame the slot markers of ef_interiainstlocate_new from in front of them.
Rerun after changing a layout:
  python3 tools/content/make_room_editors.py
"""
import json
import math
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2] / "content" / "packages"
FADE = {"$asset": "ui_fade", "$package": "ui_animator", "$kind": "controller"}

# The interior slot markers (position, yaw in degrees), as ef_interiainstlocate_new has them.
SLOTS = [([-1.4, 0, 2.4], 180), ([1.4, 0, 2.4], 180), ([-1.6, 0, -0.4], 90), ([1.6, 0, -0.4], -90)]
SLOT_CAMERA_OFFSET = (1.1, 1.9)  # height and distance in front of the marker


def ref(path):
    return {"$ref": path}


def rect(pos=None, size=None, full=False):
    if full:
        return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}
    return {"type": "RectTransform", "fields": {"anchoredPosition": pos, "sizeDelta": size}}


def text(name, pos, size, font=36, value=""):
    return {"name": name, "components": [rect(pos, size), {"type": "Text", "fields": {"text": value, "fontSize": font}}]}


def button(name, pos, size, label=None, faded=False):
    components = [rect(pos, size), {"type": "Image"}, {"type": "Button"}]
    if faded:
        components += fade_components()
    node = {"name": name, "components": components}
    if label is not None:
        node["children"] = [{"name": "Text", "components": [rect(full=True), {"type": "Text", "fields": {"text": label, "fontSize": 36}}]}]
    return node


def fade_components():
    return [{"type": "CanvasGroup", "fields": {"alpha": 0, "blocksRaycasts": False}},
            {"type": "Animator", "fields": {"controller": FADE}}, {"type": "UIFadeGroup"}]


def faded(name, pos, size, children, image=True):
    components = [rect(pos, size)] + ([{"type": "Image"}] if image else []) + fade_components()
    return {"name": name, "components": components, "children": children}


def write(package, asset, tree, dependencies=()):
    folder = ROOT / package
    folder.mkdir(parents=True, exist_ok=True)
    (folder / f"{asset}.template.json").write_text(json.dumps(tree, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")
    (folder / "package.json").write_text(json.dumps({"dependencies": list(dependencies), "downloadable": False}, indent=2) + "\n")


def slot_camera(index, position, yaw):
    height, distance = SLOT_CAMERA_OFFSET
    rad = math.radians(yaw)
    forward = (math.sin(rad), 0.0, math.cos(rad))
    pos = [round(position[0] + forward[0] * distance, 3), height, round(position[2] + forward[2] * distance, 3)]
    pitch = round(math.degrees(math.atan2(height - 0.4, distance)), 2)
    return {"name": f"VCam_{index:02d}", "active": False,
            "transform": {"position": pos, "euler": [pitch, (yaw + 180) % 360, 0]},
            "components": [{"type": "VirtualCamera", "fields": {"fieldOfView": 45}}]}


def interior_camera():
    cams = [slot_camera(i, p, y) for i, (p, y) in enumerate(SLOTS)]
    return {"name": "InteriorCamera", "components": [
        {"type": "InteriorCamera", "fields": {"_vcams": [ref(f"BlendList/VCam_{i:02d}") for i in range(len(SLOTS))],
                                              "_blendList": ref("BlendList"), "_blendTime": 0.5}}],
            "children": [{"name": "BlendList", "components": [{"type": "BlendListCamera"}], "children": cams}]}


def favorite_point_camera():
    return {"name": "FavoritePointCamera", "components": [
        {"type": "VirtualCameraController", "fields": {"_blendList": ref("BlendList"), "_blendTime": 0.5}}],
            "children": [{"name": "BlendList", "components": [{"type": "BlendListCamera"}]}]}


def matatabi():
    main = faded("MainWindow", [0, -520], [1000, 560], [
        text("Count", [-300, 200], [300, 80], 44),
        text("RestTimeLabel", [120, 200], [520, 80]),
        text("RestTime", [120, 120], [520, 80], 44),
        button("Prev", [-380, -40], [200, 120], ""),
        button("Use", [0, -40], [360, 120], ""),
        button("Next", [380, -40], [200, 120], ""),
    ])
    back = button("BackButton", [-420, 820], [160, 120], "×", faded=True)
    index = faded("LocationIndex", [0, 820], [300, 100], [text("Text", [0, 0], [300, 100], 44)], image=False)
    popup = faded("Popup", [0, 0], [900, 500], [text("Text", [0, 80], [820, 200]), button("OK", [0, -150], [300, 120], "")])
    c = "MainWindow/"
    fields = {
        "_mainWindowAnim": ref("MainWindow"), "_popupWindowAnim": ref("Popup"), "_backButtonAnim": ref("BackButton"),
        "_locationIndexAnim": ref("LocationIndex"),
        "_okText": ref("Popup/OK/Text"), "_decideText": ref(c + "Use/Text"), "_nextText": ref(c + "Next/Text"),
        "_prevText": ref(c + "Prev/Text"), "_restTimeLabelText": ref(c + "RestTimeLabel"), "_restTimeText": ref(c + "RestTime"),
        "_popupText": ref("Popup/Text"), "_countText": ref(c + "Count"), "_locationIndexText": ref("LocationIndex/Text"),
        "_particle": ref("Particle"),
        "_prevButton": ref(c + "Prev"), "_nextButton": ref(c + "Next"), "_useButton": ref(c + "Use"),
        "_returnButton": ref("BackButton"), "_popupOkButton": ref("Popup/OK"),
    }
    return {"name": "Matatabi", "components": [rect(full=True), {"type": "Canvas", "fields": {"sortingOrder": 60}},
                                              {"type": "UIMatatabiController", "fields": fields}],
            "children": [main, back, index, popup, {"name": "Particle", "components": [{"type": "ParticleSystem"}]}]}


TAB = {"$asset": "ui_submenu_tab", "$package": "ui_animator", "$kind": "controller"}
BUTTON = {"$asset": "ui_button", "$package": "ui_animator", "$kind": "controller"}
KINDS = ["Carpet", "Floor", "WallPaper"]  # the room's pattern kinds, in pattern-id order
PICTURES = {"Carpet": "rug", "Floor": "floor", "WallPaper": "wall"}
LAYOUTS = 4
PATTERNS = 4


def sprite(name):
    return {"$asset": name, "$kind": "sprite"}


def pattern_icon(k, i):
    at = f"Window_{k}/Icons/Icon_{i}/"  # references run from the template's root
    fields = {"CheckRemove": True, "ImageRemove": ref(at + "InUse"), "CheckNew": True, "ImageNew": ref(at + "New"),
              "CheckPrice": True, "TextPrice": ref(at + "Price")}
    return {"name": f"Icon_{i}", "components": [
        rect([-330 + 220 * i, 40], [200, 200]), {"type": "Image"}, {"type": "Button"},
        {"type": "Animator", "fields": {"controller": BUTTON}}, {"type": "IconManage", "fields": fields}],
            "children": [
                {"name": "Image", "components": [rect([0, 20], [160, 140]), {"type": "Image"}]},
                {"name": "New", "components": [rect([70, 80], [50, 50]), {"type": "Image", "enabled": False}]},
                text("Price", [0, -70], [200, 50], 32),
                {"name": "InUse", "active": False, "components": [rect([-70, 80], [50, 50])],
                 "children": [text("Text", [0, 0], [50, 50], 32, "✓")]}]}


def kind_window(k):
    return faded(f"Window_{k}", [0, -560], [1000, 620], [
        text("Description", [0, 230], [900, 80]),
        {"name": "Icons", "components": [rect([0, 0], [1000, 260])], "children": [pattern_icon(k, i) for i in range(PATTERNS)]},
        button("Cancel", [-380, -220], [200, 110], "×"),
        button("Preview", [0, -220], [300, 110], ""),
        button("Decide", [380, -220], [260, 110], ""),
    ])


def change_wallpaper():
    kinds = {"name": "KindButtons", "components": [rect([0, -160], [1000, 140])] + fade_components(), "children": [
        {"name": kind, "components": [rect([-330 + 330 * i, 0], [300, 120]), {"type": "Image"}, {"type": "Button"},
                                      {"type": "Animator", "fields": {"controller": TAB}}],
         "children": [text("Text", [0, 0], [300, 120])]} for i, kind in enumerate(KINDS)]}
    windows = [kind_window(k) for k in range(len(KINDS))]
    preview = faded("Preview", [0, -800], [400, 140], [button("Back", [0, 0], [300, 110], "×")], image=False)
    payment = faded("Payment", [0, -300], [900, 600], [
        text("Description", [0, 200], [820, 80]),
        {"name": "Image", "components": [rect([-120, 60], [80, 80]), {"type": "Image", "fields": {"sprite": sprite("ui_currency_0") | {"$package": "ui_item_menu"}}}]},
        text("Price", [60, 60], [300, 80], 44),
        button("Pay", [140, -170], [300, 120], ""),
        button("Back", [-220, -170], [200, 120], "×"),
    ])
    names = [f"ui_btn_{PICTURES[k]}_{layout:02d}_{n:02d}" for k in KINDS for layout in range(1, LAYOUTS + 1)
             for n in range(1, PATTERNS + 1)]
    icons = {PICTURES[k]: [ref(f"Window_{i}/Icons/Icon_{n}/Image") for n in range(PATTERNS)] for i, k in enumerate(KINDS)}
    fields = {
        "_iconRectParent": [ref(f"Window_{k}/Icons") for k in range(len(KINDS))],
        "_parentButton": [ref(f"KindButtons/{k}") for k in KINDS],
        "_parentButtonGroup": [ref(f"KindButtons/{k}") for k in KINDS],
        "_titleTexts": [ref(f"KindButtons/{k}/Text") for k in KINDS],
        "_fade": [ref("KindButtons")],
        "_cursorPrefab": {"$asset": "UI_cursor_group", "$package": "ui_cursor_group", "$kind": "template"},
        "_makeOverWindow": [ref(f"Window_{k}") for k in range(len(KINDS))],
        "_makeOverDescription": [ref(f"Window_{k}/Description") for k in range(len(KINDS))],
        "_cancleButton": [ref(f"Window_{k}/Cancel") for k in range(len(KINDS))],
        "_decideButton": [ref(f"Window_{k}/Decide") for k in range(len(KINDS))],
        "_previewButton": [ref(f"Window_{k}/Preview") for k in range(len(KINDS))],
        "_previewGroup": ref("Preview"), "_previewBackButton": ref("Preview/Back"),
        "_paymentAnim": ref("Payment"), "_paymentButton": ref("Payment/Pay"), "_paymentText": ref("Payment/Price"),
        "_paymentDescription": ref("Payment/Description"), "_paymentImage": ref("Payment/Image"),
        "_buyButtontext": ref("Payment/Pay/Text"), "_buyBackButton": ref("Payment/Back"),
        "_ticketSprite": [sprite(f"ui_currency_{i}") | {"$package": "ui_item_menu"} for i in (1, 2, 3)],
    }
    tree = {"name": "UIChangeWallpaper", "components": [
        rect(full=True), {"type": "Canvas", "fields": {"sortingOrder": 60}},
        {"type": "UIChangeWallpaper", "fields": {"wallIcons": icons["wall"], "floorIcons": icons["floor"],
                                                 "ragIcons": icons["rug"], "sprites": [sprite(n) for n in names]}},
        {"type": "MakeOverController", "fields": fields}],
            "children": [{"name": "SafeArea", "components": [rect(full=True), {"type": "UIAdaptiveScreen"}]},
                         kinds] + windows + [preview, payment]}
    return tree, names


def set_interior():
    slots = {"name": "SlotButtons", "components": [rect([0, 560], [1000, 140])] + fade_components(), "children": [
        {"name": f"Slot_{i}", "components": [rect([-375 + 250 * i, 0], [220, 120]), {"type": "Image"}, {"type": "Button"},
                                             {"type": "Animator", "fields": {"controller": BUTTON}}],
         "children": [text("Text", [0, 0], [220, 120], 44, str(i + 1))]} for i in range(len(SLOTS))]}
    preview = faded("PreviewGroup", [0, -800], [400, 140], [button("Back", [0, 0], [300, 110], "×")], image=False)
    fields = {
        "_cursorPrefab": {"$asset": "UI_cursor_group", "$package": "ui_cursor_group", "$kind": "template"},
        "_menuWindowPrefab": {"$asset": "UIMenuWindow", "$package": "ui_item_menu", "$kind": "template"},
        "_iconPrefab": {"$asset": "UIInteriorIcon", "$kind": "template"},
        "_tabSprites": [sprite(f"ui_submenu_tab_{i:02d}") | {"$package": "ui_item_menu"} for i in range(4)],
        "_mainMenuButtons": [ref(f"SlotButtons/Slot_{i}") for i in range(len(SLOTS))],
        "_previewButtonGroup": ref("PreviewGroup"), "_previewBackButton": ref("PreviewGroup/Back"),
    }
    menu = {"name": "UISetInterior", "components": [rect(full=True), {"type": "Canvas", "fields": {"sortingOrder": 60}},
                                                   {"type": "InteriorMenuController", "fields": fields}],
            "children": [slots, preview]}
    icon = {"name": "UIInteriorIcon", "components": [
        rect([0, 0], [200, 200]), {"type": "Image"}, {"type": "Button"}, {"type": "Animator", "fields": {"controller": BUTTON}},
        {"type": "InteriorIcon", "fields": {"_image": {"$ref": "", "$component": "Image"}, "_check": ref("Check"),
                                            "_countText": ref("Count"), "_animator": {"$ref": "", "$component": "Animator"}}}],
            "children": [text("Count", [0, -70], [200, 50], 30),
                         {"name": "Check", "active": False, "components": [rect([70, 70], [50, 50])],
                          "children": [text("Text", [0, 0], [50, 50], 32, "✓")]}]}
    return menu, icon


def komono_interior():
    counter = faded("LocationIndex", [0, 820], [300, 100], [text("Text", [0, 0], [300, 100], 44)], image=False)
    prev = button("Prev", [-420, 680], [200, 110], "", faded=True)
    next_ = button("Next", [420, 680], [200, 110], "", faded=True)
    preview = faded("PreviewGroup", [0, -800], [400, 140], [button("Back", [0, 0], [300, 110], "×")], image=False)
    fields = {
        "_cursorPrefab": {"$asset": "UI_cursor_group", "$package": "ui_cursor_group", "$kind": "template"},
        "_menuWindowPrefab": {"$asset": "UIMenuWindow", "$package": "ui_item_menu", "$kind": "template"},
        "_iconPrefab": {"$asset": "UIInteriorIcon", "$package": "ui_set_interior", "$kind": "template"},
        "_prevButton": ref("Prev"), "_nextButton": ref("Next"), "_prevText": ref("Prev/Text"), "_nextText": ref("Next/Text"),
        "_locationIndexText": ref("LocationIndex/Text"), "_locationIndexAnimator": ref("LocationIndex"),
        "_previewButtonGroup": ref("PreviewGroup"), "_previewBackButton": ref("PreviewGroup/Back"),
    }
    return {"name": "UI_Komono_Interior", "components": [
        rect(full=True), {"type": "Canvas", "fields": {"sortingOrder": 60}},
        {"type": "SmallInteriorMenuController", "fields": fields}], "children": [counter, prev, next_, preview]}


def small_interior_camera():
    return {"name": "SmallInteriorCamera", "components": [
        {"type": "SmallInteriorCamera", "fields": {"_blendList": ref("BlendList"), "_blendTime": 0.5}}],
            "children": [{"name": "BlendList", "components": [{"type": "BlendListCamera"}]}]}


GRADES = 3


def renovation():
    layouts = {"name": "Layouts", "components": [rect([0, 640], [1000, 140])] + fade_components(), "children": [
        {"name": f"Layout_{i}", "components": [rect([-375 + 250 * i, 0], [220, 120]), {"type": "Image"}, {"type": "Button"},
                                               {"type": "Animator", "fields": {"controller": TAB}}],
         "children": [text("Text", [0, 0], [220, 120], 44, str(i + 1)),
                      {"name": "Focus", "active": False, "components": [rect([0, -80], [60, 40])],
                       "children": [text("Text", [0, 0], [60, 40], 32, "▲")]}]} for i in range(LAYOUTS)]}

    def grade(g):
        at = f"Window/Grades/Grade_{g}/"
        return {"name": f"Grade_{g}", "components": [
            rect([-330 + 330 * g, -60], [300, 300]), {"type": "Image"}, {"type": "Button"},
            {"type": "Animator", "fields": {"controller": BUTTON}},
            {"type": "ChangeThemeIcon", "fields": {"_icon": ref(at + "Icon"), "_new": ref(at + "New"), "_check": ref(at + "Check"),
                                                   "_price": ref(at + "Price"), "_moneyIcon": ref(at + "Money")}}],
                "children": [{"name": "Icon", "components": [rect([0, 30], [260, 200]), {"type": "Image"}]},
                             {"name": "New", "active": False, "components": [rect([-110, 120], [60, 60]), {"type": "Image"}]},
                             {"name": "Check", "active": False, "components": [rect([110, 120], [60, 60])],
                              "children": [text("Text", [0, 0], [60, 60], 36, "✓")]},
                             {"name": "Money", "components": [rect([-60, -110], [50, 50]), {"type": "Image"}]},
                             text("Price", [40, -110], [160, 50], 32)]}

    window = faded("Window", [0, -200], [1000, 1000], [
        text("Title", [0, 440], [900, 80], 44),
        {"name": "ThemeImage", "components": [rect([0, 230], [800, 300]), {"type": "Image"}]},
        text("Description", [0, 40], [900, 80]),
        {"name": "Grades", "components": [rect([0, -120], [1000, 320])], "children": [grade(g) for g in range(GRADES)]},
        button("Back", [-380, -420], [200, 110], "×"),
        button("Preview", [0, -420], [300, 110], ""),
        button("Decide", [380, -420], [260, 110], ""),
    ])
    preview = faded("Preview", [0, -800], [400, 140], [button("Back", [0, 0], [300, 110], "×")], image=False)
    payment = faded("Payment", [0, -200], [900, 600], [
        text("PayText", [0, 220], [820, 80]),
        text("Description", [0, 130], [820, 80]),
        {"name": "PayType", "components": [rect([-120, 20], [80, 80]), {"type": "Image"}]},
        text("Price", [60, 20], [300, 80], 44),
        button("Pay", [140, -170], [300, 120], ""),
        button("Cancel", [-220, -170], [200, 120], "×"),
    ])
    icons = [f"ui_btn_room{l:02d}_{g:02d}" for l in range(1, LAYOUTS + 1) for g in range(1, GRADES + 1)]
    previews = [f"ui_preview_room{l:02d}_{g:02d}" for l in range(1, LAYOUTS + 1) for g in range(1, GRADES + 1)]
    fields = {
        "buttons": ref("Layouts"), "preview": ref("Preview"), "window": ref("Window"), "payment": ref("Payment"),
        "windowText": ref("Window/Title"), "description": ref("Window/Description"), "themeImage": ref("Window/ThemeImage"),
        "parentIcons": [ref(f"Layouts/Layout_{i}") for i in range(LAYOUTS)],
        "parentCusor": [ref(f"Layouts/Layout_{i}/Focus") for i in range(LAYOUTS)],
        "windowIcons": [ref(f"Window/Grades/Grade_{g}") for g in range(GRADES)],
        "payButton": ref("Payment/Pay"), "_payButtonText": ref("Payment/Pay/Text"), "payText": ref("Payment/PayText"),
        "payDescription": ref("Payment/Description"), "priceText": ref("Payment/Price"), "payTypeImage": ref("Payment/PayType"),
        "iconSprites": [sprite(n) for n in icons], "themeImageSprites": [sprite(n) for n in previews],
        "moneySprites": [sprite(f"ui_currency_{i}") | {"$package": "ui_item_menu"} for i in (0, 1)],
        "_windowDecideButton": ref("Window/Decide"), "_windowBackButton": ref("Window/Back"),
        "_windowPreviewButton": ref("Window/Preview"), "_previewBackButton": ref("Preview/Back"),
        "_payCancleButton": ref("Payment/Cancel"), "_windowDecideText": ref("Window/Decide/Text"),
        "_windowPreviewText": ref("Window/Preview/Text"),
    }
    tree = {"name": "UIRenovation", "components": [rect(full=True), {"type": "Canvas", "fields": {"sortingOrder": 60}},
                                                  {"type": "ChangeThemeParam", "fields": fields}],
            "children": [{"name": "SafeArea", "components": [rect(full=True), {"type": "UIAdaptiveScreen"}]},
                         layouts, window, preview, payment]}
    return tree, icons + previews


def write_sprites(package, names, texture):
    folder = ROOT / package
    (folder / f"{texture}.texture.json").write_text(json.dumps({"width": 1024, "height": 1024}) + "\n")
    for name in names:
        (folder / f"{name}.sprite.json").write_text(json.dumps({"width": 128, "height": 128, "texture": texture}) + "\n")


def main():
    write("interior_camera", "InteriorCamera", interior_camera())
    write("favorite_point_camera", "FavoritePointCamera", favorite_point_camera())
    write("ui_matatabi", "Matatabi", matatabi(), ["ui_animator"])
    tree, names = change_wallpaper()
    write("ui_change_wallpaper", "UIChangeWallpaper", tree, ["ui_animator", "ui_cursor_group", "ui_item_menu"])
    write_sprites("ui_change_wallpaper", names, "ui_makeover_parts")
    tree, names = renovation()
    write("ui_renovation", "UIRenovation", tree, ["ui_animator", "ui_item_menu"])
    write_sprites("ui_renovation", names, "ui_renovation_parts")
    write("small_interior_camera", "SmallInteriorCamera", small_interior_camera())
    write("ui_komono_interior", "UI_Komono_Interior", komono_interior(),
          ["ui_animator", "ui_cursor_group", "ui_item_menu", "ui_set_interior"])
    menu, icon = set_interior()
    write("ui_set_interior", "UISetInterior", menu, ["ui_animator", "ui_cursor_group", "ui_item_menu"])
    write("ui_set_interior", "UIInteriorIcon", icon, ["ui_animator", "ui_cursor_group", "ui_item_menu"])


if __name__ == "__main__":
    main()
