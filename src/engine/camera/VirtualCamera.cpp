#include "engine/camera/VirtualCamera.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<VirtualCameraBase*>& Registry() {
    static std::vector<VirtualCameraBase*> list;
    return list;
}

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
    if (value != _priority) _activation = NextActivation();
    _priority = value;
}

void VirtualCameraBase::enabled(bool value) {
    if (value && !_enabled) _activation = NextActivation();
    _enabled = value;
}

void BlendListCamera::Restart() {
    _current = instructions.empty() ? -1 : 0;
    _sinceActivation = 0.0f;
    if (_current == 0 && instructions[0].camera) _from = instructions[0].camera->State();
}

bool BlendListCamera::IsBlending() const {
    if (_current <= 0) return false;
    const auto& def = instructions[_current].blend;
    return def.style != CameraBlendStyle::Cut && _sinceActivation < def.time;
}

void BlendListCamera::UpdateCamera(float dt) {
    if (_current < 0) Restart();
    if (_current < 0) return;
    for (const Instruction& i : instructions)
        if (i.camera && i.camera != this) i.camera->UpdateCamera(dt);
    _sinceActivation += dt;
    while (_current + 1 < static_cast<int>(instructions.size()) &&
           _sinceActivation >= std::max(instructions[_current].hold, 0.0f)) {
        float over = _sinceActivation - std::max(instructions[_current].hold, 0.0f);
        _from = State();
        ++_current;
        _sinceActivation = over;
    }
}

CameraState BlendListCamera::State() const {
    if (_current < 0 || instructions.empty()) return instructions.empty() || !instructions[0].camera
                                                      ? CameraState()
                                                      : instructions[0].camera->State();
    const Instruction& now = instructions[_current];
    CameraState target = now.camera ? now.camera->State() : _from;
    if (_current == 0) return target;
    return CameraBlend::Blend(_from, target, CameraBlend::Weight(now.blend, _sinceActivation));
}

}  // namespace engine
