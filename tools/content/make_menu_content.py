#!/usr/bin/env python3
"""Writes the item-menu templates of the sample content set.

  content/packages/ui_cursor_group/  UI_cursor_group (the cursor frame of the item windows)
  content/packages/ui_item_menu/     UIMenuWindow (the icon-grid window with tabs, description,
                                     remove, decide, back and preview buttons), UIMenuIcon (the
                                     kit's grid icon), UIPayment (the purchase-amount window),
                                     UIShopPreview (the preview panel), UIPetInfo (a pet status
                                     card), UICommonItemWindow, the decide particle, the tab,
                                     currency and gauge sprites
  content/packages/ui_pet_info/      UIPetInfoManager (the room menu's card carousel, cards from
                                     ui_item_menu/UIPetInfo) and its page-mark sprites
  content/packages/ui_animator/      ui_submenu_tab (the tab animator: "FadeIn" / "FadeOut"),
                                     ui_menu_panel (the fade triggers over a panel shown at first),
                                     ui_petinfo_effect (a card's care effect: trigger "In")

Rerun after changing the layout below:  python3 tools/content/make_menu_content.py
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2] / "content" / "packages"
TABS = 4
PAGE_ICONS = 8
CELL = [130, -130, 240, -240]  # first cell's anchor point, column and row step


def rect(pos=(0, 0), size=(100, 100), anchor=None, pivot=None):
    fields = {"anchoredPosition": list(pos), "sizeDelta": list(size)}
    if anchor:
        fields["anchorMin"], fields["anchorMax"] = list(anchor[0]), list(anchor[1])
    if pivot:
        fields["pivot"] = list(pivot)
    return {"type": "RectTransform", "fields": fields}


STRETCH = (((0, 0), (1, 1)))


def node(name, components, children=(), active=True):
    out = {"name": name, "components": components, "children": list(children)}
    if not active:
        out["active"] = False
    return out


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


def animator(controller):
    return {"type": "Animator", "fields": {"controller": asset(controller, "controller", "ui_animator")}}


FADE = [animator("ui_fade"), {"type": "CanvasGroup", "fields": {"alpha": 0, "blocksRaycasts": False}}, {"type": "UIFadeGroup"}]


def label(name="Text", size=32, text=""):
    fields = {"fontSize": size}
    if text:
        fields["text"] = text
    return node(name, [rect(size=(0, 0), anchor=STRETCH), {"type": "Text", "fields": fields}])


def button(name, pos, size, with_label=True, extra=(), active=True):
    comps = [rect(pos, size), {"type": "Image"}, {"type": "Button"}] + list(extra)
    return node(name, comps, [label()] if with_label else [], active)


def menu_window():
    tabs = [node(f"Tab_{i}", [rect((-330 + 220 * i, 0), (200, 90)), {"type": "Image"}, {"type": "Button"},
                              animator("ui_submenu_tab")]) for i in range(TABS)]
    positions = [node(f"Position_{i}", [rect((130 + 240 * (i % 4), -130 - 240 * (i // 4)), (200, 200))])
                 for i in range(PAGE_ICONS)]
    remove = button("RemoveButton", (0, 0), (200, 200), active=False)
    content = node("Content", [rect(size=(0, 520), anchor=((0, 1), (1, 1)), pivot=(0.5, 1))], [remove])
    scroll = node("ScrollView", [rect((0, 20), (980, 760)), {"type": "Image"},
                                 {"type": "ScrollRect", "fields": {"content": ref("Window/ScrollView/Viewport/Content"),
                                                                   "viewport": ref("Window/ScrollView/Viewport"),
                                                                   "horizontal": False}},
                                 {"type": "MenuScrollRect", "fields": {"_removeButton": ref("Window/ScrollView/Viewport/Content/RemoveButton")}}],
                  [node("Viewport", [rect(size=(0, 0), anchor=STRETCH)], [content])])
    # The panel starts shown (a layer above 0 is hidden by its window); the root fades as a whole.
    panel = [animator("ui_menu_panel"), {"type": "CanvasGroup"}, {"type": "UIFadeGroup"}]
    window = node("Window", [rect(size=(1000, 1300))] + panel, [
        node("Title", [rect((0, 600), (900, 90)), {"type": "Text", "fields": {"fontSize": 44}}]),
        node("Tabs", [rect((0, 500), (900, 90))], tabs),
        scroll,
        node("Pages", [rect((0, 20), (980, 760))], positions, active=False),
        node("Description", [rect((0, -430), (900, 120)), {"type": "Text", "fields": {"fontSize": 32}}]),
        node("Empty", [rect((0, 100), (900, 90)), {"type": "Text", "fields": {"fontSize": 36}}]),
        button("Decide", (250, -570), (300, 110)),
        button("Back", (-250, -570), (300, 110)),
        button("Preview", (0, -570), (160, 110), active=False),
    ])
    fields = {
        "_windowObj": ref("Window"),
        "_particlePrefab": asset("UIDecideParticle", "template"),
        "_positions": [ref(f"Window/Pages/Position_{i}") for i in range(PAGE_ICONS)],
        "_windowText": ref("Window/Title"),
        "_emptyText": ref("Window/Empty"),
        "_descriptionText": ref("Window/Description"),
        "_preview": ref("Window/Preview"),
        "_backButton": ref("Window/Back"),
        "_decideButton": ref("Window/Decide"),
        "_menuScrollRect": ref("Window/ScrollView"),
        "_itemRect": CELL,
        "_tabImages": [ref(f"Window/Tabs/Tab_{i}") for i in range(TABS)],
    }
    return node("UIMenuWindow", [rect(size=(0, 0), anchor=STRETCH)] + FADE +
                [{"type": "MenuWindow", "fields": fields}], [window])


def menu_icon():
    return node("UIMenuIcon", [rect(size=(200, 200)), {"type": "Image"}, {"type": "Button"}, animator("ui_button"),
                               {"type": "MenuIcon", "fields": {"_image": ref("", "Image"), "_countText": ref("Count"),
                                                               "_newMark": ref("New"), "_selectedMark": ref("Selected")}}],
                [label("Count", 30),
                 node("New", [rect((-70, 70), (50, 50)), {"type": "Image"}], active=False),
                 node("Selected", [rect((70, 70), (50, 50)), {"type": "Image"}], active=False)])


def payment():
    fields = {"DispImage": ref("Window/Picture"), "_textAmount": ref("Window/Amount"), "_textPrice": ref("Window/Price"),
              "_textDescription": ref("Window/Description"), "_moneyIcon": ref("Window/Currency"),
              "_iconSprite": [asset(f"ui_currency_{i}", "sprite") for i in range(4)],
              "_decideButton": ref("Window/Decide"), "_backButton": ref("Window/Back"),
              "_buyButtonText": ref("Window/Decide/Text"), "_windowName": ref("Window/Title"),
              "_numberUpButton": ref("Window/Up"), "_numberDownButton": ref("Window/Down")}
    return node("UIPayment", [rect(size=(0, 0), anchor=STRETCH)] + FADE + [{"type": "Payment", "fields": fields}], [
        node("Window", [rect(size=(900, 900)), {"type": "Image"}], [
            node("Title", [rect((0, 400), (800, 80)), {"type": "Text", "fields": {"fontSize": 40}}]),
            node("Picture", [rect((0, 230), (256, 256)), {"type": "Image"}]),
            node("Amount", [rect((0, 40), (400, 80)), {"type": "Text", "fields": {"fontSize": 40}}]),
            node("Currency", [rect((-120, -60), (60, 60)), {"type": "Image"}]),
            node("Price", [rect((40, -60), (300, 80)), {"type": "Text", "fields": {"fontSize": 40}}]),
            node("Description", [rect((0, -170), (800, 100)), {"type": "Text", "fields": {"fontSize": 30}}]),
            button("Decide", (200, -360), (300, 110)),
            button("Back", (-200, -360), (300, 110)),
            node("Up", [rect((260, 40), (100, 100)), {"type": "Image"}, {"type": "Button"}], [label(text="+")]),
            node("Down", [rect((-260, 40), (100, 100)), {"type": "Image"}, {"type": "Button"}], [label(text="-")]),
        ])])


def shop_preview():
    return node("UIShopPreview", [rect(size=(0, 0), anchor=STRETCH)] + FADE +
                [{"type": "ShopPreview", "fields": {"_backButton": ref("Back")}}],
                [button("Back", (-380, -800), (240, 110))])


HEARTS = 5
GAUGE_LEVELS = 5
STATE_TYPES = ["Happy", "Moisure", "Food", "Clean"]  # the order of PetInfo.StateFullType


def pet_info():
    """One pet status card: level, name, four gauges, the hearts, the arrows and the effects."""
    gauges = ["Mood", "Hunger", "Moisture", "Cleanliness"]
    effects = lambda group: node(group, [rect(size=(0, 0), anchor=STRETCH)], [
        node(t, [rect(size=(0, 0), anchor=STRETCH), animator("ui_petinfo_effect")]) for t in STATE_TYPES])
    fields = {"_infoOn": ref("On"), "_infoOff": ref("Off"), "_friendshipLvText": ref("FriendshipLv"),
              "_lvText": ref("Level"), "_textName": ref("Name"),
              "_imageMood": ref("Condition/Mood"), "_imageHunger": ref("Condition/Hunger"),
              "_imageMoisture": ref("Condition/Moisture"), "_imageCleanliness": ref("Condition/Cleanliness"),
              "_spriteSet": [asset(f"ui_petinfo_gauge_{i:02d}", "sprite") for i in range(GAUGE_LEVELS)],
              "_rectHeart": [ref(f"Hearts/Heart_{i}") for i in range(HEARTS)],
              "_conditionGroup": ref("Condition"), "_arrowGrp": ref("Arrows"),
              "_leftButton": ref("Arrows/Left"), "_rightButton": ref("Arrows/Right"),
              "_stateFull": [ref(f"StateFull/{t}") for t in STATE_TYPES],
              "_stateEffect": [ref(f"StateEffect/{t}") for t in STATE_TYPES]}
    # Hearts grow from their left edge, so a part-filled heart keeps its place.
    hearts = [node(f"Heart_{i}", [rect((-100 + 40 * i, 0), (36, 32), pivot=(0, 0.5)), {"type": "Image"}])
              for i in range(HEARTS)]
    # The card as drawn: a screen that fades it in holds it hidden from its fade animator's "Init";
    # the room's carousel stops the animator, and its swipe list sets the cards' alpha.
    shown = [animator("ui_fade"), {"type": "CanvasGroup"}, {"type": "UIFadeGroup"}]
    return node("UIPetInfo", [rect((-330, 760), (380, 110))] + shown + [{"type": "PetInfo", "fields": fields}], [
        node("On", [rect(size=(0, 0), anchor=STRETCH), {"type": "Image"}]),
        node("Off", [rect(size=(0, 0), anchor=STRETCH), {"type": "Image", "fields": {"color": [1, 1, 1, 0]}}]),
        node("FriendshipLv", [rect((-130, 30), (110, 30)), {"type": "Text", "fields": {"fontSize": 18}}]),
        node("Level", [rect((-130, -10), (110, 50)), {"type": "Text", "fields": {"fontSize": 36}}]),
        node("Name", [rect((40, 30), (220, 40)), {"type": "Text", "fields": {"fontSize": 28}}]),
        node("Condition", [rect((40, -10), (220, 40))], [
            node(g, [rect((-80 + 54 * i, 0), (40, 40)), {"type": "Image"}]) for i, g in enumerate(gauges)]),
        node("Hearts", [rect((40, -40), (220, 32))], hearts),
        node("Arrows", [rect(size=(0, 0), anchor=STRETCH)], [
            button("Left", (-215, 0), (50, 110), with_label=False),
            button("Right", (215, 0), (50, 110), with_label=False)]),
        effects("StateFull"),
        effects("StateEffect"),
    ])


def pet_info_manager():
    """The room menu's card carousel: a paged swipe list of cards over a row of page marks."""
    content = node("Content", [rect(size=(380, 110), anchor=((0, 0.5), (0, 0.5)), pivot=(0, 0.5))])
    scroll = node("ScrollView", [rect(size=(380, 110)),
                                 {"type": "ScrollRect", "fields": {"content": ref("ScrollView/Viewport/Content"),
                                                                   "viewport": ref("ScrollView/Viewport"),
                                                                   "vertical": False}},
                                 {"type": "SwipeScrollView", "fields": {"_scrollRect": ref("ScrollView", "ScrollRect")}}],
                  [node("Viewport", [rect(size=(0, 0), anchor=STRETCH)], [content])])
    fields = {"_petInfoTemplate": asset("UIPetInfo", "template", "ui_item_menu"), "_pageGroup": ref("Pages"),
              "_pageHome": asset("ui_petinfo_page_home", "sprite"), "_pageDot": asset("ui_petinfo_page_dot", "sprite"),
              "SwipeSV": ref("ScrollView", "SwipeScrollView")}
    return node("UIPetInfoManager", [rect((-330, 760), (380, 110)), {"type": "PetInfoManager", "fields": fields}], [
        scroll,
        node("Pages", [rect((0, -85), (380, 50))]),
    ])


