#!/usr/bin/env python3
"""Writes the sound settings and the resident settings object of the sample content set.

  content/packages/bgm_setting/      BGMSetting (music per place) and its clips
  content/packages/settings_prefab/  SettingsPrefab (the resident settings object, also carrying
                                     the advert service, the permission utility and the
                                     resolution settings), AudioSetting
                                     (system, game, environment, jingle and animal sounds, mixer
                                     groups), VoiceSetting (pet voices) and their clips

Clips are metadata only (length, rate, channels): nothing is heard on this platform. Rerun after
changing the lists below:  python3 tools/content/make_sound_content.py
"""
import json
import pathlib
import shutil

ROOT = pathlib.Path(__file__).resolve().parents[2] / "content" / "packages"

BGM_SINGLE = ["title", "walk", "disc", "kennel", "shop", "game0", "game1", "game2", "hotel", "credit", "fosterParent"]
BGM_ROOMS = 4  # one track per room design

SYSTEM_SE = ["decide", "cancel", "next", "back", "select", "nonSelectable", "changeCategory", "openDialog",
             "closeDialog", "switchAnimal", "openWarning", "closeWarning", "selectInChild", "moodUp", "moodDown",
             "getPoint", "usePoint", "getTickt", "useTickt", "getExp", "lvup", "openLoginBonus", "closeLoginBonus",
             "callPet", "inclementShopCount", "declementShopCount", "toViewMode", "dispHelp", "toilet", "changeTheme",
             "calibration", "snd_se_0026", "snd_se_0036", "snd_se_0037", "snd_se_0038", "snd_se_0039",
             "snd_se_0040", "snd_se_0041"]
GAME_SE_SINGLE = ["brushing", "feather", "catchFeather", "soundFeatherLv1", "soundFeatherLv2", "soundFeatherLv3",
                  "soundFeatherLv4", "soundFeatherLv5", "disc", "dress", "accessory", "interia", "toySoft", "toyHard",
                  "toyThrow", "musicBox", "actionPerfect", "actionVerygood", "actionGood", "actionBad",
                  "gameCountDown", "gameStart", "gameTimeup", "gameSpurt", "touchStroke", "touchPick",
                  "touchPicking", "foodWet", "foodDry", "brushingSuccess", "discCatch", "discGround", "inDirtyBush",
                  "treadmill", "openBox"] + [f"snd_se_{n}" for n in range(1045, 1052)]
GAME_SE_LISTS = {"toyLv1": 3, "toyLv2": 3, "toyLv3": 3, "toyLv4": 3, "toyLv5": 3, "duck": 2, "toyMeet": 3}
ENVIRONMENT = ["snd_se_3007"]
JINGLE = ["gameWin", "game2nd", "moodVeryBad", "moodVeryGood", "snd_jg_1010", "snd_jg_1011"]
ANIMAL_SE_LISTS = ["walkFloor", "walkCarpet", "walkGrass", "walkLeaf", "walkSoil", "walkConcrete", "walkWood",
                   "walkWarter", "runFloor", "runCarpet", "runGrass", "runLeaf", "runSoil", "runConcrete", "runWood",
                   "runWater"]
ANIMAL_SE_SINGLE = ["standingScratch", "jump", "landing", "lieFacedUp", "scratch", "shake", "eatDry", "eatWet", "pee",
                    "dig", "smell"]
FOOTSTEPS = 4
MIXER = {"master": "master", "bgm": "bgm", "se": "se", "animal": "animal"}

# Cat voices: per pool a number of voices; a voice is [down, shout normal, shout good, shout bad,
# sneeze, stamp, threat, tilt head, tired]. The last voice of each pool has no tired clip.
VOICE_POOLS = {"funVoices": 3, "mildVoices": 3, "honestVoices": 3, "uniqueVoices": 2}
VOICE_PARTS = ["down", "shout0", "shout1", "shout2", "sneeze", "stamp", "threat", "tilthead", "tired"]
COMMON = {"drink": 1, "lick": 1, "sleep": 2}


def write_json(path, value):
    path.write_text(json.dumps(value, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")


def fresh_package(name, dependencies=()):
    folder = ROOT / name
    if folder.exists():
        shutil.rmtree(folder)
    folder.mkdir(parents=True)
    write_json(folder / "package.json", {"dependencies": list(dependencies), "downloadable": False})
    return folder


def clip(folder, name, length, channels=1):
    write_json(folder / f"{name}.clip.json", {"length": length, "frequency": 44100, "channels": channels})
    return name


def bgm_setting():
    folder = fresh_package("bgm_setting")
    bgm = {key: clip(folder, f"bgm_{key}", 120.0, 2) for key in BGM_SINGLE}
    bgm["room"] = [clip(folder, f"bgm_room{n:02d}", 150.0, 2) for n in range(1, BGM_ROOMS + 1)]
    write_json(folder / "BGMSetting.table.json", {"_bgm": bgm})


def settings_prefab():
    folder = fresh_package("settings_prefab")
    clips = []

    def single(prefix, key, length):
        name = clip(folder, f"{prefix}_{key}", length)
        clips.append(name)
        return name

    def many(prefix, key, count, length):
        return [single(prefix, f"{key}_{n}", length) for n in range(1, count + 1)]

    audio = {
        "_systemSE": {key: single("se", key, 0.4) for key in SYSTEM_SE},
        "_gameSE": {**{key: single("game", key, 0.6) for key in GAME_SE_SINGLE},
                    **{key: many("game", key, count, 0.6) for key, count in GAME_SE_LISTS.items()}},
        "_environment": {key: single("env", key, 8.0) for key in ENVIRONMENT},
        "_jingle": {key: single("jingle", key, 3.0) for key in JINGLE},
        "_animalSE": {**{key: many("animal", key, FOOTSTEPS, 0.3) for key in ANIMAL_SE_LISTS},
                      **{key: single("animal", key, 0.8) for key in ANIMAL_SE_SINGLE}},
        "_mixer": MIXER,
    }
    write_json(folder / "AudioSetting.table.json", audio)

    common = {key: (many("voice_cat", key, count, 1.5) if key == "sleep" else single("voice_cat", key, 1.0))
              for key, count in COMMON.items()}
    pools = {}
    for pool, count in VOICE_POOLS.items():
        voices = []
        for n in range(1, count + 1):
            parts = VOICE_PARTS if n < count else VOICE_PARTS[:-1]
            voices.append({"clips": [single("voice_cat", f"{pool[:-6]}{n}_{part}", 1.2) for part in parts]})
        pools[pool] = voices
    write_json(folder / "VoiceSetting.table.json", {"catCommon": common, "catVoices": pools})

    asset = lambda name, kind: {"$asset": name, "$kind": kind}
    write_json(folder / "SettingsPrefab.template.json", {
        "name": "SettingsPrefab",
        "components": [{
            "type": "SoundSettingAssets",
            "fields": {
                "audioSetting": asset("AudioSetting", "table"),
                "voiceSetting": asset("VoiceSetting", "table"),
                "clips": [asset(name, "audioclip") for name in clips],
            },
        }],
        "children": [
            {"name": "AdService", "components": [{"type": "CAdService"}]},
            {"name": "PermissionUtility", "components": [{"type": "PermissionUtility"}]},
            {"name": "ResolutionSettings", "components": [{"type": "ResolutionSettings"}]},
        ],
    })


if __name__ == "__main__":
    bgm_setting()
    settings_prefab()
