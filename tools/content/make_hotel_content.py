#!/usr/bin/env python3
"""Writes the pet hotel's and the foster-parent window's templates of the sample content set.

  content/packages/ui_hotel/         UIHotel (HotelUI: top page with 3 home and 6 hotel status cards, the home
                                     page with 3 room icons, the hotel page with 6 slot icons, the live preview)
                                     and the room pictures ui_hotel_room_00 (no theme) .. ui_hotel_room_12 (by
                                     room theme id)
  content/packages/ui_fosterparent/  UIFosterParent (FosterParentUI, the same layout; pictures from ui_hotel)

The decide effect is the item menus' UIDecideParticle (ui_item_menu).
Rerun after changing the layout:
  python3 tools/content/make_hotel_content.py
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2] / "content" / "packages"
FADE = {"$asset": "ui_fade", "$package": "ui_animator", "$kind": "controller"}
HOME_COUNT = 3
HOTEL_COUNT = 6
THEMES = 12  # room theme ids 1..12; picture 0 stands for a room without a record


def ref(path):
    return {"$ref": path}


def rect(pos=(0, 0), size=(0, 0), full=False):
    if full:
        return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}
    return {"type": "RectTransform", "fields": {"anchoredPosition": list(pos), "sizeDelta": list(size)}}


def text(name, pos, size, font=36, value=""):
    return {"name": name, "components": [rect(pos, size), {"type": "Text", "fields": {"text": value, "fontSize": font}}]}


def image(name, pos, size, active=True, fields=None):
    node = {"name": name, "components": [rect(pos, size), {"type": "Image", "fields": fields or {}}]}
    if not active:
        node["active"] = False
    return node


def button(name, pos, size, label=None, children=()):
    node = {"name": name, "components": [rect(pos, size), {"type": "Image"}, {"type": "Button"}], "children": list(children)}
    if label is not None:
        node["children"].append({"name": "Text", "components": [rect(full=True), {"type": "Text", "fields": {"text": label, "fontSize": 36}}]})
    return node


def page(name, children):
    return {"name": name, "components": [rect(full=True), {"type": "CanvasGroup", "fields": {"alpha": 0, "blocksRaycasts": False}},
                                         {"type": "Animator", "fields": {"controller": FADE}}, {"type": "UIFadeGroup"}],
            "children": children}


def card(at, name, pos, size):
    """A status card (HotelStatusParam); `at` is its path from the template's root."""
    w, h = size
    fields = {"_roomNameText": ref(at + "RoomName"), "_ActiveParent": ref(at + "Active"), "_BlankParent": ref(at + "Blank"),
              "_LockParent": ref(at + "Lock"), "_textName": ref(at + "Active/Name"),
              "_friendshipLvText": ref(at + "Active/FriendshipLv"), "_lvText": ref(at + "Active/Lv"),
              "_rectHeart": ref(at + "Active/Heart"), "_blankText": ref(at + "Blank/Text"), "_rockText": ref(at + "Lock/Text")}
    face = lambda n, kids: {"name": n, "active": False, "components": [rect((0, -30), (w, h - 60))], "children": kids}
    return {"name": name, "components": [rect(pos, size), {"type": "Image", "fields": {"raycastTarget": False}},
                                         {"type": "HotelStatusParam", "fields": fields}],
            "children": [
                text("RoomName", (0, h / 2 - 30), (w, 50), 30),
                face("Active", [text("Name", (0, 40), (w, 50), 34), text("FriendshipLv", (-30, -10), (w - 80, 40), 26),
                                text("Lv", (w / 2 - 40, -10), (70, 40), 26),
                                image("Heart", (0, -50), (w - 40, 20), fields={"fillAmount": 0, "raycastTarget": False})]),
                face("Blank", [text("Text", (0, 0), (w, 50), 30)]),
                face("Lock", [text("Text", (0, 0), (w, 80), 26)])]}


def icon(at, name, pos):
    """A slot icon (HotelSelectIcon) of the home or hotel page."""
    fields = {"_nameText": ref(at + "Name"), "_iconImage": ref(at + "Picture"), "_selectObject": ref(at + "Select"),
              "_animalObject": ref(at + "Animal"), "_lockObject": ref(at + "Lock"), "_lockText": ref(at + "Lock/Text"),
              "_IconButton": ref(at.rstrip("/"))}
    return {"name": name, "components": [rect(pos, (300, 300)), {"type": "Image"}, {"type": "Button"},
                                         {"type": "HotelSelectIcon", "fields": fields}],
            "children": [image("Picture", (0, 20), (260, 200)), text("Name", (0, -120), (300, 50), 30),
                         image("Select", (0, 0), (310, 310), active=False), image("Animal", (110, 110), (60, 60), active=False),
                         {"name": "Lock", "active": False, "components": [rect((0, 20), (260, 200))],
                          "children": [text("Text", (0, 0), (260, 60), 30)]}]}


