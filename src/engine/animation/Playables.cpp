/*
 * Drives clip playables from one engine step per graph. Play registers the step in the animation
 * slot, and each run adds the frame's delta to the unpaused playables. Stop only clears a flag and
 * leaves the step registered, while Destroy and the destructor remove it.
 */
#include "engine/animation/Playables.h"

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"

namespace engine {

bool AnimationClipPlayable::IsValid() const { return _valid; }

std::shared_ptr<PlayableGraph> PlayableGraph::Create(std::string name) {
    return std::shared_ptr<PlayableGraph>(new PlayableGraph(std::move(name)));
}

PlayableGraph::~PlayableGraph() {
    if (_stepId && Engine::HasStep(_stepId)) Engine::RemoveStep(_stepId);
}

std::shared_ptr<AnimationClipPlayable> PlayableGraph::CreateClipPlayable(const AnimationClip& clip) {
    auto playable = std::shared_ptr<AnimationClipPlayable>(new AnimationClipPlayable(clip));
    _playables.push_back(playable);
    return playable;
}

void PlayableGraph::ConnectAnimationOutput(Animator* animator, const std::shared_ptr<AnimationClipPlayable>&) {
    _animator = Ref<Animator>(animator);
}

void PlayableGraph::Play() {
    _playing = true;
    // Playing again after Stop reuses the live step; a second one would advance time twice per
    // frame.
    if (_stepId && Engine::HasStep(_stepId)) return;
    // The step holds the graph weakly, so being registered does not keep it alive.
    std::weak_ptr<PlayableGraph> self = weak_from_this();
    _stepId = Engine::AddStep(FrameSlot::Animation, [self] {
        if (auto graph = self.lock()) graph->Advance(Time::deltaTime());
    });
}

void PlayableGraph::Stop() { _playing = false; }

void PlayableGraph::Destroy() {
    _playing = false;
    // Callers may still share these playables, so they are marked invalid before the graph lets go
    // of them.
    for (const auto& playable : _playables) playable->_valid = false;
    _playables.clear();
    if (_stepId && Engine::HasStep(_stepId)) Engine::RemoveStep(_stepId);
    _stepId = 0;
}

void PlayableGraph::Advance(float dt) {
    if (!_playing) return;
    for (const auto& playable : _playables)
        if (!playable->_paused) playable->_time += dt;
}

}  // namespace engine
