/*
 * Shows one animal's saved state on a status card: level, name, four condition gauges and a row of
 * experience hearts. SetAnimalStatus binds the card to an animal's id, and from then on Update
 * looks that id up again and pushes the current values through ShowStatus. The gauges share one
 * sprite set indexed by level. Effect triggers can go to a single card or to the cards found in
 * the scene, which is how the hook installed in RegisterType reaches them.
 */
#include "ui/menu/PetInfo.h"

#include <algorithm>
#include <string>

#include "content/text/TextData.h"
#include "engine/ComponentRegistry.h"
#include "save/UserData.h"

namespace Morvane {

void PetInfo::Awake() {
    _transform = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(transform()));
    _canvasGroup = engine::Ref<engine::CanvasGroup>(GetComponent<engine::CanvasGroup>());
    _animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
}

// A negative id means no animal is bound; 0 is a usable id. If the lookup finds nothing, the card
// keeps its last values.
void PetInfo::Update() {
    if (_petId < 0) return;
    if (auto pet = UserData::GetAnimalData(_petId)) ShowStatus(*pet);
}

// Null only unbinds the card, so Update stops; texts, gauges and hearts stay as they were. The
// name is written here and not in ShowStatus, so a changed name appears only after another call.
void PetInfo::SetAnimalStatus(const AnimalDataAccessor* animal_data) {
    if (!animal_data) {
        _petId = _prevId = -1;
        return;
    }
    _petId = animal_data->Id();
    // Undoes SetEmpty, which hides the level text.
    if (_lvText) _lvText->enabled(true);
    if (_friendshipLvText) _friendshipLvText->text(TextData::GetText("PetInfo_FriendshipLv"));
    if (_textName) _textName->text(animal_data->Data().name);
    ShowStatus(*animal_data);
    _prevId = _petId;
}

void PetInfo::ShowStatus(const AnimalDataAccessor& animal_data) {
    StatusLevel(animal_data.Data().lv);
    SetMoodStatus(static_cast<int>(animal_data.Data().mood));
    SetFullStatus(animal_data.FullLv());
    SetThirstyStatus(animal_data.InvertThirstyLv());
    SetCleanStatus(animal_data.CleanLv());
    SetExpRatio(animal_data.ExpRatio());
}

void PetInfo::SetEmpty() {
    if (_lvText) _lvText->enabled(false);
    if (_textName) _textName->text(TextData::GetText("PetInfo_Empty"));
    SetExpRatio(0.0f);
}

void PetInfo::StatusLevel(int value) {
    _statusLevel = value;
    if (_lvText) _lvText->text(std::to_string(value));
}

void PetInfo::SetNameColor(const glm::vec4& color) {
    if (_textName) _textName->color = color;
}

void PetInfo::DispContitionInfo(bool show) {
    if (_conditionGroup) _conditionGroup->SetActive(show);
}

void PetInfo::SetArrowDisp(bool show) {
    if (_arrowGrp) _arrowGrp->SetActive(show);
}

// The enum value is the list index. A type beyond the list, or an empty slot, is silently skipped.
void PetInfo::Fire(const std::vector<engine::Ref<engine::Animator>>& list, StateFullType type) {
    const auto i = static_cast<size_t>(type);
    if (i < list.size() && list[i]) list[i]->SetTrigger(EFFECT_TRIGGER);
}

void PetInfo::DispStateFullEffect(StateFullType type) { Fire(_stateFull, type); }
void PetInfo::DispStateEffect(StateFullType type) { Fire(_stateEffect, type); }

void PetInfo::DispStateEffectAll(StateFullType type) {
    for (PetInfo* card : FindObjectsOfType<PetInfo>()) card->DispStateEffect(type);
}

void PetInfo::DispStateFullEffectAll(StateFullType type) {
    for (PetInfo* card : FindObjectsOfType<PetInfo>()) card->DispStateFullEffect(type);
}

// A level outside the sprite set yields null, which SetGauge still assigns, replacing the previous
// picture.
std::shared_ptr<engine::Sprite> PetInfo::GetLvSprite(int lv) const {
    if (lv < 0 || lv >= static_cast<int>(_spriteSet.size())) return nullptr;
    return _spriteSet[static_cast<size_t>(lv)];
}

void PetInfo::SetGauge(engine::Image* image, int lv) {
    if (image) image->sprite = GetLvSprite(lv);
}

void PetInfo::SetMoodStatus(int lv) { SetGauge(_imageMood.get(), lv); }
void PetInfo::SetFullStatus(int lv) { SetGauge(_imageHunger.get(), lv); }
void PetInfo::SetThirstyStatus(int invertLv) { SetGauge(_imageMoisture.get(), invertLv); }
void PetInfo::SetCleanStatus(int lv) { SetGauge(_imageCleanliness.get(), lv); }

// Spreads the ratio over the hearts from left to right in list order. With 5 hearts and 0.5, a
// starts at 2.5 and the hearts get 1, 1, 0.5, 0 and 0 of the full width.
void PetInfo::SetExpRatio(float ratio) {
    // The full width is taken from the first heart before any resizing and then kept; measuring
    // again later would return an already shrunken heart.
    if (_heartWidth <= 0.0f && !_rectHeart.empty() && _rectHeart[0]) _heartWidth = _rectHeart[0]->rect().width;
    float a = static_cast<float>(_rectHeart.size()) * ratio;
    for (auto& heart : _rectHeart) {
        if (heart) heart->SetSizeWithCurrentAnchors(0, std::clamp(a, 0.0f, 1.0f) * _heartWidth);
        // A remainder below 1 is used up by this heart, so the following ones get zero width.
        a = a < 1.0f ? 0.0f : a - 1.0f;
    }
}

void PetInfo::RegisterType() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<PetInfo>("PetInfo")
        .Field("_friendshipLvText", &PetInfo::_friendshipLvText)
        .Field("_lvText", &PetInfo::_lvText)
        .Field("_textName", &PetInfo::_textName)
        .Field("_imageMood", &PetInfo::_imageMood)
        .Field("_imageHunger", &PetInfo::_imageHunger)
        .Field("_imageMoisture", &PetInfo::_imageMoisture)
        .Field("_imageCleanliness", &PetInfo::_imageCleanliness)
        .Field("_spriteSet", &PetInfo::_spriteSet)
        .Field("_rectHeart", &PetInfo::_rectHeart)
        .Field("_conditionGroup", &PetInfo::_conditionGroup)
        .Field("_arrowGrp", &PetInfo::_arrowGrp)
        .Field("_leftButton", &PetInfo::_leftButton)
        .Field("_rightButton", &PetInfo::_rightButton)
        .Field("_stateFull", &PetInfo::_stateFull)
        .Field("_stateEffect", &PetInfo::_stateEffect)
        .Field("_infoOn", &PetInfo::_infoOn)
        .Field("_infoOff", &PetInfo::_infoOff);
    // Happy fires the Happy entry of the effect list; any other card value fires the Happy entry
    // of the full-state list.
    PetCareEffects::dispStateEffect = [](PetCareEffects::Card card) {
        if (card == PetCareEffects::Card::Happy) DispStateEffectAll(StateFullType::Happy);
        else DispStateFullEffectAll(StateFullType::Happy);
    };
}

}  // namespace Morvane
