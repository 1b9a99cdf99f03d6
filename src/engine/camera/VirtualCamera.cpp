/*
 * Keeps a process-wide list of the constructed virtual cameras and works out the view each one
 * proposes. A plain camera reads its transform on each State call, while a blend list keeps a
 * clock that UpdateCamera moves forward and State turns into a mix of a stored start view and the
 * current child's view. Nested lists work the same way, because both calls recurse into the
 * children.
 */
#include "engine/camera/VirtualCamera.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine {
namespace {

std::vector<VirtualCameraBase*>& Registry() {
    static std::vector<VirtualCameraBase*> list;
    return list;
}

// Numbers start at 1 and only grow, so of two cameras the larger number was activated later.
long NextActivation() {
    static long counter = 0;
    return ++counter;
}

}  // namespace

VirtualCameraBase::VirtualCameraBase() : _activation(NextActivation()) { Registry().push_back(this); }

VirtualCameraBase::~VirtualCameraBase() {
    auto& list = Registry();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

const std::vector<VirtualCameraBase*>& VirtualCameraBase::All() { return Registry(); }

void VirtualCameraBase::priority(int value) {
    // Setting the same priority again keeps the old number, so the camera does not jump ahead of
    // its ties.
    if (value != _priority) _activation = NextActivation();
    _priority = value;
}

void VirtualCameraBase::OnEnable() { _activation = NextActivation(); }

BlendListCamera* VirtualCameraBase::ParentBlendList() const {
    // The search starts at the parent object, so a blend list does not find itself; instructions
    // are searched only when the hierarchy gives nothing.
    if (gameObject() && gameObject()->parent())
        if (auto* list = gameObject()->parent()->GetComponentInParent<BlendListCamera>(true)) return list;
    for (VirtualCameraBase* c : Registry())
        if (auto* list = dynamic_cast<BlendListCamera*>(c); list && list != this && list->IsAlive() && list->Contains(this))
            return list;
    return nullptr;
}

CameraState VirtualCamera::State() const {
    CameraState s;
    if (gameObject()) {
        s.position = transform()->position();
        s.rotation = transform()->rotation();
    }
    s.fieldOfView = fieldOfView;
    return s;
}

bool BlendListCamera::Contains(const VirtualCameraBase* camera) const {
    return std::any_of(instructions.begin(), instructions.end(),
                       [&](const Instruction& i) { return i.camera.get() == camera; });
}

void BlendListCamera::OnEnable() {
    VirtualCameraBase::OnEnable();
    Restart();
}

void BlendListCamera::Restart() {
    _current = instructions.empty() ? -1 : 0;
    _sinceActivation = 0.0f;
    // Seeds the view that State falls back on if the first instruction's camera is gone.
    if (_current == 0 && instructions[0].camera) _from = instructions[0].camera->State();
}

bool BlendListCamera::IsBlending() const {
    if (_current <= 0 || _current >= static_cast<int>(instructions.size())) return false;
    const auto& def = instructions[_current].blend;
    return def.style != CameraBlendStyle::Cut && _sinceActivation < def.time;
}

void BlendListCamera::UpdateCamera(float dt) {
    if (_current < 0 || _current >= static_cast<int>(instructions.size())) Restart();
    if (_current < 0) return;
    for (const Instruction& i : instructions)
        if (i.camera && i.camera.get() != this) i.camera->UpdateCamera(dt);
    _sinceActivation += dt;
    // One long step can pass several instructions: with holds of 1 s and 0.5 s, a clock at 1.6 s
    // leaves 0.6 s for the second and 0.1 s for the third.
    while (_current + 1 < static_cast<int>(instructions.size()) &&
           _sinceActivation >= std::max(instructions[_current].hold, 0.0f)) {
        float over = _sinceActivation - std::max(instructions[_current].hold, 0.0f);
        // Must come before the index and clock change, since State reads both; an unfinished blend
        // is thus continued from its mixed view.
        _from = State();
        ++_current;
        _sinceActivation = over;
    }
}

CameraState BlendListCamera::State() const {
    if (instructions.empty()) return _from;
    int index = std::clamp(_current, 0, static_cast<int>(instructions.size()) - 1);
    const Instruction& now = instructions[index];
    CameraState target = now.camera ? now.camera->State() : _from;
    // The first instruction has nothing to blend from, so its blend setting has no effect.
    if (index == 0 || _current < 0) return target;
    return CameraBlend::Blend(_from, target, CameraBlend::Weight(now.blend, _sinceActivation));
}

}  // namespace engine
