#pragma once
// The progression and play tables: tutorials, player levels, the disc-competition classes,
// hide-and-seek, stencils, default items, tricks, dog coat brightness and the login bonus. The
// login-bonus tables group rows into level bands and draw rows by ratio or by weight.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "content/GameTypes.h"
#include "content/master/ProgressParams.h"
#include "content/param/ParamSO.h"
#include "content/text/Language.h"

namespace Morvane {

struct TutorialParam {
    TutorialType type = TutorialType::None;
    std::string image;
    std::string description;  // the page text in the current language
    LangColumns descriptions;  // stored as description_jp .. description_tr
    static const FieldList<TutorialParam>& Fields();
};
class TutorialParamSO : public ParamSO<TutorialParam> {
public:
    void Init(Language lang) { SwitchLanguage(lang); }
    void SwitchLanguage(Language lang);
};

struct TutorialMessageParam {
    std::string textId;
    bool hideText = false;
    bool dispArrow = false;
    glm::vec2 anchorMin{0.0f, 0.0f};
    glm::vec2 anchorMax{0.0f, 0.0f};
    glm::vec2 pos{0.0f, 0.0f};
    float rot = 0.0f;
    static const FieldList<TutorialMessageParam>& Fields();
};
struct TutorialMessageSOParam {
    TutorialMessageType type = TutorialMessageType::Kennel;
    std::vector<TutorialMessageParam> paramList;
    static const FieldList<TutorialMessageSOParam>& Fields();
};
class TutorialMessageSO : public DataAsset<TutorialMessageSO> {
public:
    std::vector<TutorialMessageSOParam> _list;
    static const FieldList<TutorialMessageSO>& Fields();
};

struct PlayerPointParam {
    int lv = 0;
    int exp = 0;
    int bone = 0;
    int room = 0;
    static const FieldList<PlayerPointParam>& Fields();
};
class PlayerPointParamSO : public ParamSO<PlayerPointParam> {};

struct DiscGameParam {
    int lv = 0;
    std::vector<int> discIds;  // a negative entry is a blank: the menu stops there
    int weakMin = 1;
    int weakMax = 1;
    int strongMin = 1;
    int strongMax = 1;
    // The discs the class's menu offers: the ids up to the first blank.
    std::vector<int> MenuDiscIds() const;
    static const FieldList<DiscGameParam>& Fields();
};
class DiscGameParamSO : public ParamSO<DiscGameParam> {};

class HideAndSeekParamSO : public DataAsset<HideAndSeekParamSO> {
public:
    int intervalSeconds = 0;
    std::vector<int> exp;  // ascending level borders
    // The highest index whose border the experience reaches; 0 when none does.
    int GetLevel(int experience) const;
    static const FieldList<HideAndSeekParamSO>& Fields();
};

struct HideAndSeekInteriorParam {
    int interiorId = 0;
    int poseId = 0;
    int colorIndex = 0;
    std::string prefabName;  // "{0}" = the breed name
    static const FieldList<HideAndSeekInteriorParam>& Fields();
};
class HideAndSeekInteriorParamSO : public ParamSO<HideAndSeekInteriorParam> {};

enum class HideAnimalPoseType : int { None = 0, Sit = 1, Sleep = 2 };
struct HideAndSeekAnimalPoseParam {
    HideAnimalPoseType type = HideAnimalPoseType::None;
    int level = 0;
    static const FieldList<HideAndSeekAnimalPoseParam>& Fields();
};
class HideAndSeekAnimalPoseParamSO : public ParamSO<HideAndSeekAnimalPoseParam> {};

struct StencilsParameterParam {
    std::string AnimalCategory, AnimalName, Parts, Shader, Shape;
    float Alpha = 255.0f;
    float Scale = 1.0f;
    float Rotator = 0.0f;
    float TransformX = 0.0f;
    float TransformY = 0.0f;
    static const FieldList<StencilsParameterParam>& Fields();
};
class StencilsParameterParamSO : public ParamSO<StencilsParameterParam> {};

struct StencilsShapeDataParam {
    int Id = 0;
    EStencilsShape Shape = EStencilsShape::None;
    int ItemId = 0;
    static const FieldList<StencilsShapeDataParam>& Fields();
};
class StencilsShapeDataParamSO : public ParamSO<StencilsShapeDataParam> {};

enum class DefaultItemCategory : int {
    Empty = 0, BodyAccessory = 1, Dress = 2, Glass = 3, HeadAccessory = 4, NeckAccessory = 5, Skirt = 6,
    Interior = 7, RoomPattern = 8, RoomTheme = 9, CameraFilter = 10, CharmPoint = 11, Trick = 12, Food = 13,
    Expand = 14
};
struct DefaultItemsParam {
    int UniqueId = 0;
    DefaultItemCategory Category = DefaultItemCategory::Empty;
    int ItemId = 0;
    static const FieldList<DefaultItemsParam>& Fields();
};
class DefaultItemsParamSO : public ParamSO<DefaultItemsParam> {};

struct TrainingActionParam {
    int Id = 0;
    EActions Training = EActions::None;
    int ItemId = -1;  // -1: not offered as a trick
    static const FieldList<TrainingActionParam>& Fields();
};
class TrainingActionParamSO : public ParamSO<TrainingActionParam> {};

struct DogAlbedoColorParam {
    DogType type = DogType::Shiba;
    int id_under = 0;
    int id_upper = 0;
    int color = 255;
    static const FieldList<DogAlbedoColorParam>& Fields();
};
class DogAlbedoColorParamSO : public ParamSO<DogAlbedoColorParam> {};

// Shared interface of the per-animal login-bonus tables.
class ILoginBonusAnimalParamSO {
public:
    virtual ~ILoginBonusAnimalParamSO() = default;
    virtual void Init() = 0;
    virtual std::vector<const ILoginBonusAnimalParam*> GetParamList(int lv) const = 0;
};

// Login-bonus rows grouped by border level: a pet level is served by the band of the first
// border at or above it, the highest band above every border.
template <class T>
class LoginBonusAnimalParamSO : public ParamSO<T>, public ILoginBonusAnimalParamSO {
public:
    void Init() override {
        _borderList.clear();
        _lvMap.clear();
        for (size_t i = 0; i < this->_param.size(); ++i) {
            int border = this->_param[i].borderLv;
            auto [it, added] = _lvMap.try_emplace(border);
            if (added) _borderList.push_back(border);
            it->second.push_back(i);
        }
        std::sort(_borderList.begin(), _borderList.end());
    }

