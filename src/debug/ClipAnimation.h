#pragma once
// ClipAnimation: plays one animation clip of a model once through a playable graph and shows its
// time (three decimals) in the development overlay each frame; without `_loop` the time stops and
// holds at the clip's length. The clip is named in the scene data and looked up among the clips of
// the animator's controller.
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/animation/Playables.h"

namespace engine {
class Animator;
}

namespace Morvane {

class ClipAnimation : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> _animator;
    std::string _animClip;
    bool _loop = false;
    std::shared_ptr<engine::AnimationClipPlayable> _playable;

    // Bound in the scene: starts the clip from its beginning (false, logged, when the animator or
    // the clip is missing).
    bool Play();
    // The text the overlay shows for a time.
    static std::string TimeText(double time);

    static void RegisterType();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    std::shared_ptr<engine::PlayableGraph> _graph;
};

}  // namespace Morvane
