#!/usr/bin/env python3
"""Writes the kennel's content of the sample content set.

  content/packages/ui_kennel/       UIKennel (selectors, detail view, info card, colour reveal, room
                                    choice, the name window), its reveal animator and the emoji pattern
  content/packages/ui_first_setup/  UIFirstSetup (the birthday window)
  content/packages/noword/          the forbidden-word pattern per text language (jp, en, han, fr, it,
                                    de, es, ko, pt, tr)
  content/packages/scene_kennel*/   three objects tagged "SpawnPoint" and the main camera in every kennel scene

Fading parts carry a canvas group, the common fade animator and UIFadeGroup; the two-page windows
the common window animator. The kennel's canvas lies below the title's (the title logo shows over
the first kennel). Selector buttons are named after what they choose (the breed's member
name, the colour category, Male/Female/Either, Long/Short/Either). Rerun after changing the layout:
  python3 tools/content/make_kennel_content.py
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2] / "content" / "packages"
FADE = {"$asset": "ui_fade", "$package": "ui_animator", "$kind": "controller"}
WINDOW = {"$asset": "ui_window", "$package": "ui_animator", "$kind": "controller"}
REVEAL = {"$asset": "ui_kennel_gacha", "$kind": "controller"}
BREEDS = ["Mike", "ScottishFold", "AmericanShorthair", "Bengal", "Abyssinian", "RussianBlue", "BritishShorthair",
          "ExoticShorthair"]


def rect(pos=None, size=None, full=False):
    if full:
        return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}
    return {"type": "RectTransform", "fields": {"anchoredPosition": pos, "sizeDelta": size}}


def text(name, pos, size=(900, 80), font=36, value=""):
    return {"name": name, "components": [rect(pos, list(size)), {"type": "Text", "fields": {"text": value, "fontSize": font}}]}


def button(name, pos, size=(200, 110), label="", kind="Button", extra=None, children=None):
    kids = [{"name": "Text", "components": [rect(full=True), {"type": "Text", "fields": {"text": label, "fontSize": 32}}]}]
    return {"name": name, "components": [rect(pos, list(size)), {"type": "Image"}, {"type": kind}] + (extra or []),
            "children": kids + (children or [])}


def faded(name, children, pos=(0, 0), size=None, image=False, full=False, extra=None, raycast=True):
    comps = [rect(full=True) if full else rect(list(pos), list(size))]
    if image:
        comps.append({"type": "Image", "fields": {"raycastTarget": raycast}})
    comps += [{"type": "CanvasGroup", "fields": {"alpha": 0, "blocksRaycasts": False}},
              {"type": "Animator", "fields": {"controller": FADE}}, {"type": "UIFadeGroup"}] + (extra or [])
    return {"name": name, "components": comps, "children": children}


def window(name, children, size=(960, 1000)):
    return {"name": name, "components": [rect([0, 0], list(size)), {"type": "Image"},
                                         {"type": "CanvasGroup", "fields": {"alpha": 0, "blocksRaycasts": False}},
                                         {"type": "Animator", "fields": {"controller": WINDOW}}, {"type": "UIFadeGroup"}],
            "children": children}


def ref(path):
    return {"$ref": path}


def row_buttons(names, y, width=1000, size=(200, 110)):
    step = width / max(len(names), 1)
    x0 = -width / 2 + step / 2
    return [button(n, [round(x0 + i * step), y], size) for i, n in enumerate(names)]


def caption():
    """A selector's heading, above its buttons (shown and hidden with them)."""
    return text("Caption", [0, 280])


def selector_badge(name, pos, path):
    """A selector button with its "new" badge (FriendsSelectIcon); path: the button's own path."""
    return button(name, pos, extra=[{"type": "FriendsSelectIcon", "fields": {"_newMark": ref(path + "/New")}}],
                  children=[{"name": "New", "active": False, "components": [rect([70, 40], [60, 30]),
                                                                            {"type": "Text", "fields": {"text": "NEW", "fontSize": 20}}]}])