    std::vector<const ILoginBonusAnimalParam*> GetParamList(int lv) const override {
        std::vector<const ILoginBonusAnimalParam*> band;
        if (_borderList.empty()) return band;
        int border = _borderList.back();
        for (int b : _borderList) {
            if (b >= lv) {
                border = b;
                break;
            }
        }
        for (size_t i : _lvMap.at(border)) band.push_back(&this->_param[i]);
        return band;
    }

    const std::vector<int>& BorderList() const { return _borderList; }

private:
    std::vector<int> _borderList;
    std::map<int, std::vector<size_t>> _lvMap;  // border level -> row indices, in table order
};

class LoginBonusCatParamSO : public LoginBonusAnimalParamSO<LoginBonusCatParam> {};
class LoginBonusDogParamSO : public LoginBonusAnimalParamSO<LoginBonusDogParam> {};

struct LoginBonusCMParam {
    int id = 0;
    ItemType type = ItemType::Point;
    int itemId = 0;
    int count = 0;
    int weight = 0;
    static const FieldList<LoginBonusCMParam>& Fields();
};
class LoginBonusCMParamSO : public ParamSO<LoginBonusCMParam> {
public:
    // One row drawn by weight with engine::Random; a default row (id 0, count 0) for an empty table.
    LoginBonusCMParam GetParamToWeight() const;
    // The row for a draw r in [0, sum of weights): the first whose running total is above r, so
    // each row is drawn in proportion to its weight (a zero weight never).
    const LoginBonusCMParam& PickByWeight(int r) const;
};

}  // namespace Morvane
