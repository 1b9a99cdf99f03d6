#pragma once
// The sound-effect settings asset: every system, game, environment, jingle and pet motion clip,
// and the four mixer groups, picked by field name (`Audio::SystemSE().decide`). The asset that
// was enabled last is the current one (`_so`).
// The rule: fields are read by name from the content row; what the row leaves out stays empty.
#include <memory>
#include <nlohmann/json.hpp>

#include "core/sound/ClipTable.h"
#include "engine/audio/AudioMixer.h"

namespace Morvane {

class AudioSettingSO : public std::enable_shared_from_this<AudioSettingSO> {
public:
    using Clip = engine::AudioClipPtr;

    struct SystemSe {
        Clip decide, cancel, next, back, select, nonSelectable, changeCategory, openDialog, closeDialog,
            switchAnimal, openWarning, closeWarning, selectInChild, moodUp, moodDown, getPoint, usePoint,
            getTickt, useTickt, getExp, lvup, openLoginBonus, closeLoginBonus, callPet, inclementShopCount,
            declementShopCount, toViewMode, dispHelp, toilet, changeTheme, calibration, snd_se_0026,
            snd_se_0036, snd_se_0037, snd_se_0038, snd_se_0039, snd_se_0040, snd_se_0041;
    };
    struct GameSe {
        Clip brushing;
        ClipList toyLv1, toyLv2, toyLv3, toyLv4, toyLv5;
        Clip feather, catchFeather, soundFeatherLv1, soundFeatherLv2, soundFeatherLv3, soundFeatherLv4,
            soundFeatherLv5, disc, dress, accessory, interia;
        ClipList duck;
        Clip toySoft, toyHard;
        ClipList toyMeet;
        Clip toyThrow, musicBox, actionPerfect, actionVerygood, actionGood, actionBad, gameCountDown, gameStart,
            gameTimeup, gameSpurt, touchStroke, touchPick, touchPicking, foodWet, foodDry, brushingSuccess,
            discCatch, discGround, inDirtyBush, treadmill, openBox, snd_se_1045, snd_se_1046, snd_se_1047,
            snd_se_1048, snd_se_1049, snd_se_1050, snd_se_1051;
    };
    struct Environment {
        Clip snd_se_3007;
    };
    struct Jingle {
        Clip gameWin, game2nd, moodVeryBad, moodVeryGood, snd_jg_1010, snd_jg_1011;
    };
    struct AnimalSe {
        ClipList walkFloor, walkCarpet, walkGrass, walkLeaf, walkSoil, walkConcrete, walkWood, walkWarter,
            runFloor, runCarpet, runGrass, runLeaf, runSoil, runConcrete, runWood, runWater;
        Clip standingScratch, jump, landing, lieFacedUp, scratch, shake, eatDry, eatWet, pee, dig, smell;
    };
    struct Mixer {
        engine::AudioMixerGroupPtr master, bgm, se, animal;
    };

    static_assert(sizeof(SystemSe) == 38 * sizeof(Clip));
    static_assert(sizeof(GameSe) == 42 * sizeof(Clip) + 7 * sizeof(ClipList));
    static_assert(sizeof(Environment) == 1 * sizeof(Clip));
    static_assert(sizeof(Jingle) == 6 * sizeof(Clip));
    static_assert(sizeof(AnimalSe) == 11 * sizeof(Clip) + 16 * sizeof(ClipList));
    static_assert(sizeof(Mixer) == 4 * sizeof(engine::AudioMixerGroupPtr));

    // Builds the asset from its content row: "_systemSE", "_gameSE", "_environment", "_jingle",
    // "_animalSE" objects of clip names (arrays for the list fields) and "_mixer" naming the
    // four groups of `mixer` (by default "master", "bgm", "se", "animal").
    static std::shared_ptr<AudioSettingSO> FromJson(const nlohmann::json& row, const ClipResolver& resolve,
                                                    const engine::AudioMixerPtr& mixer);

    // The asset becomes the current one (the enable notification); it must be owned by a
    // shared pointer (FromJson makes it so).
    void OnEnable();
    static std::shared_ptr<AudioSettingSO> Current() { return _so; }
    static void Reset() { _so.reset(); }

    // Field tables, for the reader and for checks that every field has a name.
    static const ClipFields<SystemSe>& SystemSeFields();
    static const ClipFields<GameSe>& GameSeFields();
    static const ClipFields<Environment>& EnvironmentFields();
    static const ClipFields<Jingle>& JingleFields();
    static const ClipFields<AnimalSe>& AnimalSeFields();

    SystemSe _systemSE;
    GameSe _gameSE;
    Environment _environment;
    Jingle _jingle;
    AnimalSe _animalSE;
    Mixer _mixer;

private:
    engine::AudioMixerPtr _mixerAsset;  // the groups' mixer lives as long as the settings do
    static inline std::shared_ptr<AudioSettingSO> _so;
};

}  // namespace Morvane
