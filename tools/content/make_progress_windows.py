#!/usr/bin/env python3
"""Writes the window templates of the progression screens of the sample content set.

  content/packages/ui_login_bonus/   UILoginBonus (the letter: four designs, the message, four
                                     gift slots with the first gift's icon, the advert button
                                     with its gift, the next button), its sprites and the
                                     father's letter font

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


if __name__ == "__main__":
    login_bonus()
