#!/usr/bin/env python3
"""Writes the window templates of the progression screens of the sample content set.

  content/packages/ui_login_bonus/   UILoginBonus (the letter: four designs, the message, four
                                     gift slots with the first gift's icon, the advert button
                                     with its gift, the next button), its sprites and the
                                     father's letter font
  content/packages/ui_achievement/   UIAchievement (four page tabs with their new badges, the
                                     scrolled icon page and the icon templates by icon name, the
                                     selected row's texts, the owner level bar, the advert button
                                     and its lock, back and skip, the level-up popup), the popup's
                                     sprites and the icons' and tabs' animators

The windows fade with the common fade controller and sit below the common dialogs. Rerun after
changing the layout:
  python3 tools/content/make_progress_windows.py
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2] / "content" / "packages"


def rect(pos=None, size=None, full=False, **kw):
    f={}
    if full: f.update({"anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]})
    if pos is not None: f["anchoredPosition"]=pos
    if size is not None: f["sizeDelta"]=size
    f.update(kw)
    return {"type":"RectTransform","fields":f}
def node(name, comps=None, children=None, active=True):
    n={"name":name,"components":comps or []}
    if not active: n["active"]=False
    if children: n["children"]=children
    return n
def text(name, pos, size, fontSize=32, value=""):
    return node(name,[rect(pos,size),{"type":"Text","fields":{"text":value,"fontSize":fontSize}}])
def image(name,pos,size,extra=None, children=None, active=True, fields=None):
    return node(name,[rect(pos,size),{"type":"Image","fields":fields or {}}]+(extra or []),children,active)
def button(name,pos,size,label=None,children=None,active=True):
    ch=[]
    if label is not None: ch.append(node("Text",[rect(full=True),{"type":"Text","fields":{"text":label,"fontSize":32}}]))
    return node(name,[rect(pos,size),{"type":"Image"},{"type":"Button"}],ch+(children or []),active)
def ref(p, comp=None):
    r={"$ref":p}
    if comp: r["$component"]=comp
    return r
def asset(n, kind, pkg=None):
    a={"$asset":n,"$kind":kind}
    if pkg: a["$package"]=pkg
    return a
def fade_window(name,size,children,anim="ui_fade"):
    return node(name,[rect([0,0],size),{"type":"Image"},{"type":"CanvasGroup","fields":{"alpha":0,"blocksRaycasts":False}},
        {"type":"Animator","fields":{"controller":asset(anim,"controller","ui_animator")}},{"type":"UIFadeGroup"}],children)
def dump(obj, path):
    open(path,'w').write(json.dumps(obj,indent=1,ensure_ascii=False)+"\n")


def login_bonus():
    out = ROOT / "ui_login_bonus"
    out.mkdir(exist_ok=True)
    W="Window"
    bgs=[image("Letter_"+d,[0,0],[960,1300],active=False) for d in ["Father","Mother","A","B"]]
    icon=node("Icon",[rect([0,0],[200,220]),{"type":"UILoginBonusIcon","fields":{
      "itemGroup":ref(W+"/Positions/Position_0/Icon/ItemGroup"),"itemIcon":ref(W+"/Positions/Position_0/Icon/ItemGroup/ItemIcon"),
      "itemCount":ref(W+"/Positions/Position_0/Icon/ItemGroup/ItemCount"),"priceGroup":ref(W+"/Positions/Position_0/Icon/PriceGroup"),
      "priceIcon":ref(W+"/Positions/Position_0/Icon/PriceGroup/PriceIcon"),"priceText":ref(W+"/Positions/Position_0/Icon/PriceGroup/PriceText")}}],
      [node("ItemGroup",[rect([0,0],[200,220])],[image("ItemIcon",[0,20],[160,160]),text("ItemCount",[0,-90],[200,50],32)]),
       node("PriceGroup",[rect([0,0],[200,220])],[image("PriceIcon",[0,20],[120,120]),text("PriceText",[0,-90],[200,50],32)],active=False)])
    xs=[-330,-110,110,330]
    positions=node("Positions",[rect([0,-260],[900,240])],[node("Position_%d"%i,[rect([xs[i],0],[200,220])],[icon] if i==0 else None) for i in range(4)])
    cmicon=node("CMIcon",[rect([-150,0],[80,80]),{"type":"UILoginBonusCMIcon","fields":{"priceIcon":ref(W+"/CMButton/CMIcon/PriceIcon"),"priceText":ref(W+"/CMButton/CMIcon/PriceText")}}],
      [image("PriceIcon",[0,0],[70,70]),text("PriceText",[60,0],[100,50],28)])
    cm=node("CMButton",[rect([-220,-540],[420,120]),{"type":"Image"},{"type":"Button"}],[text("Text",[40,0],[300,100],30),cmicon])
    nxt=button("NextButton",[240,-540],[300,120],children=[image("Arrow",[0,0],[80,80])])
    win=fade_window(W,[1000,1400],bgs+[text("Message",[0,200],[820,500],40),positions,cm,nxt])
    root=node("UILoginBonus",[rect(full=True),{"type":"Canvas","fields":{"sortingOrder":60}},{"type":"UILoginBonus","fields":{
      "root":ref(W),"bgList":[ref(W+"/Letter_"+d) for d in ["Father","Mother","A","B"]],"msgText":ref(W+"/Message"),
      "positions":[ref(W+"/Positions/Position_%d"%i) for i in range(4)],"icon":ref(W+"/Positions/Position_0/Icon"),
      "cmIcon":ref(W+"/CMButton/CMIcon"),"moneySprite":asset("ui_login_bonus_money","sprite"),
      "ticketSprites":[asset("ui_login_bonus_ticket_%d"%i,"sprite") for i in range(3)],"fatherFont":asset("letter_father","font"),
      "cmButton":ref(W+"/CMButton"),"cmButtonText":ref(W+"/CMButton/Text"),"nextButton":ref(W+"/NextButton")}}],[win])
    dump(root, out / "UILoginBonus.template.json")
    dump({"width":512,"height":256}, out / "ui_login_bonus_parts.texture.json")
    for n in ["money"]+["ticket_%d"%i for i in range(3)]:
        dump({"width":96,"height":96,"texture":"ui_login_bonus_parts"}, out / ("ui_login_bonus_%s.sprite.json" % n))
    dump({"family":"handwriting","size":40}, out / "letter_father.font.json")
    dump({"dependencies":["ui_animator"],"downloadable":False}, out / "package.json")


def achievement():
    out = ROOT / "ui_achievement"
    out.mkdir(exist_ok=True)
    W = "Window"
    def canvas_group(alpha):
        return {"type": "CanvasGroup", "fields": {"alpha": alpha}}
    tabs = node("Tabs", [rect([0, 760], [960, 130])], [
        node("Tab_%d" % p, [rect([-360 + 240 * p, 0], [220, 120]), {"type": "Image"}, {"type": "Button"},
                            {"type": "Animator", "fields": {"controller": asset("ui_achievement_tab", "controller")}}],
             [text("New", [90, 45], [40, 40], 28, "!")]) for p in range(4)])
    for p in range(4):
        tabs["children"][p]["children"][0]["active"] = False
    orgs = node("IconOrgs", [rect([0, 0], [0, 0])], [
        node("ui_achievement_%d" % i, [rect([0, 0], [200, 200], anchorMin=[0, 1], anchorMax=[0, 1]), {"type": "Image"}, {"type": "Button"},
                                       {"type": "Animator", "fields": {"controller": asset("ui_achievement_icon", "controller")}},
                                       {"type": "UIAchievementIcon", "fields": {"_countText": ref(W + "/IconOrgs/ui_achievement_%d/Count" % i),
                                                                                "_button": ref(W + "/IconOrgs/ui_achievement_%d" % i)}}],
             [text("Count", [0, -70], [200, 50], 28)]) for i in range(4)], active=False)
    scroll = node("ScrollView", [rect([0, 180], [980, 960]), {"type": "Image"},
                                 {"type": "ScrollRect", "fields": {"content": ref(W + "/ScrollView/Viewport/Content"),
                                                                   "viewport": ref(W + "/ScrollView/Viewport"), "horizontal": False}}],
                  [node("Viewport", [rect(full=True)],
                        [node("Content", [rect([0, 0], [0, 475], anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0, 1])])])])
    detail = [text("Category", [0, 680], [900, 60], 40),
              text("Description", [-100, -350], [760, 90], 32), text("Count", [400, -350], [160, 60], 32),
              text("Description2", [-200, -430], [500, 60], 28), text("Description2Value", [200, -430], [200, 60], 28),
              text("ClearIcon", [420, -430], [80, 60], 40, "✓")]
    detail[-1]["active"] = False
    owner = [text("OwnerText", [-380, -530], [200, 60], 32), text("PlayerLevel", [-250, -530], [80, 60], 40),
             image("PlayerPoint", [50, -530], [420, 40], fields={"fillAmount": 0}),
             text("PlayerExp", [380, -530], [200, 60], 32)]
    ad = [text("RewardADTitle", [-250, -640], [400, 60], 32),
          node("RewardADGroup", [rect([150, -640], [400, 120]), canvas_group(1)], [
              node("RewardADButton", [rect([0, 0], [380, 110]), {"type": "Image"}, {"type": "Button"}],
                   [text("Text1", [-100, 0], [140, 90], 36), text("Text2", [80, 0], [220, 90], 28)])]),
          node("RewardADLimitTimeGroup", [rect([150, -640], [400, 120]), canvas_group(0)],
               [text("LimitTime", [0, 0], [380, 90], 36)])]
    buttons = [button("BackButton", [-380, -780], [200, 110], children=[image("Arrow", [0, 0], [60, 60])]),
               button("SkipButton", [380, -780], [200, 110], children=[image("Forward", [0, 0], [60, 60])], active=False)]
    P = W + "/RewardPopGroup/Panel"
    items = [node("Item_%d" % k, [rect([0, -120 - 150 * k], [640, 130])],
                  [image("Image", [-240, 0], [110, 110]), text("Text", [80, 0], [480, 110], 32)], active=False) for k in range(2)]
    pop = node("RewardPopGroup", [rect(full=True), {"type": "CanvasGroup", "fields": {"alpha": 0, "blocksRaycasts": False}},
                                   {"type": "Animator", "fields": {"controller": asset("ui_fade", "controller", "ui_animator")}},
                                   {"type": "UIFadeGroup"}],
               [node("Panel", [rect([0, 0], [800, 916]), {"type": "Image"}],
                     [text("LevelUpText", [0, 360], [700, 80], 44), text("OwnerText", [-200, 240], [200, 70], 32),
                      text("PrevLevel", [-40, 240], [100, 70], 40), text("Arrow", [60, 240], [60, 70], 40, "→"),
                      text("NextLevel", [160, 240], [100, 70], 40)] + items +
                     [button("RewardPopButton", [0, -380], [300, 110], children=[image("Check", [0, 0], [60, 60])])])])
    win = fade_window(W, [1040, 1800], [tabs] + detail + [scroll, orgs] + owner + ad + buttons + [pop])
    fields = {
        "window": ref(W), "categoryText": ref(W + "/Category"), "achivementDescriptionText": ref(W + "/Description"),
        "achivementDescriptionText2": ref(W + "/Description2"), "achivementDescriptionText2_value": ref(W + "/Description2Value"),
        "countText": ref(W + "/Count"), "clearIcon": ref(W + "/ClearIcon"),
        "iconOrgs": [ref(W + "/IconOrgs/ui_achievement_%d" % i) for i in range(4)],
        "tabIcons": [ref(W + "/Tabs/Tab_%d" % p, "Animator") for p in range(4)],
        "tabNewIcons": [ref(W + "/Tabs/Tab_%d/New" % p) for p in range(4)],
        "scrollView": ref(W + "/ScrollView"), "backButton": ref(W + "/BackButton"),
        "ownerText": ref(W + "/OwnerText"), "playerLevel": ref(W + "/PlayerLevel"), "playerPoint": ref(W + "/PlayerPoint"),
        "playerExp": ref(W + "/PlayerExp"), "rewardADTitle": ref(W + "/RewardADTitle"),
        "rewardADGroup": ref(W + "/RewardADGroup"), "rewardADLimitTimeGroup": ref(W + "/RewardADLimitTimeGroup"),
        "rewardAD": ref(W + "/RewardADGroup/RewardADButton"), "rewardADText1": ref(W + "/RewardADGroup/RewardADButton/Text1"),
        "rewardADText2": ref(W + "/RewardADGroup/RewardADButton/Text2"),
        "rewardADLimitTime": ref(W + "/RewardADLimitTimeGroup/LimitTime"), "SkipButton": ref(W + "/SkipButton"),
        "RewardPopGroup": ref(W + "/RewardPopGroup"), "RewardPopGroup2": ref(P),
        "RewardPopLevelUpText": ref(P + "/LevelUpText"), "RewardPopOwnerText": ref(P + "/OwnerText"),
        "PrevLevelText": ref(P + "/PrevLevel"), "NextLevelText": ref(P + "/NextLevel"),
        "RewardPopItems": [ref(P + "/Item_%d" % k) for k in range(2)],
        "RewardPopItemImages": [ref(P + "/Item_%d/Image" % k) for k in range(2)],
        "RewardPopItemSprites": [asset("ui_playerpoint_bone", "sprite"), asset("ui_playerpoint_room", "sprite")],
        "RewardPopItemTexts": [ref(P + "/Item_%d/Text" % k) for k in range(2)],
        "RewardPopButton": ref(P + "/RewardPopButton")}
    root = node("UIAchievement", [rect(full=True), {"type": "Canvas", "fields": {"sortingOrder": 60}}, {"type": "AudioSource"},
                                  {"type": "UIAchievementParam", "fields": fields}], [win])
    dump(root, out / "UIAchievement.template.json")
    dump({"width": 256, "height": 128}, out / "ui_playerpoint_parts.texture.json")
    for n in ["bone", "room"]:
        dump({"width": 110, "height": 110, "texture": "ui_playerpoint_parts"}, out / ("ui_playerpoint_%s.sprite.json" % n))
    def controller(params):
        return {"parameters": [{"name": p, "type": "bool"} for p in params],
                "layers": [{"name": "Base Layer", "defaultState": "Normal", "states": [{"name": "Normal", "length": 1.0, "loop": True}],
                            "transitions": []}]}
    dump(controller(["New", "Clear", "Select"]), out / "ui_achievement_icon.controller.json")
    dump(controller(["Tab_Active"]), out / "ui_achievement_tab.controller.json")
    dump({"dependencies": ["ui_animator"], "downloadable": False}, out / "package.json")


if __name__ == "__main__":
    login_bonus()
    achievement()
