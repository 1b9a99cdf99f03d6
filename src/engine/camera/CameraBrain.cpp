#include "engine/camera/CameraBrain.h"

#include <algorithm>

namespace engine {

namespace {

// Children of a blend list are played by it, not picked by the brain.
bool IsBlendListChild(const VirtualCameraBase* c) {
    for (VirtualCameraBase* other : VirtualCameraBase::All())
        if (auto* list = dynamic_cast<BlendListCamera*>(other))
            for (const auto& i : list->instructions)
                if (i.camera == c && list != c) return true;
    return false;
}

}  // namespace

VirtualCameraBase* CameraBrain::PickLive() {
    VirtualCameraBase* best = nullptr;
    for (VirtualCameraBase* c : VirtualCameraBase::All()) {
        if (!c->enabled() || IsBlendListChild(c)) continue;
        if (!best || c->priority() > best->priority() ||
            (c->priority() == best->priority() && c->activationOrder() > best->activationOrder()))
            best = c;
    }
    return best;
}

const CameraState& CameraBrain::UpdateBrain(float dt) {
    auto& all = VirtualCameraBase::All();
    if (_live && std::find(all.begin(), all.end(), _live) == all.end()) _live = nullptr;  // destroyed
    VirtualCameraBase* live = PickLive();
    if (live != _live) {
        bool first = !_hasOutput;
        _from = _output;
        _live = live;
        if (_live) _live->OnBecameLive();
        _blend = defaultBlend;
        _elapsed = 0.0f;
        _blending = !first && _live && _blend.style != CameraBlendStyle::Cut && _blend.time > 0.0f;
        if (_live) _live->UpdateCamera(0.0f);
    } else if (_live) {
        _live->UpdateCamera(dt);
        if (_blending) _elapsed += dt;
    }
    if (!_live) return _output;
    CameraState target = _live->State();
    if (_blending && _elapsed >= _blend.time) _blending = false;
    _output = _blending ? CameraBlend::Blend(_from, target, CameraBlend::Weight(_blend, _elapsed)) : target;
    _hasOutput = true;
    return _output;
}

void CameraBrain::Clear() {
    _live = nullptr;
    _blending = false;
    _elapsed = 0.0f;
}

}  // namespace engine
