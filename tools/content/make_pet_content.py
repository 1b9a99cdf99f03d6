#!/usr/bin/env python3
"""Writes the pet models of the sample content set and the small packages they use.

  content/packages/<cat|dog>/<template, lower case>/        a breed's model (long tail) and its
                                                             body, fur and eye materials
  content/packages/<cat|dog>/<template, lower case>_short/  the same model with a short tail
  content/packages/cat/<prefix>dif<colour:04>[_s]/          one coat texture per colour of the
                                                             cat colour settings ("_s": short tail)
  content/packages/jostle_manager/                           JostleManager (the pets' push-apart
                                                             trigger colliders, by bone)
  content/packages/acc_neck_basic/                           acc_neck_basic (the basic collar)
  content/packages/blend_texture_compute_shader/             BlendTextureComputeShader

Each model carries the pet view (AnimalController with its four accessory nodes), the animator
with the pet controller of "cat/animator", a kinematic body for the trigger contacts, a skinned
body mesh over the named bones, and materials whose names contain "Base", "Fur" and "Eye".
Rerun after changing the lists below:  python3 tools/content/make_pet_content.py
"""
import json
import pathlib
import shutil

ROOT = pathlib.Path(__file__).resolve().parents[2] / "content" / "packages"

# Breed index order (animal x 6 + breed): template name, texture prefix.
BREEDS = [
    ("Dog_Shiba", "Shiba_"), ("Dog_Chihuahua", "Chihuahua_"), ("Dog_Toypoodle", "Toypoodle_"),
    ("Dog_Labrador", "Labrador_"), ("Dog_Bulldog", "Bulldog_"), ("Dog_Shepherd", "Shepherd_"),
    ("Cat_Mike", "Mike_"), ("Cat_Scottishfold", "Scottishfold_"), ("Cat_Americanshorthair", "Americanshorthair_"),
    ("Cat_Bengal", "Bengal_"), ("Cat_Abyssinian", "Abyssinian_"), ("Cat_RussianBlue", "RussianBlue_"),
    ("Cat_BritishShorthair", "BritishShorthair_"), ("Cat_ExoticShorthair", "ExoticShorthair_"),
]
LOP_EARED = {"Cat_Scottishfold"}
COAT_SIZE = 256
DOG_SCALE = 1.6  # dogs stand taller than cats

IDENTITY = {"position": [0, 0, 0], "rotation": [0, 0, 0, 1], "scale": [1, 1, 1]}


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(data, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")


def package(folder, dependencies=()):
    if folder.exists():
        shutil.rmtree(folder)
    write(folder / "package.json", {"dependencies": list(dependencies), "downloadable": False})


def bone(name, position, children=()):
    return {"name": name, "transform": {"position": position, "rotation": [0, 0, 0, 1], "scale": [1, 1, 1]},
            "components": [], "children": list(children)}


def skeleton(lop_ears, short_tail):
    ears = [bone("LeftLopEar", [-0.03, 0.02, 0.0]), bone("RightLopEar", [0.03, 0.02, 0.0])] if lop_ears else \
        [bone("LeftEar", [-0.025, 0.04, 0.0]), bone("RightEar", [0.025, 0.04, 0.0])]
    head = bone("Head", [0, 0.04, 0.05], [
        bone("Brow", [0, 0.03, 0.04]), bone("Nose", [0, -0.005, 0.07]),
        bone("LeftCheek", [-0.03, 0.0, 0.04]), bone("RightCheek", [0.03, 0.0, 0.04]),
        *ears,
        bone("HeadAccesoryNode", [0, 0.05, 0.0]),
        bone("GlassAccesoryNode", [0, 0.015, 0.05], [bone("NoseAccesory", [0, -0.01, 0.015])]),
    ])
    neck = bone("Neck", [0, 0.03, 0.04], [head, bone("NeckAccesoryNode", [0, -0.01, 0.01])])
    arms = [bone("LeftArm", [-0.04, -0.05, 0.0], [bone("LeftHand", [0, -0.1, 0.01])]),
            bone("RightArm", [0.04, -0.05, 0.0], [bone("RightHand", [0, -0.1, 0.01])])]
    spine = bone("Spine", [0, 0, 0.03], [bone("Spine1", [0, 0, 0.04], [
        bone("belly", [0, -0.04, 0.0]),
        bone("Spine2", [0, 0, 0.04], [
            bone("BackAccesoryNode", [0, 0.05, 0.0]),
            bone("Spine3", [0, 0, 0.04], [bone("Spine4", [0, 0.01, 0.03], [neck, *arms])]),
        ]),
    ])])
    legs = [bone("LeftLeg", [-0.035, -0.04, -0.01], [bone("LeftFoot", [0, -0.15, 0.01])]),
            bone("RightLeg", [0.035, -0.04, -0.01], [bone("RightFoot", [0, -0.15, 0.01])])]
    tail = [bone("Tail1", [0, 0.01, -0.04])] if short_tail else \
        [bone("Tail1", [0, 0.01, -0.04], [bone("Tail2", [0, 0.01, -0.05], [bone("Tail3", [0, 0.01, -0.05])])])]
    return bone("Hips", [0, 0.2, 0], [spine, *legs, bone("Tail", [0, 0.01, -0.02], tail)])


def bone_paths(node, prefix=""):
    path = prefix + node["name"]
    yield path
    for child in node["children"]:
        yield from bone_paths(child, path + "/")


def find_path(node, name, prefix=""):
    return next(p for p in bone_paths(node, prefix) if p.split("/")[-1] == name)


def materials(folder, stem, prefix):
    common = {"_Dirty": 0, "_scale": 0, "_rotator": 0, "_transform_x": 0.5, "_transform_y": 0.5}
    write(folder / f"{stem}_Base.material.json", {
        "shader": "Animal/PetBody", "floats": common,
        "colors": {"_Color0": [1, 1, 1, 1], "_Albedocolor": [1, 1, 1, 0]},
        "textures": {"_MainTex": f"{prefix}Dif0000", "_MaskMap": "", "_Custompatten": ""}})
    write(folder / f"{stem}_Fur.material.json", {
        "shader": "Animal/PetFur", "floats": dict(common, _Alpha=1),
        "colors": {"_Albedocolor": [1, 1, 1, 0]},
        "textures": {"_MainTex": f"{prefix}Dif0000", "_FurMaskMap": "", "_custompatten": ""}})
    write(folder / f"{stem}_Eye.material.json", {"shader": "Animal/PetEye", "colors": {"_Color": [1, 1, 1, 1]}})


def model(template, prefix, material_package, short_tail):
    stem = template
    hips = skeleton(template in LOP_EARED, short_tail)
    ref = lambda name: {"$ref": find_path(hips, name)}
    material = lambda part: {"$asset": f"{stem}_{part}", "$package": material_package, "$kind": "material"}
    scale = DOG_SCALE if template.startswith("Dog_") else 1.0
    return {
        "name": template + ("_Short" if short_tail else ""),
        "transform": dict(IDENTITY, scale=[scale, scale, scale]),
        "components": [
            {"type": "AnimalController", "fields": {
                "_backAccesoryNode": ref("BackAccesoryNode"), "_neckAccesoryNode": ref("NeckAccesoryNode"),
                "_glassAccesoryNode": ref("GlassAccesoryNode"), "_headAccesoryNode": ref("HeadAccesoryNode")}},
            {"type": "Animator", "fields": {
                "controller": {"$asset": "cat", "$package": "cat/animator", "$kind": "controller"}}},
            {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}},
        ],
        "children": [
            {"name": "Body", "components": [{"type": "SkinnedMeshRenderer", "fields": {
                "materials": [material("Base"), material("Fur"), material("Eye")],
                "bones": [{"$ref": p} for p in bone_paths(hips)],
                "rootBone": {"$ref": "Hips"}}}]},
            hips,
        ],
    }


