/*
 * Fills the static table slots from their assets and hands the tables out. LoadList pairs each
 * asset with a closure that parses the data into its slot; LoadParams runs those closures through
 * a join, while tables marked for first use are only noted in a shared set. The accessor of such a
 * table checks that set and loads on demand, so it has nothing to load until LoadParams has run.
 * Reset empties the slots and the set together.
 */
#include "content/param/GameParam.h"

#include <set>

#include "content/AssetBundleLoader.h"
#include "content/param/AnimalColorSetting.h"
#include "engine/assets/DataAssets.h"

namespace Morvane {

namespace {

// The on-first-use tables LoadParams noted and nothing has stored since, by asset name.
std::set<std::string>& Unread() {
    // A function-local static is constructed on first call, so it does not depend on the
    // initialisation order of other static objects.
    static std::set<std::string> unread;
    return unread;
}

// The closure keeps a reference to slot, so slot must live as long as the load list; the static
// members of GameParam do.
template <class Asset>
GameParam::LoadEntry Entry(std::string package, std::string asset, std::shared_ptr<Asset>& slot,
                           void (*after)(Asset&) = nullptr) {
    // Copied before asset is moved into the entry, because the closure needs the name as well.
    std::string name = asset;
    return GameParam::LoadEntry{std::move(package), std::move(asset), [name, &slot, after](const Json& data) {
                                    // Struck off before parsing, so a table that fails to parse
                                    // also counts as read and its accessor does not try again.
                                    Unread().erase(name);
                                    // The slot is overwritten even on failure: a null result
                                    // replaces a table stored earlier.
                                    slot = ReadTableAsset<Asset>(data, name);
                                    // Runs once the slot is filled and before store returns, so
                                    // derived data such as the touch lists is ready when the load
                                    // completes.
                                    if (slot && after) after(*slot);
                                    return slot != nullptr;
                                }};
}

GameParam::LoadEntry OnFirstUse(GameParam::LoadEntry entry) {
    entry.onFirstUse = true;
    return entry;
}

// A missing table is logged but still goes through store, which clears its note and its slot like
// any other outcome.
void StoreLoaded(const GameParam::LoadEntry& entry, const std::shared_ptr<engine::TableAsset>& table) {
    if (!table) engine::Log::Error("parameter table " + entry.package + "/" + entry.asset + " is missing");
    entry.store(TableDataOrNull(table));  // a missing table is stored as none
}

// Loads a noted on-first-use table (blocking) and stores it.
void ReadIfUnread(const std::string& asset) {
    // Without a note there is nothing to do: either LoadParams has not run, and the slot stays as
    // it is, or the table was already handled. Repeated accessor calls cost only this lookup.
    if (!Unread().count(asset)) return;
    // Matches on the asset name, since one package can hold several tables, as "stencils_param"
    // does.
    for (const GameParam::LoadEntry& entry : GameParam::LoadList())
        if (entry.asset == asset) StoreLoaded(entry, AssetBundleLoader::LoadAsset<engine::TableAsset>(entry.package, entry.asset));
    Unread().erase(asset);
}

// Null means no table is loaded, while a loaded table without rows gives a pointer to an empty
// vector. The pointer does not keep the table alive, so it must not be held across a Reset or a
// reload.
template <class Table>
auto RowsOf(const std::shared_ptr<Table>& table) -> decltype(&table->Params()) {
    return table ? &table->Params() : nullptr;
}

}  // namespace

const std::vector<GameParam::LoadEntry>& GameParam::LoadList() {
    // Entries that pass a lambda name the asset type explicitly, because template deduction does
    // not convert a lambda to the function pointer parameter.
    static const std::vector<LoadEntry> list = {
        Entry("level_table_param", "LevelTableParam", _levelTableParamSO),
        Entry("point_food_correct_param", "PointFoodCorrectParam", _pointFoodCorrectParamSO),
        Entry("point_table_param", "PointTableParam", _pointTableParamSO),
        Entry("mood_table_param", "MoodTableParam", _moodTableParamSO),
        Entry("animal_control_param", "AnimalControlParam", _animalControlParamSO),
        Entry("contents_correct_param", "ContentsCorrectParam", _contentsCorrectParamSO),
        Entry<AnimalTouchFavoriteTableParamSO>("animal_touch_favorite_table_param", "AnimalTouchFavoriteTableParam",
                                               _animalTouchFavoriteTableParamSO,
                                               [](AnimalTouchFavoriteTableParamSO& t) { t.Init(); }),
        Entry("content_release", "ContentRelease", _contentReleaseSO),
        Entry("tutorial_param", "TutorialParam", _tutorialParamSO),
        Entry("tutorial_message", "TutorialMessage", _tutorialMessageSO),
        Entry("disc_game_param", "DiscGameParam", _discGameParamSo),
        OnFirstUse(Entry("stencils_param", "StencilsParameterParam", _stencilsParameterParamSO)),
        Entry("stencils_param", "StencilsShapeDataParam", _stencilsShapeDataParamSO),
        Entry("default_items_param", "DefaultItemsParam", _defaultItemsParamSO),
        Entry("training_param", "TrainingActionParam", _trainingActionParamSO),
        Entry("player_point_param", "PlayerPointParam", _playerPointParam),
        Entry("dog_albedocolor_param", "DogAlbedoColorParam", _dogAlbedoColorParamSO),
        Entry<LoginBonusCatParamSO>("login_bonus_cat_param", "LoginBonusCatParam", _loginBonusCatParamSO,
                                    [](LoginBonusCatParamSO& t) { t.Init(); }),
        Entry("login_bonus_cm_param", "LoginBonusCMParam", _loginBonusCMParamSO),
        Entry("cat/hide_and_seek_param", "HideAndSeekParam", _hideAndSeekParamSO),
        Entry("cat/hide_and_seek_param", "HideAndSeekInteriorParam", _hideAndSeekInteriorParamSO),
        Entry("cat/hide_and_seek_param", "HideAndSeekAnimalPoseParam", _hideAndSeekAnimalPoseParamSO),
    };
    return list;
}

// The accessor has the same name as the row type and hides it inside the class, hence the
// ::Morvane:: qualification.
const std::vector<::Morvane::PointFoodCorrectParam>* GameParam::PointFoodCorrectParam() {
    return RowsOf(_pointFoodCorrectParamSO);
}
const std::vector<::Morvane::PointTableParam>* GameParam::PointTableParam() { return RowsOf(_pointTableParamSO); }
const std::vector<::Morvane::MoodTableParam>* GameParam::MoodTableParam() { return RowsOf(_moodTableParamSO); }
const std::vector<::Morvane::ContentsCorrectParam>* GameParam::ContentsCorrectParam() {
    return RowsOf(_contentsCorrectParamSO);
}
const std::vector<::Morvane::DiscGameParam>* GameParam::DiscGameParam() { return RowsOf(_discGameParamSo); }
// The first call after LoadParams may block on the load. The result is null if the table was never
// noted or could not be read.
std::shared_ptr<StencilsParameterParamSO> GameParam::StencilsParameterParam() {
    ReadIfUnread("StencilsParameterParam");
    return _stencilsParameterParamSO;
}

void GameParam::LoadBuiltInParams() {
    AssetBundleLoader::MultiLoader join(false);
    for (const std::string& asset : CatColorSettingAssets()) {
        // The asset name is captured by value because the callback may run after its loop
        // iteration has ended.
        join.Load<engine::TableAsset>(COLOR_SETTING_PACKAGE, asset, [asset](std::shared_ptr<engine::TableAsset> table) {
            // Has to come before the next line, which dereferences table.
            FN_FAIL_COND(!table, std::string("colour setting ") + COLOR_SETTING_PACKAGE + "/" + asset + " is missing");
            // The pointer is local to this statement, so the setting lives on only through what
            // OnEnable registers.
            if (auto setting = ReadTableAsset<AnimalColorSetting>(table->data(), asset)) setting->OnEnable();
        });
    }
    join.Start();
}

void GameParam::LoadParams(std::function<void()> on_loaded, bool async) {
    AssetBundleLoader::MultiLoader join(async);
    join.OnLoaded(std::move(on_loaded));
    for (const LoadEntry& entry : LoadList()) {
        if (entry.onFirstUse) {
            // The join does not wait for this table, so on_loaded can run while it is still
            // unread. A repeated LoadParams notes it again, and the next access then reloads it.
            Unread().insert(entry.asset);
            continue;
        }
        // Capturing entry by reference holds up for callbacks on a later frame because the list is
        // static and never changes.
        join.Load<engine::TableAsset>(entry.package, entry.asset,
                                      [&entry](std::shared_ptr<engine::TableAsset> table) { StoreLoaded(entry, table); });
    }
    join.Start();
}

// The notes go too; otherwise the next stencil access would load its table after the reset. Tables
// whose shared_ptr a caller still holds stay alive, but row pointers from RowsOf do not keep
// theirs. A new table slot needs its own line here.
void GameParam::Reset() {
    Unread().clear();
    _levelTableParamSO.reset();
    _pointFoodCorrectParamSO.reset();
    _pointTableParamSO.reset();
    _moodTableParamSO.reset();
    _animalControlParamSO.reset();
    _contentsCorrectParamSO.reset();
    _animalTouchFavoriteTableParamSO.reset();
    _discGameParamSo.reset();
    _tutorialParamSO.reset();
    _tutorialMessageSO.reset();
    _loginBonusCatParamSO.reset();
    _loginBonusCMParamSO.reset();
    _hideAndSeekParamSO.reset();
    _hideAndSeekInteriorParamSO.reset();
    _hideAndSeekAnimalPoseParamSO.reset();
    _contentReleaseSO.reset();
    _stencilsParameterParamSO.reset();
    _stencilsShapeDataParamSO.reset();
    _defaultItemsParamSO.reset();
    _trainingActionParamSO.reset();
    _playerPointParam.reset();
    _dogAlbedoColorParamSO.reset();
}

}  // namespace Morvane