def common_item_window():
    content = node("Content", [rect(size=(0, 520), anchor=((0, 1), (1, 1)), pivot=(0.5, 1))])
    fields = {"_windowAnimator": ref("", "Animator"), "_titleText": ref("Title"),
              "_itemScrollView": ref("ScrollView"), "_segment": [0, 4], "_itemPosParam": CELL,
              "_decideButton": ref("Decide"), "_backButton": ref("Back"), "_previewEnable": False,
              "_previewButton": ref("Preview")}  # the feature sets the item template (its own CommonItem)
    return node("UICommonItemWindow", [rect(size=(1000, 1100))] + FADE + [{"type": "CommonItemWindow", "fields": fields}], [
        node("Title", [rect((0, 500), (900, 90)), {"type": "Text", "fields": {"fontSize": 44}}]),
        node("ScrollView", [rect((0, 20), (980, 760)), {"type": "Image"},
                            {"type": "ScrollRect", "fields": {"content": ref("ScrollView/Viewport/Content"),
                                                              "viewport": ref("ScrollView/Viewport"), "horizontal": False}}],
             [node("Viewport", [rect(size=(0, 0), anchor=STRETCH)], [content])]),
        button("Decide", (250, -470), (300, 110)),
        button("Back", (-250, -470), (300, 110)),
        button("Preview", (0, -470), (160, 110), active=False),
    ])


