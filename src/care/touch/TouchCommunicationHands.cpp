/*
 * Keeps the touch mode's four models in one shared state and poses them. Start finds the animators
 * and fills a map from each model to its own material copies; the later opacity changes work
 * through that map alone. The state handlers go through ChangeHandType, and idle, normal stroke,
 * picking and shouted stop there if the state is unchanged, while tickling and none still act on a
 * repeat. A handler shows its models before it fires a trigger, because ChangeAnimaState drops
 * triggers for inactive objects. Placing a model is independent of the state and leaves visibility
 * alone.
 */
#include "care/touch/TouchCommunicationHands.h"

#include "engine/Transform.h"
#include "engine/render/Camera.h"

namespace Morvane {

namespace {
void SetActive(const engine::Ref<engine::GameObject>& model, bool active) {
    if (model) model->SetActive(active);
}
}  // namespace

void TouchCommunicationHands::Start() {
    if (LeftHand) _leftAnimator = LeftHand->GetComponentInChildren<engine::Animator>(true);
    if (RightHand) _rightAnimator = RightHand->GetComponentInChildren<engine::Animator>(true);
    CreateMaterials();
}

void TouchCommunicationHands::OnDestroy() { _handDepthMaterials.clear(); }

// Every renderer below a model gets its own copy of each material of the depth shader.
void TouchCommunicationHands::CreateMaterials() {
    // Without a shader name nothing is copied, the map stays empty and the opacity changes have
    // nothing to act on.
    if (StandardDepthShader.empty()) return;
    for (engine::GameObject* model : Models()) {
        if (!model) continue;
        auto& copies = _handDepthMaterials[model];
        for (auto* renderer : model->GetComponentsInChildren<engine::Renderer>(true)) {
            std::vector<engine::MaterialPtr> list = renderer->sharedMaterials();
            bool copied = false;
            for (auto& material : list) {
                // Materials of other shaders stay in the list as they are, so each slot keeps its
                // place when the list is handed back.
                if (!material || material->shaderName() != StandardDepthShader) continue;
                // The same copy goes into the renderer's list and into the map, so a colour set
                // through the map later reaches the renderer.
                material = material->Clone();
                copies.push_back(material);
                copied = true;
            }
            // A renderer without a matching material keeps its shared list untouched.
            if (copied) renderer->materials(std::move(list));
        }
    }
}

const std::vector<engine::MaterialPtr>& TouchCommunicationHands::DepthMaterials(const engine::GameObject* model) const {
    // The result is a reference, so the empty case needs a list that outlives the call.
    static const std::vector<engine::MaterialPtr> none;
    auto it = _handDepthMaterials.find(model);
    return it == _handDepthMaterials.end() ? none : it->second;
}

void TouchCommunicationHands::ChangeOpaqueTranslucent(const engine::GameObject* model, bool opaque) {
    for (const auto& material : DepthMaterials(model)) {
        glm::vec4 colour = material->color();
        // Only alpha changes; the red, green and blue of the copy are read first and written back.
        colour.a = opaque ? 1.0f : TRANSLUCENT_ALPHA;
        material->color(colour);
    }
}

void TouchCommunicationHands::ChangeAllOpaqueTranslucent(bool opaque) {
    for (engine::GameObject* model : Models()) ChangeOpaqueTranslucent(model, opaque);
}

// Gives the models the pet's local scale. SetHandForm later multiplies its offset by the model's
// scale, so the gap to the touch point grows with the pet. A null pet leaves the last scale in
// place.
void TouchCommunicationHands::SetCommunicationTarget(engine::GameObject* pet) {
    if (pet == nullptr) return;
    const glm::vec3 scale = pet->transform()->localScale();
    for (engine::GameObject* model : Models())
        if (model) model->transform()->localScale(scale);
}

void TouchCommunicationHands::GetHandTransform(engine::Transform*& left, engine::Transform*& right) const {
    left = LeftHand ? LeftHand->transform() : nullptr;
    right = RightHand ? RightHand->transform() : nullptr;
}

bool TouchCommunicationHands::GetValidHandTransform(engine::Transform*& transform) const {
    transform = nullptr;
    if (_currentHandType == HandType::HAND_IDLE) return false;
    // The first active model wins in the order of Models(): left hand, right hand, left brush,
    // right brush. While picking, with both hands shown, that is the left hand.
    for (engine::GameObject* model : Models()) {
        if (model && model->activeSelf()) {
            transform = model->transform();
            return true;
        }
    }
    return false;
}

// Poses the hand and its brush at one touch point. The offset is turned by the main camera's
// rotation and subtracted, so it is measured along the view and not along the pet; without a
// camera the world axes serve. Returns the hand's final position, or the given point if there is
// no hand, in which case the brush is not moved either.
glm::vec3 TouchCommunicationHands::SetHandForm(engine::GameObject* hand, engine::GameObject* brush,
                                               const glm::vec3& pos, const glm::quat& rot, const glm::vec3& ofs,
                                               bool pick, const glm::vec3& pickTwist) {
    if (hand == nullptr) return pos;
    engine::Camera* camera = engine::Camera::main();
    const glm::quat view = camera ? camera->transform()->rotation() : glm::quat(1, 0, 0, 0);
    auto place = [&](engine::GameObject& model, const glm::quat& rotation) {
        // Each model scales the offset by its own world x scale: an offset of 0.1 with scale 2
        // moves the model 0.2 from the touch point.
        model.transform()->position(pos - view * (ofs * model.transform()->lossyScale().x));
        model.transform()->rotation(rotation);
    };
    // The picking twist, given in degrees, is applied on the right, so it turns the hand about its
    // own axes. The brush never gets it.
    place(*hand, pick ? rot * glm::quat(glm::radians(pickTwist)) : rot);
    if (brush) place(*brush, rot);
    return hand->transform()->position();
}

glm::vec3 TouchCommunicationHands::SetLeftHandForm(const glm::vec3& pos, const glm::quat& rot, const glm::vec3& ofs,
                                                   bool pick) {
    return SetHandForm(LeftHand.get(), LeftBrush.get(), pos, rot, ofs, pick, {0.0f, 90.0f, 90.0f});
}

glm::vec3 TouchCommunicationHands::SetRightHandForm(const glm::vec3& pos, const glm::quat& rot, const glm::vec3& ofs,
                                                    bool pick) {
    return SetHandForm(RightHand.get(), RightBrush.get(), pos, rot, ofs, pick, {0.0f, -90.0f, -90.0f});
}

// Returns true only on a real change, which the callers use to skip showing and triggering again.
bool TouchCommunicationHands::ChangeHandType(HandType type) {
    if (type == _currentHandType) return false;
    _currentHandType = type;
    return true;
}

void TouchCommunicationHands::Show(bool leftHand, bool rightHand, bool leftBrush, bool rightBrush) {
    SetActive(LeftHand, leftHand);
    SetActive(RightHand, rightHand);
    SetActive(LeftBrush, leftBrush);
    SetActive(RightBrush, rightBrush);
}

// The models of the shown sides: brushes in brush mode, hands otherwise.
void TouchCommunicationHands::ShowSides(bool left, bool right) {
    Show(!_isBrush && left, !_isBrush && right, _isBrush && left, _isBrush && right);
}

// Clears both pending triggers before setting one, so an unconsumed earlier trigger cannot fire
// after the new one.
void TouchCommunicationHands::ChangeAnimaState(engine::Animator* animator, const char* trigger) {
    if (animator == nullptr || !animator->gameObject()->activeInHierarchy()) return;
    animator->ResetTrigger("Stroke");
    animator->ResetTrigger("Picking");
    animator->SetTrigger(trigger);
}

void TouchCommunicationHands::Trigger(const char* trigger) {
    ChangeAnimaState(_leftAnimator.get(), trigger);
    ChangeAnimaState(_rightAnimator.get(), trigger);
}

void TouchCommunicationHands::OnIdle(bool /*both*/) {
    if (!ChangeHandType(HandType::HAND_IDLE)) return;
    ShowSides(false, false);
    Trigger("Stroke");
    ChangeAllOpaqueTranslucent(false);
}

void TouchCommunicationHands::OnStrokeNormal(bool right) {
    if (!ChangeHandType(HandType::HAND_NORMAL)) return;
    ShowSides(!right, right);
    ChangeAnimaState(right ? _rightAnimator.get() : _leftAnimator.get(), "Stroke");
    ChangeAllOpaqueTranslucent(true);
}

void TouchCommunicationHands::OnTickling(bool right) {
    const bool tickling = _currentHandType == HandType::HAND_TICKLING;
    // Alternates 0, 1, 0, 1 while tickling calls repeat, and begins at 0 on entry from another
    // state. It must be read before ChangeHandType overwrites the old state.
    _currentTicking = tickling ? 1 - _currentTicking : 0;
    if (ChangeHandType(HandType::HAND_TICKLING)) {
        ShowSides(!right, right);
        ChangeAllOpaqueTranslucent(true);
    }
    Trigger("Stroke");
}

void TouchCommunicationHands::OnPicking() {
    if (!ChangeHandType(HandType::HAND_PICKING)) return;
    ShowSides(true, true);
    Trigger("Picking");
    ChangeAllOpaqueTranslucent(true);
}

void TouchCommunicationHands::OnShouted(bool both) {
    if (!ChangeHandType(HandType::HAND_SHOUTED)) return;
    // The right side is shown in either case; the flag only adds the left.
    ShowSides(both, true);
    Trigger("Stroke");
}

void TouchCommunicationHands::OnNone() {
    // The result is ignored on purpose of order: the models are hidden even if the state was
    // already none.
    ChangeHandType(HandType::HAND_NONE);
    Show(false, false, false, false);
}

void TouchCommunicationHands::SetBrush(bool brush) {
    _isBrush = brush;
    // Dropping to the none state hides the models of the old mode and lets the next handler call
    // count as a change, so it shows the models of the new mode.
    OnNone();
}

}  // namespace Morvane