def animal_folder(template):
    return "dog" if template.startswith("Dog_") else "cat"


def write_models():
    for template, prefix in BREEDS:
        animal = animal_folder(template)
        long_package = f"{animal}/{template.lower()}"
        folder = ROOT / long_package
        package(folder, ["cat/animator"])
        materials(folder, template, prefix)
        write(folder / f"{template}.template.json", model(template, prefix, long_package, False))
        short_folder = ROOT / f"{long_package}_short"
        package(short_folder, ["cat/animator", long_package])
        write(short_folder / f"{template}_Short.template.json", model(template, prefix, long_package, True))


def write_coats():
    settings = ROOT / "cat" / "color_setting"
    for path in sorted(settings.glob("*.table.json")):
        setting = json.loads(path.read_text(encoding="utf-8"))
        prefix = BREEDS[setting["_animal"] * 6 + setting["_animalType"]][1]
        colours = [c for group in setting["_colorList"] for c in group["colors"]]
        names = [f"{prefix}Dif{c:04d}" for c in colours] + [f"{prefix}Dif{c:04d}_s" for c in setting["_shortTexList"]]
        for name in names:
            folder = ROOT / "cat" / name.lower()
            package(folder)
            write(folder / f"{name}.texture.json", {"width": COAT_SIZE, "height": COAT_SIZE})


def write_jostle_manager():
    folder = ROOT / "jostle_manager"
    package(folder)
    colliders = [("JostleHead", "Head", 0.07), ("JostleChest", "Spine3", 0.09), ("JostleHips", "Hips", 0.09)]
    write(folder / "JostleManager.template.json", {
        "name": "JostleManager",
        "components": [{"type": "AnimalJostleColliderManager"}],
        "children": [{"name": name, "components": [
            {"type": "AnimalJostleCollider", "fields": {"JointName": joint}},
            {"type": "SphereCollider", "fields": {"isTrigger": True, "radius": radius}},
            {"type": "MeshRenderer"},  # shows the collider in the editor only
        ]} for name, joint, radius in colliders]})


def write_basic_collar():
    folder = ROOT / "acc_neck_basic"
    package(folder)
    write(folder / "acc_neck_basic_Mat.material.json", {"shader": "Animal/Accessory", "colors": {"_Color": [0.8, 0.1, 0.1, 1]}})
    write(folder / "acc_neck_basic.template.json", {
        "name": "acc_neck_basic",
        "components": [{"type": "MeshRenderer", "fields": {
            "materials": [{"$asset": "acc_neck_basic_Mat", "$kind": "material"}]}}]})


def write_blend_shader():
    folder = ROOT / "blend_texture_compute_shader"
    package(folder)
    write(folder / "BlendTextureComputeShader.compute.json", {"kernels": ["CSMain"]})


if __name__ == "__main__":
    write_models()
    write_coats()
    write_jostle_manager()
    write_basic_collar()
    write_blend_shader()
