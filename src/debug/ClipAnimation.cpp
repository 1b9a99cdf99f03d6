/*
 * Play looks the clip up by name, builds a playable graph for it and connects the graph to the
 * animator; Update then reads the playable's time every frame, shows it and stops it at the end
 * when not looping. The graph belongs to this component, which destroys it on replay and on its
 * own destruction.
 */
#include "debug/ClipAnimation.h"

#include <cstdio>

#include "core/DevelopmentInfo.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"

namespace Morvane {
namespace {

// The first match in layer and state order wins, and the result points to the clip itself, not to
// a copy.
const engine::AnimationClip* FindClip(const engine::Animator& animator, const std::string& name) {
    const auto& controller = animator.runtimeAnimatorController();
    if (!controller) return nullptr;
    for (const auto& layer : controller->Layers())
        for (const auto& state : layer.states)
            for (const auto& clip : state.clips)
                if (clip.name == name) return &clip;
    return nullptr;
}

}  // namespace

bool ClipAnimation::Play() {
    const engine::AnimationClip* clip = _animator ? FindClip(*_animator, _animClip) : nullptr;
    if (!clip) {
        engine::Log::Warning("ClipAnimation: no clip " + _animClip + " on the animator");
        return false;
    }
    // The lookup has already succeeded here, so a failed Play leaves a running clip alone, while a
    // successful one never leaves two graphs on the animator.
    if (_graph) _graph->Destroy();
    _graph = engine::PlayableGraph::Create("ClipAnimation");
    _playable = _graph->CreateClipPlayable(*clip);
    _graph->ConnectAnimationOutput(_animator.get(), _playable);
    _graph->Play();
    return true;
}

std::string ClipAnimation::TimeText(double time) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", time);
    return text;
}

void ClipAnimation::Update() {
    if (!_playable || !_playable->IsValid()) return;
    double time = _playable->GetTime();
    const double length = _playable->clip().length;
    // With a length of 2, a time of 2.04 is set back to 2 and paused; the next frame finds 2 > 2
    // false, so this runs once.
    if (!_loop && time > length) {
        time = length;
        _playable->SetTime(length);
        _playable->Pause();
    }
    DevelopmentInfo::DispText(TimeText(time));
}

void ClipAnimation::OnDestroy() {
    if (_graph) _graph->Destroy();
}

void ClipAnimation::RegisterType() {
    engine::ComponentRegistry::Register<ClipAnimation>("ClipAnimation")
        .Field("_animator", &ClipAnimation::_animator)
        .Field("_animClip", &ClipAnimation::_animClip)
        .Field("_loop", &ClipAnimation::_loop);
}

}  // namespace Morvane
