#pragma once
// GameParam: the static registry of the 22 global parameter tables. Each table is stored when its
// asset is handed over and kept for the rest of the process; until then its property is empty.
// LoadList() is the load order with each table's package and asset and the step that reads the
// handed-over data, stores it and, for the touch-favourite and cat login-bonus tables, runs Init.
// A table only a later screen reads (the stencil parameters, the largest) is read on its first
// use instead: LoadParams notes it, and its accessor loads it from its package then.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/param/CareTables.h"
#include "content/param/PlayTables.h"

namespace Morvane {

class GameParam {
public:
    struct LoadEntry {
        std::string package;
        std::string asset;
        // Reads the asset's data and stores the table; false (a null table stored) when it does not fit.
        std::function<bool(const Json&)> store;
        bool onFirstUse = false;  // read by its accessor, not by LoadParams
    };
    static const std::vector<LoadEntry>& LoadList();

    // The eight cat colour settings of "cat/color_setting", loaded at once; each registers itself.
    static void LoadBuiltInParams();
    // The 22 tables in LoadList order through one join (an on-first-use table is only noted);
    // on_loaded runs once when all are in: before the call returns when blocking, on a later
    // frame when async.
    static void LoadParams(std::function<void()> on_loaded, bool async);

    static std::shared_ptr<LevelTableParamSO> LevelTable() { return _levelTableParamSO; }
    static const std::vector<::Morvane::PointFoodCorrectParam>* PointFoodCorrectParam();
    static const std::vector<::Morvane::PointTableParam>* PointTableParam();
    static const std::vector<::Morvane::MoodTableParam>* MoodTableParam();
    static std::shared_ptr<AnimalControlParamSO> AnimalControlParam() { return _animalControlParamSO; }
    static const std::vector<::Morvane::ContentsCorrectParam>* ContentsCorrectParam();
    static std::shared_ptr<AnimalTouchFavoriteTableParamSO> AnimalTouchFavoriteTableParam() {
        return _animalTouchFavoriteTableParamSO;
    }
    static std::shared_ptr<ContentReleaseSO> ContentRelease() { return _contentReleaseSO; }
    static std::shared_ptr<TutorialParamSO> TutorialParam() { return _tutorialParamSO; }
    static std::shared_ptr<TutorialMessageSO> TutorialMessageParam() { return _tutorialMessageSO; }
    static const std::vector<::Morvane::DiscGameParam>* DiscGameParam();
    static std::shared_ptr<StencilsParameterParamSO> StencilsParameterParam();
    static std::shared_ptr<StencilsShapeDataParamSO> StencilsShapeData() { return _stencilsShapeDataParamSO; }
    static std::shared_ptr<DefaultItemsParamSO> DefaultItemsParam() { return _defaultItemsParamSO; }
    static std::shared_ptr<TrainingActionParamSO> TrainingActionParam() { return _trainingActionParamSO; }
    static std::shared_ptr<PlayerPointParamSO> PlayerPointParam() { return _playerPointParam; }
    static void SetPlayerPointParam(std::shared_ptr<PlayerPointParamSO> table) { _playerPointParam = std::move(table); }
    static std::shared_ptr<DogAlbedoColorParamSO> DogAlbedoColorParam() { return _dogAlbedoColorParamSO; }
    static std::shared_ptr<LoginBonusCatParamSO> LoginBonusCatParam() { return _loginBonusCatParamSO; }
    static std::shared_ptr<LoginBonusCMParamSO> LoginBonusCMParam() { return _loginBonusCMParamSO; }
    static std::shared_ptr<HideAndSeekParamSO> HideAndSeekParam() { return _hideAndSeekParamSO; }
    static std::shared_ptr<HideAndSeekInteriorParamSO> HideAndSeekInteriorParam() { return _hideAndSeekInteriorParamSO; }
    static std::shared_ptr<HideAndSeekAnimalPoseParamSO> HideAndSeekAnimalPoseParam() {
        return _hideAndSeekAnimalPoseParamSO;
    }

    // Back to "nothing loaded".
    static void Reset();

private:
    static inline std::shared_ptr<LevelTableParamSO> _levelTableParamSO;
    static inline std::shared_ptr<PointFoodCorrectParamSO> _pointFoodCorrectParamSO;
    static inline std::shared_ptr<PointTableParamSO> _pointTableParamSO;
    static inline std::shared_ptr<MoodTableParamSO> _moodTableParamSO;
    static inline std::shared_ptr<AnimalControlParamSO> _animalControlParamSO;
    static inline std::shared_ptr<ContentsCorrectParamSO> _contentsCorrectParamSO;
    static inline std::shared_ptr<AnimalTouchFavoriteTableParamSO> _animalTouchFavoriteTableParamSO;
    static inline std::shared_ptr<DiscGameParamSO> _discGameParamSo;
    static inline std::shared_ptr<TutorialParamSO> _tutorialParamSO;
    static inline std::shared_ptr<TutorialMessageSO> _tutorialMessageSO;
    static inline std::shared_ptr<LoginBonusCatParamSO> _loginBonusCatParamSO;
    static inline std::shared_ptr<LoginBonusCMParamSO> _loginBonusCMParamSO;
    static inline std::shared_ptr<HideAndSeekParamSO> _hideAndSeekParamSO;
    static inline std::shared_ptr<HideAndSeekInteriorParamSO> _hideAndSeekInteriorParamSO;
    static inline std::shared_ptr<HideAndSeekAnimalPoseParamSO> _hideAndSeekAnimalPoseParamSO;
    static inline std::shared_ptr<ContentReleaseSO> _contentReleaseSO;
    static inline std::shared_ptr<StencilsParameterParamSO> _stencilsParameterParamSO;
    static inline std::shared_ptr<StencilsShapeDataParamSO> _stencilsShapeDataParamSO;
    static inline std::shared_ptr<DefaultItemsParamSO> _defaultItemsParamSO;
    static inline std::shared_ptr<TrainingActionParamSO> _trainingActionParamSO;
    static inline std::shared_ptr<PlayerPointParamSO> _playerPointParam;
    static inline std::shared_ptr<DogAlbedoColorParamSO> _dogAlbedoColorParamSO;
};

}  // namespace Morvane
