#pragma once
// A pet's status card: level, name, four care gauges (a sprite per gauge level) and the
// experience hearts, which fill one after another. Once it knows its pet, the card follows the
// pet's record every frame (the name excepted), so care changes show without being told.
// The room's carousel (PetInfoManager) keeps one card per room with a pet; the item menus put
// single cards of their own on screen.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/assets/DataAssets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "save/AnimalDataAccessor.h"
#include "ui/SwipeScrollView.h"

namespace Morvane {

class PetInfo : public engine::Behaviour, public ISwipeScrollItem {
public:
    enum class StateFullType { Happy = 0, Moisure = 1, Food = 2, Clean = 3 };
    static constexpr const char* EFFECT_TRIGGER = "In";

    engine::Ref<engine::Text> _friendshipLvText;
    engine::Ref<engine::Text> _lvText;
    engine::Ref<engine::Text> _textName;
    engine::Ref<engine::Image> _imageMood;
    engine::Ref<engine::Image> _imageHunger;
    engine::Ref<engine::Image> _imageMoisture;
    engine::Ref<engine::Image> _imageCleanliness;
    std::vector<std::shared_ptr<engine::Sprite>> _spriteSet;  // one per gauge level, level 0 first
    std::vector<engine::Ref<engine::RectTransform>> _rectHeart;
    float _heartWidth = 0.0f;  // a full heart, measured once from the first heart
    engine::Ref<engine::GameObject> _conditionGroup;
    engine::Ref<engine::GameObject> _arrowGrp;
    engine::Ref<engine::Button> _leftButton;
    engine::Ref<engine::Button> _rightButton;
    std::vector<engine::Ref<engine::Animator>> _stateFull;    // by StateFullType
    std::vector<engine::Ref<engine::Animator>> _stateEffect;  // by StateFullType
    // The "on" and "off" looks the item menus switch.
    engine::Ref<engine::GameObject> _infoOn;
    engine::Ref<engine::GameObject> _infoOff;

    int _petId = -1;  // -1: no pet
    int _prevId = -1;
    int _statusLevel = 0;

    // Taken from the card's own object when it wakes.
    engine::Ref<engine::RectTransform> _transform;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Animator> _animator;

    // Null: the card forgets its pet (pet id and previous id -1) and shows what it showed.
    void SetAnimalStatus(const AnimalDataAccessor* animal_data);
    void SetEmpty();

    int StatusLevel() const { return _statusLevel; }
    void StatusLevel(int value);
    int PetId() const { return _petId; }
    void PetId(int value) { _petId = value; }
    int ManagerRoomID() const { return _managerRoomID; }
    void ManagerRoomID(int value) { _managerRoomID = value; }
    void AddLevel() { StatusLevel(_statusLevel + 1); }
    void SetNameColor(const glm::vec4& color);
    void DispContitionInfo(bool show);
    void SetArrowDisp(bool show);

    void DispStateFullEffect(StateFullType type);
    void DispStateEffect(StateFullType type);

    void SetMoodStatus(int lv);
    void SetFullStatus(int lv);
    void SetThirstyStatus(int invertLv);
    void SetCleanStatus(int lv);
    // The sprite of a gauge level; null when lv is outside the sprite list.
    std::shared_ptr<engine::Sprite> GetLvSprite(int lv) const;
    void SetExpRatio(float ratio);

    // ISwipeScrollItem
    engine::RectTransform* itemTransform() override { return _transform.get(); }
    float alpha() const override { return _canvasGroup ? _canvasGroup->alpha : 1.0f; }
    // The strip's faded-out neighbours lie under the shown card's arrows: a card that cannot be
    // seen takes no pointers.
    void alpha(float value) override {
        if (!_canvasGroup) return;
        _canvasGroup->alpha = value;
        _canvasGroup->blocksRaycasts = value > 0.0f;
    }

    // The care rules' effects on every card on screen.
    static void DispStateEffectAll(StateFullType type);
    static void DispStateFullEffectAll(StateFullType type);
    static void RegisterType();

protected:
    void Awake() override;
    void Update() override;

private:
    // Level, gauges and hearts from the record (not the name).
    void ShowStatus(const AnimalDataAccessor& animal_data);
    void SetGauge(engine::Image* image, int lv);
    static void Fire(const std::vector<engine::Ref<engine::Animator>>& list, StateFullType type);

    int _managerRoomID = -1;
};

}  // namespace Morvane