def kennel_ui():
    fields = {}
    g1 = "RootGroup1/"
    cat_buttons = []
    for i, breed in enumerate(BREEDS):
        x = -375 + (i % 4) * 250
        y = 120 if i < 4 else -40
        cat_buttons.append(selector_badge(breed, [x, y], g1 + "CatSelector/" + breed))
    color_selectors = []
    for n in (2, 3, 4, 6, 9):
        names = [f"Color{i}" for i in range(n)]
        kids = []
        for i, nm in enumerate(names):
            x = -400 + (i % 5) * 200
            y = 60 if i < 5 else -80
            kids.append(selector_badge(nm, [x, y], g1 + f"Color{n}Selector/" + nm))
        color_selectors.append(faded(f"Color{n}Selector", [caption()] + kids, (0, 0), (1000, 400)))
        fields[f"color{n}Selector"] = ref(g1 + f"Color{n}Selector")
        fields[f"color{n}SelectButtons"] = [ref(g1 + f"Color{n}Selector/{nm}") for nm in names]
    root1 = faded("RootGroup1", [
        text("TitleText", [0, 800], font=44),
        text("DescriptionText", [0, 700]),
        faded("DogSelector", [caption()], (0, 0), (1000, 400)),
        faded("CatSelector", [caption()] + cat_buttons, (0, 0), (1000, 400)),
        *color_selectors,
        faded("SexSelector", [caption()] + row_buttons(["Male", "Female", "Either"], 0, 700), (0, 0), (1000, 400)),
        faded("TailSelector", [caption()] + row_buttons(["Long", "Short", "Either"], 0, 700), (0, 0), (1000, 400)),
        button("SelectorCancelButton", [-250, -600], (300, 110)),
        button("SelectorDecideButton", [250, -600], (300, 110)),
    ], full=True)
    fields.update({
        "rootGroup1": ref("RootGroup1"), "titleText": ref(g1 + "TitleText"), "descriptionText": ref(g1 + "DescriptionText"),
        "dogSelector": ref(g1 + "DogSelector"), "dogSelectButtons": [],
        "catSelector": ref(g1 + "CatSelector"), "catSelectButtons": [ref(g1 + "CatSelector/" + b) for b in BREEDS],
        "sexSelector": ref(g1 + "SexSelector"),
        "sexSelectButtons": [ref(g1 + "SexSelector/" + b) for b in ("Male", "Female", "Either")],
        "tailSelector": ref(g1 + "TailSelector"),
        "tailSelectButtons": [ref(g1 + "TailSelector/" + b) for b in ("Long", "Short", "Either")],
        "selectBreed": [ref(g1 + "DogSelector/Caption"), ref(g1 + "CatSelector/Caption")],
        "selectSex": [ref(g1 + "SexSelector/Caption")],
        "selectFurColor": [ref(g1 + f"Color{n}Selector/Caption") for n in (2, 3, 4, 6, 9)],
        "selectTail": [ref(g1 + "TailSelector/Caption")],
        "selectorCancelButton": ref(g1 + "SelectorCancelButton"), "selectorDecideButton": ref(g1 + "SelectorDecideButton"),
    })
    v = "RootGroup2/ViewOneSelector/"
    root2 = faded("RootGroup2", [
        faded("ViewOneSelector", [
            button("Decide", [-300, -750], (260, 120)),
            button("Select", [0, -750], (260, 120)),
            button("Touch", [300, -750], (260, 120)),
            button("DetailBack", [-400, 850], (160, 100)),
            button("CamLeft", [-450, 0], (140, 140), kind="LongTapButton"),
            button("CamRight", [450, 0], (140, 140), kind="LongTapButton"),
        ], full=True),
    ], full=True)
    fields.update({
        "rootGroup2": ref("RootGroup2"), "viewOneSelector": ref("RootGroup2/ViewOneSelector"),
        "decideButton": ref(v + "Decide"), "selectButton": ref(v + "Select"), "touchCommButton": ref(v + "Touch"),
        "detailBackButton": ref(v + "DetailBack"), "detailCamLeft": ref(v + "CamLeft"), "detailCamRight": ref(v + "CamRight"),
    })
    info_rows = []
    for i, (cap, val) in enumerate([("TypeCaption", "Type"), ("SexCaption", "Sex"), ("ColorCaption", "Color"),
                                    ("CharacterCaption", "Character"), ("TailCaption", "Tail")]):
        y = 160 - i * 80
        info_rows += [text(cap, [-250, y], (350, 70), 30), text(val, [200, y], (500, 70), 30)]
    p = "PetInfoGroup/"
    fields.update({
        "petInfoGroup": ref("PetInfoGroup"), "petInfoType": ref(p + "TypeCaption"), "petInfoSex": ref(p + "SexCaption"),
        "petInfoColor": ref(p + "ColorCaption"), "petInfoCharacter": ref(p + "CharacterCaption"),
        "petInfoTail": ref(p + "TailCaption"), "typeText": ref(p + "Type"), "sexText": ref(p + "Sex"),
        "colorText": ref(p + "Color"), "characterText": ref(p + "Character"), "tailText": ref(p + "Tail"),
    })
    rooms = []
    for i in range(3):
        rooms.append({"name": f"Room{i}", "components": [
            rect([0, 250 - i * 220], [700, 180]), {"type": "Image"}, {"type": "Button"},
            {"type": "UIKennelRoomSelectorButton", "fields": {
                "_button": ref(f"RoomSelector/Room{i}"), "_image": ref(f"RoomSelector/Room{i}"),
                "_text": ref(f"RoomSelector/Room{i}/Text"), "_cursor": ref(f"RoomSelector/Room{i}/Cursor")}}],
            "children": [{"name": "Text", "components": [rect(full=True), {"type": "Text", "fields": {"text": "", "fontSize": 36}}]},
                         {"name": "Cursor", "active": False, "components": [rect([-300, 0], [60, 60]),
                                                                            {"type": "Text", "fields": {"text": ">", "fontSize": 36}}]}]})
    room_selector = faded("RoomSelector", [text("Title", [0, 650], font=44), text("Description", [0, 550]), *rooms,
                                           button("DecideButton", [0, -600], (300, 110))], full=True)
    fields.update({
        "roomSelector": ref("RoomSelector"), "roomSelectorTitleText": ref("RoomSelector/Title"),
        "roomSelectorDescriptionText": ref("RoomSelector/Description"),
        "roomSelectorRoomButtons": [ref(f"RoomSelector/Room{i}") for i in range(3)],
        "roomSelectorDecideButton": ref("RoomSelector/DecideButton"),
    })
    reveal = {"name": "GachaAnimation", "components": [
        rect(full=True), {"type": "CanvasGroup", "fields": {"alpha": 0, "blocksRaycasts": False}},
        {"type": "Animator", "fields": {"controller": REVEAL}}, {"type": "UIFadeGroup"},
        {"type": "UIKennelGachaAnimation", "fields": {"_next_button": ref("GachaAnimation/NextButton")}}],
        "children": [button("NextButton", [0, -800], (300, 120), ">", "LongTapButton")]}
    fields.update({
        "gachaAnimation": ref("GachaAnimation"), "gachaMessage": ref("GachaMessage"),
        "gachaMessageText": ref("GachaMessage/Text"), "fadePlate": ref("FadePlate"), "firstTitleMask": ref("FirstTitleMask"),
        "checkMark": ref("CheckMark"), "nameInputTemplate": ref("NameInput"),
    })
    return {"name": "UIKennel", "components": [rect(full=True), {"type": "Canvas", "fields": {"sortingOrder": 5}},
                                               {"type": "UIKennelParam", "fields": fields}],
            "children": [
                root2, root1,
                faded("PetInfoGroup", info_rows, (0, -280), (1000, 460), image=True),
                reveal,
                faded("GachaMessage", [text("Text", [0, 0], (900, 100), 44)], (0, 650), (1000, 140)),
                room_selector,
                {"name": "CheckMark", "components": [rect([60, 40], [50, 50]), {"type": "Text", "fields": {"text": "✓", "fontSize": 36}}]},
                faded("FadePlate", [], image=True, full=True),
                faded("FirstTitleMask", [], image=True, full=True, raycast=False),
                name_input(),
            ]}