def cursor():
    return node("UI_cursor_group", [rect(size=(220, 220)), {"type": "Image", "fields": {"raycastTarget": False}}])


def particle():
    return node("UIDecideParticle", [rect(size=(200, 200)), {"type": "ParticleSelfDestruct"}],
                [node("Burst", [rect(size=(0, 0), anchor=STRETCH), animator("ui_fade")])])


def tab_controller():
    states = [{"name": "ui_submenu_tab_fadeout", "length": 0.2, "loop": True},
              {"name": "ui_submenu_tab_fadein", "length": 0.2, "loop": True}]
    transitions = [{"from": "any", "to": "ui_submenu_tab_fadein", "conditions": [{"parameter": "FadeIn"}]},
                   {"from": "any", "to": "ui_submenu_tab_fadeout", "conditions": [{"parameter": "FadeOut"}]}]
    return {"parameters": [{"name": "FadeIn", "type": "trigger"}, {"name": "FadeOut", "type": "trigger"}],
            "layers": [{"name": "Base Layer", "defaultState": "ui_submenu_tab_fadeout", "states": states,
                        "transitions": transitions}]}


def effect_controller():
    """A card's care effect: "In" plays it once, then it rests."""
    states = [{"name": "ui_petinfo_effect_idle", "length": 1.0, "loop": True},
              {"name": "ui_petinfo_effect_in", "length": 0.5}]
    transitions = [{"from": "any", "to": "ui_petinfo_effect_in", "conditions": [{"parameter": "In"}]},
                   {"from": "ui_petinfo_effect_in", "to": "ui_petinfo_effect_idle", "exitTime": 1.0}]
    return {"parameters": [{"name": "In", "type": "trigger"}],
            "layers": [{"name": "Base Layer", "defaultState": "ui_petinfo_effect_idle", "states": states,
                        "transitions": transitions}]}


