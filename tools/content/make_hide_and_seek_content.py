#!/usr/bin/env python3
"""Writes the hide-and-seek content of the sample content set.

  content/packages/hide_<breed>_<interior>/  one hiding model per row of HideAndSeekInteriorParam
                                         and cat breed: the small interior's look ("Model") with
                                         the breed's model inside ("Animal"), asset
                                         "hide_<Breed>_<interior>" (the row's prefabName filled
                                         with the breed's type name)

Rerun after changing the breed list or the interior rows:
  python3 tools/content/make_hide_and_seek_content.py
"""
import json
import pathlib
import shutil
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import make_pet_content as pets  # noqa: E402

ROOT = pets.ROOT
ROWS = ROOT / "cat" / "hide_and_seek_param" / "HideAndSeekInteriorParam.table.json"

# Cat breed index (0..7) -> the breed's type name and model template.
CAT_BREEDS = [
    ("Mike", "Cat_Mike"), ("Scottishfold", "Cat_Scottishfold"), ("Americanshorthair", "Cat_Americanshorthair"),
    ("Bengal", "Cat_Bengal"), ("Abyssinian", "Cat_Abyssinian"), ("RussianBlue", "Cat_RussianBlue"),
    ("BritishShorthair", "Cat_BritishShorthair"), ("ExoticShorthair", "Cat_ExoticShorthair"),
]


def under(node, prefix):
    """The same tree with its object references ("$ref", paths from the root) under `prefix`."""
    if isinstance(node, dict):
        return {k: (prefix + v if k == "$ref" else under(v, prefix)) for k, v in node.items()}
    if isinstance(node, list):
        return [under(v, prefix) for v in node]
    return node


def write_hiding_models():
    rows = json.loads(ROWS.read_text(encoding="utf-8"))
    for old in ROOT.glob("hide_*_*"):
        shutil.rmtree(old)
    for row in rows:
        for type_name, template in CAT_BREEDS:
            asset = row["prefabName"].replace("{0}", type_name)
            long_package = f"cat/{template.lower()}"
            folder = ROOT / asset.lower()
            pets.package(folder, ["cat/animator", long_package])
            animal = under(pets.model(template, template.split("_", 1)[1] + "_", long_package, False), "Animal/")
            animal["name"] = "Animal"
            pets.write(folder / f"{asset}.template.json", {
                "name": asset, "components": [],
                "children": [{"name": "Model", "components": [{"type": "MeshFilter"}, {"type": "MeshRenderer"}]},
                             animal]})


if __name__ == "__main__":
    write_hiding_models()