def name_input():
    n = "NameInput/"
    i, c = n + "InputGroup/", n + "ConfirmGroup/"
    return {"name": "NameInput", "active": False, "components": [
        rect(full=True), {"type": "Canvas", "fields": {"sortingOrder": 300}},
        {"type": "NameInput", "fields": {
            "_emojiPatternAsset": {"$asset": "NameInputEmojiPattern", "$kind": "text"},
            "_nameInputGroup": ref(n + "InputGroup"), "_inputTitle": ref(i + "Title"), "_inputDescription": ref(i + "Description"),
            "_inputField": ref(i + "InputField"), "_inputFieldEmpty": ref(i + "InputField/Placeholder"),
            "_inputOkButton": ref(i + "OkButton"),
            "_confirmGroup": ref(n + "ConfirmGroup"), "_confirmTitle": ref(c + "Title"), "_confirmDescription": ref(c + "Description"),
            "_confirmPrintText": ref(c + "Name"), "_confirmYesButton": ref(c + "YesButton"),
            "_confirmNoButton": ref(c + "NoButton"), "_confirmOkButton": ref(c + "OkButton")}}],
        "children": [
            window("InputGroup", [
                text("Title", [0, 380], font=44), text("Description", [0, 280]),
                {"name": "InputField", "components": [
                    rect([0, 60], [700, 110]), {"type": "Image"},
                    {"type": "InputField", "fields": {"textComponent": ref(i + "InputField/Text"),
                                                      "placeholder": ref(i + "InputField/Placeholder")}}],
                 "children": [text("Text", [0, 0], (680, 100), 40), text("Placeholder", [0, 0], (680, 100), 32)]},
                button("OkButton", [0, -300], (300, 110)),
            ]),
            window("ConfirmGroup", [
                text("Title", [0, 380], font=44), text("Description", [0, 280]), text("Name", [0, 80], (900, 120), 56),
                button("YesButton", [-200, -300], (300, 110)), button("NoButton", [200, -300], (300, 110)),
                button("OkButton", [0, -300], (300, 110)),
            ]),
        ]}