def panel_controller():
    """The fade triggers of ui_fade over a panel that starts shown ("ui_menu_group_idle")."""
    fade = json.loads((ROOT / "ui_animator" / "ui_fade.controller.json").read_text())
    fade["layers"][0]["defaultState"] = "ui_menu_group_idle"
    return fade


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(data, indent=1, ensure_ascii=False) + "\n")


def main():
    write(ROOT / "ui_cursor_group" / "package.json", {"dependencies": [], "downloadable": False})
    write(ROOT / "ui_cursor_group" / "UI_cursor_group.template.json", cursor())
    menu = ROOT / "ui_item_menu"
    write(menu / "package.json", {"dependencies": ["ui_animator"], "downloadable": False})
    for tree in (menu_window(), menu_icon(), payment(), shop_preview(), pet_info(), common_item_window(), particle()):
        write(menu / f"{tree['name']}.template.json", tree)
    write(menu / "ui_menu_parts.texture.json", {"width": 256, "height": 256})
    for name in [f"ui_submenu_tab_{i:02d}" for i in range(TABS)] + [f"ui_currency_{i}" for i in range(4)]:
        write(menu / f"{name}.sprite.json", {"width": 200, "height": 90, "texture": "ui_menu_parts"})
    for i in range(GAUGE_LEVELS):
        write(menu / f"ui_petinfo_gauge_{i:02d}.sprite.json", {"width": 40, "height": 40, "texture": "ui_menu_parts"})
    write(ROOT / "ui_animator" / "ui_petinfo_effect.controller.json", effect_controller())
    cards = ROOT / "ui_pet_info"
    write(cards / "package.json", {"dependencies": ["ui_item_menu"], "downloadable": False})
    write(cards / "UIPetInfoManager.template.json", pet_info_manager())
    write(cards / "ui_petinfo_page.texture.json", {"width": 64, "height": 64})
    for name in ("ui_petinfo_page_home", "ui_petinfo_page_dot"):
        write(cards / f"{name}.sprite.json", {"width": 50, "height": 50, "texture": "ui_petinfo_page"})
    write(ROOT / "ui_animator" / "ui_submenu_tab.controller.json", tab_controller())
    write(ROOT / "ui_animator" / "ui_menu_panel.controller.json", panel_controller())


if __name__ == "__main__":
    main()
