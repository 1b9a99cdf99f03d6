#pragma once
// Small components UI templates carry, each doing one thing: the outline material setter, the
// effect that removes itself once its first child's animation has played, the object that
// switches itself off, holders of sprites, and holders of one label (guide panel, balloon,
// calibration record, font switch). The rule: a holder only holds; what reads it decides.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/assets/DataAssets.h"
#include "engine/assets/Material.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Morvane {

using SpritePtr = std::shared_ptr<const engine::Sprite>;

// Writes `_color` to "_OutlineColor" and `_strength` to "_Outline" of its material when it starts.
class OutlineSetting : public engine::Behaviour {
public:
    OutlineSetting();
    glm::vec4 _color{0.0f, 0.0f, 0.0f, 1.0f};
    float _strength = 0.0f;
    std::shared_ptr<engine::Material> _mat;  // may be absent: nothing to set
    const int OutlineColorId, OutlineId;
    void SetValues();

protected:
    void Start() override { SetValues(); }
};

// Destroys its object once the first child's animator has played its layer-0 state to the end.
class ParticleSelfDestruct : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> anim;

protected:
    void Start() override;
    void Update() override;
};

// Switches its object off when it starts.
class OffBehaviour : public engine::Behaviour {
protected:
    void Start() override { gameObject()->SetActive(false); }
};

struct MultiSprite {
    std::vector<SpritePtr> _iconSprites;
};

struct SpriteList {
    std::vector<SpritePtr> _spriteList;
};

class SpriteManager : public engine::Behaviour {
public:
    std::vector<SpritePtr> _spriteSet;
    std::vector<SpriteList> _spriteClothes;
};

// The guide panel of a feature screen (its text, e.g. the key "ThrowGuide").
class UIOperationGuide : public engine::Behaviour {
public:
    engine::Ref<engine::Text> Descript;
    void SetDescription(const std::string& text) {
        if (Descript) Descript->text(text);
    }
};

class Baloon : public engine::Behaviour {
public:
    engine::Ref<engine::Text> _text;
    void Text(const std::string& value) {
        if (_text) _text->text(value);
    }
};

struct CalibrationControlParam {
    engine::Ref<engine::Text> title, description0, description1;
    engine::Ref<engine::GameObject> root, ok;
    engine::Ref<engine::Button> button;
};

class CalibrationParam : public engine::Behaviour {
public:
    CalibrationControlParam _controlParam;
    CalibrationControlParam& ControlParam() { return _controlParam; }
};

class ChangeFont : public engine::Behaviour {
public:
    engine::Ref<engine::Text> _text;
};

}  // namespace Morvane