def first_setup():
    i, c = "BirthdayGroup/", "ConfirmGroup/"
    dropdown = lambda name, pos: {"name": name, "components": [
        rect(pos, [380, 100]), {"type": "Image"},
        {"type": "DropdownEx", "fields": {"captionText": ref(i + name + "/Label"), "itemHeight": 60, "listHeight": 600}}],
        "children": [text("Label", [0, 0], (360, 90), 32)]}
    return {"name": "UIFirstSetup", "components": [
        rect(full=True), {"type": "Canvas", "fields": {"sortingOrder": 300}},
        {"type": "FirstPlaySetup", "fields": {
            "birthdayGroup": ref("BirthdayGroup"), "yearDropDown": ref(i + "FirstList"), "monthDropDown": ref(i + "SecondList"),
            "birthdayOKButton": ref(i + "OkButton"), "privacyButton": ref(i + "PrivacyButton"),
            "birthdayInputWindowTitle": ref(i + "Title"), "birthdayInputWindowDiscript": ref(i + "Description"),
            "birthdayInputYear": ref(i + "FirstCaption"), "birthdayInputMonth": ref(i + "SecondCaption"),
            "birthdayPrivacyPolicyDiscript": ref(i + "PrivacyDescription"), "birthdayPrivacy": ref(i + "PrivacyButton/Text"),
            "confirmGroup": ref("ConfirmGroup"), "confirmTitle": ref(c + "Title"), "confirmDescription1": ref(c + "Description1"),
            "confirmDescription2": ref(c + "Description2"), "confirmPrintText": ref(c + "Date"),
            "confirmYesButton": ref(c + "YesButton"), "confirmNoButton": ref(c + "NoButton"), "confirmOkButton": ref(c + "OkButton")}}],
        "children": [
            window("BirthdayGroup", [
                text("Title", [0, 420], font=44), text("Description", [0, 320], (900, 120)),
                text("FirstCaption", [-210, 180], (380, 70)), text("SecondCaption", [210, 180], (380, 70)),
                dropdown("FirstList", [-210, 80]), dropdown("SecondList", [210, 80]),
                text("PrivacyDescription", [0, -80], (900, 100), 28),
                button("PrivacyButton", [0, -200], (400, 100)),
                button("OkButton", [0, -380], (300, 110)),
            ], size=(960, 1100)),
            window("ConfirmGroup", [
                text("Title", [0, 380], font=44), text("Description1", [0, 260], (900, 120)), text("Description2", [0, 140]),
                text("Date", [0, 40], (900, 100), 52),
                button("YesButton", [-200, -300], (300, 110)), button("NoButton", [200, -300], (300, 110)),
                button("OkButton", [0, -300], (300, 110)),
            ]),
        ]}