def half(name, pos, size, cards, grid):
    """One half of the top page: a button that selects it with its highlight, and its status cards
    over it (they let taps through to the button)."""
    cols, cw, ch, top = grid
    at = f"TopWindow/{name}Cards/"
    select = image("Select", (0, 0), (size[0] + 20, size[1] + 20), active=False, fields={"raycastTarget": False})
    area = button(name, pos, size, children=[text("Name", (0, size[1] / 2 - 40), (size[0], 60), 40), select])
    children = []
    for i in range(cards):
        x = -(cols - 1) * (cw + 20) / 2 + (cw + 20) * (i % cols)
        y = top - (ch + 20) * (i // cols)
        children.append(card(f"{at}Card_{i}/", f"Card_{i}", (x, y), (cw, ch)))
    return [area, {"name": f"{name}Cards", "components": [rect(pos, size)], "children": children}]


def slot_icons(window, count):
    icons = []
    for i in range(count):
        x = -330 + 330 * (i % 3)
        y = -300 - 330 * (i // 3)
        icons.append(icon(f"{window}/Icons/Icon_{i}/", f"Icon_{i}", (x, y)))
    return {"name": "Icons", "components": [rect((0, 0), (1000, 800))], "children": icons}


def window(name, component):
    top = page("TopWindow", [
        text("Title", (0, 860), (900, 80), 48),
        *half("MyHome", (0, 430), (1020, 560), HOME_COUNT, (3, 310, 400, -30)),
        *half("Hotel", (0, -310), (1020, 820), HOTEL_COUNT, (3, 310, 320, 170)),
        button("Back", (-330, -840), (260, 120), "×"),
        button("Decide", (200, -840), (400, 120), ""),
    ])
    home = page("MyHomeWindow", [text("Title", (0, 860), (900, 80), 48), slot_icons("MyHomeWindow", HOME_COUNT),
                                 button("Back", (-330, -840), (260, 120), "×"), button("Decide", (200, -840), (400, 120), "")])
    hotel = page("HotelWindow", [text("Title", (0, 860), (900, 80), 48), slot_icons("HotelWindow", HOTEL_COUNT),
                                 button("Back", (-330, -840), (260, 120), "×"), button("Decide", (200, -840), (400, 120), "")])
    preview = {"name": "AnimalImage", "components": [rect((0, 330), (700, 700)), {"type": "RawImage", "fields": {"raycastTarget": False}}]}
    loading = text("Loading", (0, 330), (400, 80), 40, "…")
    pictures = [{"$asset": f"ui_hotel_room_{i:02d}", "$package": "ui_hotel", "$kind": "sprite"} for i in range(THEMES + 1)]
    fields = {
        "_topWindowName": ref("TopWindow/Title"), "_topWindowButtonText": ref("TopWindow/Decide/Text"),
        "_topMyHomeName": ref("TopWindow/MyHome/Name"), "_topFriendHotelName": ref("TopWindow/Hotel/Name"),
        "_myhomeWindowName": ref("MyHomeWindow/Title"), "_myhomeWindowButtonText": ref("MyHomeWindow/Decide/Text"),
        "_hotelWindowName": ref("HotelWindow/Title"), "_hotelWindowButtonText": ref("HotelWindow/Decide/Text"),
        "_topWindowAnim": ref("TopWindow"),
        "_myHomeList": [ref(f"TopWindow/MyHomeCards/Card_{i}") for i in range(HOME_COUNT)],
        "_hotelList": [ref(f"TopWindow/HotelCards/Card_{i}") for i in range(HOTEL_COUNT)],
        "_myHomeSelectObject": ref("TopWindow/MyHome/Select"), "_hotelSelectObject": ref("TopWindow/Hotel/Select"),
        "_topSelectButton": [ref("TopWindow/MyHome"), ref("TopWindow/Hotel")],
        "_topDecideButton": ref("TopWindow/Decide"), "_topBackButton": ref("TopWindow/Back"),
        "_hotelWindowAnim": ref("HotelWindow"),
        "_selectHotelIcon": [ref(f"HotelWindow/Icons/Icon_{i}") for i in range(HOTEL_COUNT)],
        "_hotelDecideButton": ref("HotelWindow/Decide"), "_hotelBackButton": ref("HotelWindow/Back"),
        "_myhomeWindowAnim": ref("MyHomeWindow"),
        "_selectMyHomeIcon": [ref(f"MyHomeWindow/Icons/Icon_{i}") for i in range(HOME_COUNT)],
        "_spriteMyHomeIcon": pictures,
        "_myhomeDecideButton": ref("MyHomeWindow/Decide"), "_myhomeBackButton": ref("MyHomeWindow/Back"),
        "_loadingObject": ref("Loading"),
        "_particleTemplate": {"$asset": "UIDecideParticle", "$package": "ui_item_menu", "$kind": "template"},
        "_AnimalImage": ref("AnimalImage"),
    }
    return {"name": name, "components": [rect(full=True), {"type": "Canvas", "fields": {"sortingOrder": 60}},
                                         {"type": component, "fields": fields}],
            "children": [preview, loading, top, home, hotel]}


def write_json(path, value):
    path.write_text(json.dumps(value, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")


def main():
    hotel = ROOT / "ui_hotel"
    hotel.mkdir(parents=True, exist_ok=True)
    for old in hotel.glob("ui_hotel_room_*.sprite.json"):
        old.unlink()
    write_json(hotel / "ui_hotel_rooms.texture.json", {"width": 1024, "height": 1024})
    for i in range(THEMES + 1):
        write_json(hotel / f"ui_hotel_room_{i:02d}.sprite.json", {"width": 256, "height": 200, "texture": "ui_hotel_rooms"})
    deps = ["ui_animator", "ui_item_menu"]
    write_json(hotel / "UIHotel.template.json", window("UIHotel", "HotelUI"))
    write_json(hotel / "package.json", {"dependencies": deps, "downloadable": False})
    foster = ROOT / "ui_fosterparent"
    foster.mkdir(parents=True, exist_ok=True)
    write_json(foster / "UIFosterParent.template.json", window("UIFosterParent", "FosterParentUI"))
    write_json(foster / "package.json", {"dependencies": deps + ["ui_hotel"], "downloadable": False})


if __name__ == "__main__":
    main()
