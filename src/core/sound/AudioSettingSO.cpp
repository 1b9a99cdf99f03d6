/*
 * Builds the sound-effect asset from a JSON row and publishes it as the current one. Static tables
 * pair JSON keys with struct members, and FromJson runs each table's Read over its own section of
 * the row, turning names into clips through the resolver. The mixer groups are not clips, so they
 * are looked up separately by name. A built asset has no effect on playback until OnEnable stores
 * it in _so, which Audio's accessors read on each call.
 */
#include "core/sound/AudioSettingSO.h"

#include "engine/Log.h"

namespace Morvane {

using S = AudioSettingSO;

// The first brace takes single clips and the second clip lists; this set has no lists. The strings
// are the keys looked up in the row, so they must match the content exactly, spellings such as
// "getTickt" and "inclementShopCount" included. The table is built on the first call and shared
// afterwards.
const ClipFields<S::SystemSe>& S::SystemSeFields() {
    using T = SystemSe;
    static const ClipFields<T> f{{{"decide", &T::decide},
                                  {"cancel", &T::cancel},
                                  {"next", &T::next},
                                  {"back", &T::back},
                                  {"select", &T::select},
                                  {"nonSelectable", &T::nonSelectable},
                                  {"changeCategory", &T::changeCategory},
                                  {"openDialog", &T::openDialog},
                                  {"closeDialog", &T::closeDialog},
                                  {"switchAnimal", &T::switchAnimal},
                                  {"openWarning", &T::openWarning},
                                  {"closeWarning", &T::closeWarning},
                                  {"selectInChild", &T::selectInChild},
                                  {"moodUp", &T::moodUp},
                                  {"moodDown", &T::moodDown},
                                  {"getPoint", &T::getPoint},
                                  {"usePoint", &T::usePoint},
                                  {"getTickt", &T::getTickt},
                                  {"useTickt", &T::useTickt},
                                  {"getExp", &T::getExp},
                                  {"lvup", &T::lvup},
                                  {"openLoginBonus", &T::openLoginBonus},
                                  {"closeLoginBonus", &T::closeLoginBonus},
                                  {"callPet", &T::callPet},
                                  {"inclementShopCount", &T::inclementShopCount},
                                  {"declementShopCount", &T::declementShopCount},
                                  {"toViewMode", &T::toViewMode},
                                  {"dispHelp", &T::dispHelp},
                                  {"toilet", &T::toilet},
                                  {"changeTheme", &T::changeTheme},
                                  {"calibration", &T::calibration},
                                  {"snd_se_0026", &T::snd_se_0026},
                                  {"snd_se_0036", &T::snd_se_0036},
                                  {"snd_se_0037", &T::snd_se_0037},
                                  {"snd_se_0038", &T::snd_se_0038},
                                  {"snd_se_0039", &T::snd_se_0039},
                                  {"snd_se_0040", &T::snd_se_0040},
                                  {"snd_se_0041", &T::snd_se_0041}},
                                 {}};
    return f;
}

// Here both braces are used: 42 single clips, then 7 lists for sounds with several variants. The
// order differs from the struct, which is harmless because entries are matched by name. The size
// assertion in the header notices a new struct member but not a missing entry here; such a member
// would never be filled from the row.
const ClipFields<S::GameSe>& S::GameSeFields() {
    using T = GameSe;
    static const ClipFields<T> f{
        {{"brushing", &T::brushing},
         {"feather", &T::feather},
         {"catchFeather", &T::catchFeather},
         {"soundFeatherLv1", &T::soundFeatherLv1},
         {"soundFeatherLv2", &T::soundFeatherLv2},
         {"soundFeatherLv3", &T::soundFeatherLv3},
         {"soundFeatherLv4", &T::soundFeatherLv4},
         {"soundFeatherLv5", &T::soundFeatherLv5},
         {"disc", &T::disc},
         {"dress", &T::dress},
         {"accessory", &T::accessory},
         {"interia", &T::interia},
         {"toySoft", &T::toySoft},
         {"toyHard", &T::toyHard},
         {"toyThrow", &T::toyThrow},
         {"musicBox", &T::musicBox},
         {"actionPerfect", &T::actionPerfect},
         {"actionVerygood", &T::actionVerygood},
         {"actionGood", &T::actionGood},
         {"actionBad", &T::actionBad},
         {"gameCountDown", &T::gameCountDown},
         {"gameStart", &T::gameStart},
         {"gameTimeup", &T::gameTimeup},
         {"gameSpurt", &T::gameSpurt},
         {"touchStroke", &T::touchStroke},
         {"touchPick", &T::touchPick},
         {"touchPicking", &T::touchPicking},
         {"foodWet", &T::foodWet},
         {"foodDry", &T::foodDry},
         {"brushingSuccess", &T::brushingSuccess},
         {"discCatch", &T::discCatch},
         {"discGround", &T::discGround},
         {"inDirtyBush", &T::inDirtyBush},
         {"treadmill", &T::treadmill},
         {"openBox", &T::openBox},
         {"snd_se_1045", &T::snd_se_1045},
         {"snd_se_1046", &T::snd_se_1046},
         {"snd_se_1047", &T::snd_se_1047},
         {"snd_se_1048", &T::snd_se_1048},
         {"snd_se_1049", &T::snd_se_1049},
         {"snd_se_1050", &T::snd_se_1050},
         {"snd_se_1051", &T::snd_se_1051}},
        {{"toyLv1", &T::toyLv1},
         {"toyLv2", &T::toyLv2},
         {"toyLv3", &T::toyLv3},
         {"toyLv4", &T::toyLv4},
         {"toyLv5", &T::toyLv5},
         {"duck", &T::duck},
         {"toyMeet", &T::toyMeet}}};
    return f;
}

// A single entry still goes through a table, so FromJson can read this section the same way as the
// larger ones.
const ClipFields<S::Environment>& S::EnvironmentFields() {
    static const ClipFields<Environment> f{{{"snd_se_3007", &Environment::snd_se_3007}}, {}};
    return f;
}

const ClipFields<S::Jingle>& S::JingleFields() {
    using T = Jingle;
    static const ClipFields<T> f{{{"gameWin", &T::gameWin},
                                  {"game2nd", &T::game2nd},
                                  {"moodVeryBad", &T::moodVeryBad},
                                  {"moodVeryGood", &T::moodVeryGood},
                                  {"snd_jg_1010", &T::snd_jg_1010},
                                  {"snd_jg_1011", &T::snd_jg_1011}},
                                 {}};
    return f;
}

// One-off motions are single clips, while footsteps are lists, one for each pairing of walk or run
// with eight surfaces. The keys "walkWarter" and "runWater" are spelled differently, and the
// content row has to follow both.
const ClipFields<S::AnimalSe>& S::AnimalSeFields() {
    using T = AnimalSe;
    static const ClipFields<T> f{{{"standingScratch", &T::standingScratch},
                                  {"jump", &T::jump},
                                  {"landing", &T::landing},
                                  {"lieFacedUp", &T::lieFacedUp},
                                  {"scratch", &T::scratch},
                                  {"shake", &T::shake},
                                  {"eatDry", &T::eatDry},
                                  {"eatWet", &T::eatWet},
                                  {"pee", &T::pee},
                                  {"dig", &T::dig},
                                  {"smell", &T::smell}},
                                 {{"walkFloor", &T::walkFloor},
                                  {"walkCarpet", &T::walkCarpet},
                                  {"walkGrass", &T::walkGrass},
                                  {"walkLeaf", &T::walkLeaf},
                                  {"walkSoil", &T::walkSoil},
                                  {"walkConcrete", &T::walkConcrete},
                                  {"walkWood", &T::walkWood},
                                  {"walkWarter", &T::walkWarter},
                                  {"runFloor", &T::runFloor},
                                  {"runCarpet", &T::runCarpet},
                                  {"runGrass", &T::runGrass},
                                  {"runLeaf", &T::runLeaf},
                                  {"runSoil", &T::runSoil},
                                  {"runConcrete", &T::runConcrete},
                                  {"runWood", &T::runWood},
                                  {"runWater", &T::runWater}}};
    return f;
}

std::shared_ptr<AudioSettingSO> AudioSettingSO::FromJson(const nlohmann::json& row, const ClipResolver& resolve,
                                                         const engine::AudioMixerPtr& mixer) {
    // Checked before anything else because the lookups below index the row by key, which only
    // works on an object. The caller gets null and must test for it before enabling the asset.
    FN_FAIL_COND_V(!row.is_object(), nullptr, "AudioSettingSO: the row is not an object");
    auto so = std::make_shared<AudioSettingSO>();
    // Gives an empty object for a section the row lacks, so Read can be called without a check.
    // The contains test is needed: indexing a const JSON object with a missing key is undefined
    // behaviour in nlohmann::json. It returns a copy, so the row itself is left unchanged.
    auto part = [&](const char* key) { return row.contains(key) ? row[key] : nlohmann::json::object(); };
    SystemSeFields().Read(so->_systemSE, part("_systemSE"), resolve);
    GameSeFields().Read(so->_gameSE, part("_gameSE"), resolve);
    EnvironmentFields().Read(so->_environment, part("_environment"), resolve);
    JingleFields().Read(so->_jingle, part("_jingle"), resolve);
    AnimalSeFields().Read(so->_animalSE, part("_animalSE"), resolve);
    // Without a mixer all four groups stay null, and Audio's volume calls then do nothing; the
    // clips are loaded either way.
    if (mixer) {
        nlohmann::json m = part("_mixer");
        auto group = [&](const char* key) {
            // The key doubles as the default name. With "_mixer" set to {"bgm": "Music"}, the bgm
            // group is searched as "Music" and the others as "master", "se" and "animal". A value
            // that is not a string, such as 3, also falls back to the key, as does a "_mixer" that
            // is not an object.
            std::string name = m.is_object() && m.contains(key) && m[key].is_string() ? m[key].get<std::string>() : key;
            auto g = mixer->FindGroup(name);
            // A group that is not found costs a warning, not the asset: its slot holds null and
            // the other groups still work.
            if (!g) engine::Log::Warning(std::string("AudioSettingSO: the mixer has no group ") + name);
            return g;
        };
        // Filled by position, so this order must match the members of Mixer: master, bgm, se,
        // animal. Swapping two would compile and send a volume to the wrong group.
        so->_mixer = {group("master"), group("bgm"), group("se"), group("animal")};
        so->_mixerAsset = mixer;
    }
    // Not current yet: the caller has to keep this pointer and call OnEnable on it.
    return so;
}

void AudioSettingSO::OnEnable() {
    // Throws std::bad_weak_ptr if no shared pointer owns the asset. The static pointer then shares
    // ownership, so the asset outlives the caller's own pointer. The asset it replaces is freed if
    // nobody else holds it, so clip sets obtained by reference earlier should be fetched again.
    _so = shared_from_this();
    engine::Log::Info("AudioSettingSO enabled");
}

}  // namespace Morvane
