#!/usr/bin/env python3
"""Writes the clothes and accessory packages of the sample content set, one package per asset,
for every row of the six clothes and accessory master tables and every cat clothes family:

  <model lower>, cat/<model lower>   the item models (per species for skirts, dresses and skinned
                                     body items): a renderer, and for skinned items the bones the
                                     pet's skeleton rebinds them to
  mt_...                             the item materials, one per row, and the two lens materials
  cat/acc_<cloth>_accmask_<mask>,    the fur masks (neck items, head items with a fur mask,
  cat/cos_<dress>_mask_cloth<kind>   dresses) and the dresses' body masks
  cat/cos_<dress>_bodymask_cloth<kind>

The names follow the master rows' naming rules. Every package is downloadable and fetched before
the clothes shop (where the player gets clothes); once on the device it stays there and the boot
pass keeps it up to date. The basic collar (acc_neck_basic) is built in and kept.

Rerun after changing a clothes master table:  python3 tools/content/make_accessory_content.py
"""
import json
import pathlib
import shutil

ROOT = pathlib.Path(__file__).resolve().parents[2] / "content" / "packages"
MASTER = ROOT / "master"
# The packages this script wrote last, so a rerun removes those no row names any more.
WRITTEN = pathlib.Path(__file__).resolve().parent / "accessory_packages.txt"

# The cat breeds' clothes families (cloth names) and dress shapes (dress names).
CLOTH_NAMES = ["catmike", "bengal", "abyssinian", "russianblue", "britishshorthair", "exoticshorthair"]
DRESS_NAMES = CLOTH_NAMES + ["scottishfold"]
LENSES = ["mt_acc_glasses_alpha", "mt_acc_glasses_sunglass_alpha"]
BUILT_IN = {"acc_neck_basic"}

DRESS_PREFAB = ["nosleeve", "parker", ""]
DRESS_MASK = ["nosleeve", "parker", "human"]
PALETTE = [[0.9, 0.9, 0.9], [0.85, 0.2, 0.2], [0.2, 0.4, 0.85], [0.95, 0.8, 0.2], [0.3, 0.7, 0.35],
           [0.6, 0.3, 0.7], [0.95, 0.55, 0.7], [0.3, 0.3, 0.3]]
# Bones of the pet skeleton that skinned items follow (by name).
SKIN_BONES = ["Hips", "Spine", "Spine1", "Spine2"]


def rows(kind):
    return json.loads((MASTER / f"{kind}Param.table.json").read_text(encoding="utf-8"))


def d3(n):
    return f"{n:03d}"


def dress_material(r):
    stem = "mt_cos_" if r["type"] == 2 else "mt_cos_cloth_"
    return stem + r["design"] + r["sub"] + "_" + d3(r["color"])


# kind -> (model names of a row, material name, fur masks, body masks)
KINDS = {
    "Dress": (
              lambda r: [("cat", f"cos_{c}_cloth{DRESS_PREFAB[r['type']]}{r['model']}", True) for c in CLOTH_NAMES],
              dress_material,
              lambda r: [f"cos_{d}_mask_cloth{DRESS_MASK[r['type']]}" for d in DRESS_NAMES],
              lambda r: [f"cos_{d}_bodymask_cloth{DRESS_MASK[r['type']]}" for d in DRESS_NAMES]),
    "Skirt": (
              lambda r: [("cat", f"cos_{c}_skirt", True) for c in CLOTH_NAMES],
              lambda r: "mt_cos_skirt_" + r["design"] + r["sub"] + "_" + d3(r["color"]),
              lambda r: [], lambda r: []),
    "HeadAccesory": (
                     lambda r: [(None, "acc_head_" + r["design"], False)],
                     lambda r: "mt_acc_head_" + r["design"] + r["sub"] + "_" + d3(r["color"]),
                     lambda r: [f"acc_{c}_accmask_{r['furMask']}" for c in CLOTH_NAMES] if r["furMask"] else [],
                     lambda r: []),
    "GlassAccesory": (
                      lambda r: [(None, "acc_glasses_" + r["design"], False)],
                      lambda r: "mt_acc_glasses_" + r["design"] + r["sub"] + "_" + d3(r["color"]),
                      lambda r: [], lambda r: []),
    "NeckAccesory": (
                     lambda r: [(None, "acc_neck_" + r["design"], False)],
                     lambda r: "mt_acc_neck_" + r["design"] + r["sub"] + "_" + d3(r["color"]),
                     lambda r: [f"acc_{c}_accmask_neck" for c in CLOTH_NAMES],
                     lambda r: []),
    "BodyAccesory": (
                     lambda r: [("cat", f"cos_{c}_accessories_{r['design']}", True) for c in CLOTH_NAMES]
                     if r["skin"] else [(None, "acc_body_" + r["design"], False)],
                     lambda r: "mt_acc_body_" + r["design"] + r["sub"] + "_" + d3(r["color"]),
                     lambda r: [], lambda r: []),
}


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(data, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")


def item_model(name, skinned):
    if not skinned:
        return {"name": name, "components": [{"type": "MeshRenderer"}]}
    chain = None
    for bone in reversed(SKIN_BONES):
        chain = {"name": bone, "components": [], "children": [chain] if chain else []}
    paths = ["/".join(SKIN_BONES[:i + 1]) for i in range(len(SKIN_BONES))]
    renderer = {"name": "Mesh", "components": [{"type": "SkinnedMeshRenderer", "fields": {
        "bones": [{"$ref": p} for p in paths], "rootBone": {"$ref": "Hips"}}}]}
    return {"name": name, "components": [], "children": [renderer, chain]}


class Packages:
    TERMS = [{"timing": "ClothesShop", "category": "Always"}]

    def __init__(self):
        self.assets = {}  # package -> (asset file name, data)

    def add(self, package, file_name, data):
        if package not in BUILT_IN:
            self.assets.setdefault(package, (file_name, data))

    def write(self):
        if WRITTEN.exists():
            for package in WRITTEN.read_text(encoding="utf-8").split():
                shutil.rmtree(ROOT / package, ignore_errors=True)
        for package, (file_name, data) in sorted(self.assets.items()):
            folder = ROOT / package
            write(folder / "package.json", {"dependencies": [], "downloadable": True, "terms": self.TERMS})
            write(folder / file_name, data)
        WRITTEN.write_text("".join(p + "\n" for p in sorted(self.assets)), encoding="utf-8")


def main():
    out = Packages()
    for kind, (models, material, fur_masks, body_masks) in KINDS.items():
        for r in rows(kind):
            for species, model, skinned in models(r):
                package = (species + "/" if species else "") + model.lower()
                out.add(package, model + ".template.json", item_model(model, skinned))
            mat = material(r)
            color = PALETTE[r["color"] % len(PALETTE)] + [1]
            out.add(mat, mat + ".material.json", {"shader": "Animal/Accessory", "colors": {"_Color": color}})
            for mask in fur_masks(r) + body_masks(r):
                out.add("cat/" + mask, mask + ".texture.json", {"width": 256, "height": 256})
            if kind == "GlassAccesory" and r["type"] != 2:
                lens = LENSES[0] if r["type"] == 1 else LENSES[1]
                out.add(lens, lens + ".material.json",
                        {"shader": "Animal/AccessoryLens", "colors": {"_Color": [1, 1, 1, 0.4]}})
    out.write()


if __name__ == "__main__":
    main()