def reveal_controller():
    def event(time, function):
        return {"time": time, "function": function, "int": 0, "float": 0, "string": "", "object": ""}
    return {
        "parameters": [{"name": "In", "type": "bool", "default": False}],
        "layers": [{"name": "Base Layer", "defaultState": "Init", "states": [
            {"name": "Init", "length": 0.1, "loop": True},
            {"name": "FadeIn", "length": 0.6, "clips": [{"name": "FadeIn", "length": 0.6, "events": [
                event(0.1, "OnLoadingOff"), event(0.5, "OnInformationOn")]}]},
            {"name": "Reveal", "length": 1.0, "loop": True},
            {"name": "FadeOut", "length": 0.3, "clips": [{"name": "FadeOut", "length": 0.3, "events": [
                event(0.25, "OnInformationOff")]}]},
        ], "transitions": [
            {"from": "Init", "to": "FadeIn", "conditions": [{"parameter": "In"}]},
            {"from": "FadeIn", "to": "Reveal", "exitTime": 1.0},
            {"from": "Reveal", "to": "FadeOut", "conditions": [{"parameter": "In", "mode": "ifNot"}]},
            {"from": "FadeOut", "to": "Init", "exitTime": 1.0},
        ]}]}


def insensitive(word):
    return "".join(f"[{ch.upper()}{ch.lower()}]" if ch.isascii() and ch.isalpha() else ch for ch in word)


# Forbidden words per text language (a sample list: an alternation searched anywhere in the name).
NO_WORDS = {
    "jp": ["うんこ", "ちんこ", "まんこ", "しね", "死ね", "殺す"],
    "en": ["fuck", "shit", "bitch", "cunt", "asshole"],
    "han": ["他妈", "傻逼", "操你"],
    "fr": ["merde", "putain", "connard", "salope"],
    "it": ["cazzo", "stronzo", "vaffanculo"],
    "de": ["scheiße", "scheisse", "arschloch", "fotze"],
    "es": ["mierda", "puta", "cabrón", "coño"],
    "ko": ["시발", "씨발", "병신"],
    "pt": ["merda", "porra", "caralho"],
    "tr": ["siktir", "orospu", "amk"],
}

# Characters the name field does not take: pictographs, symbols and the joiners and variation
# selectors that build emoji sequences.
EMOJI_PATTERN = "[\u2190-\u21FF\u2300-\u23FF\u2460-\u27BF\u2900-\u297F\u2B00-\u2BFF\u3030\u303D\u3297\u3299" \
                "\U0001F000-\U0001FAFF\U000E0020-\U000E007F\u200D\uFE0E\uFE0F]"


def write_json(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(data, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")


def package(name, deps):
    write_json(ROOT / name / "package.json", {"dependencies": deps, "downloadable": False})


def spawn_points(scene_file):
    scene = json.loads(scene_file.read_text(encoding="utf-8"))
    objects = [o for o in scene["objects"] if not o["name"].startswith("SpawnPoint")]
    for i, (x, z, yaw) in enumerate([(0.0, 0.0, 180), (-0.7, 0.3, 160), (0.7, 0.3, 200)], start=1):
        objects.append({"name": f"SpawnPoint{i}", "tag": "SpawnPoint",
                        "transform": {"position": [x, 0, z], "euler": [0, yaw, 0]}, "components": []})
    for o in objects:
        if o["name"] == "Main Camera":  # in front of the candidates, which face -z
            o.update({"tag": "MainCamera", "transform": {"position": [0, 0.8, -2.5], "euler": [10, 0, 0]},
                      "components": [{"type": "Camera"}]})
    scene["objects"] = objects
    write_json(scene_file, scene)


def main():
    package("ui_kennel", ["ui_animator"])
    write_json(ROOT / "ui_kennel" / "UIKennel.template.json", kennel_ui())
    write_json(ROOT / "ui_kennel" / "ui_kennel_gacha.controller.json", reveal_controller())
    (ROOT / "ui_kennel" / "NameInputEmojiPattern.txt").write_text(EMOJI_PATTERN, encoding="utf-8")
    package("ui_first_setup", ["ui_animator"])
    write_json(ROOT / "ui_first_setup" / "UIFirstSetup.template.json", first_setup())
    package("noword", [])
    for language, words in NO_WORDS.items():
        (ROOT / "noword" / f"{language}.txt").write_text("(" + "|".join(insensitive(w) for w in words) + ")", encoding="utf-8")
    for scene_file in sorted(ROOT.glob("scene_kennel*/kennel*.scene.json")):
        spawn_points(scene_file)


if __name__ == "__main__":
    main()
