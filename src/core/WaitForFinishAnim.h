#pragma once
// The animator wait conditions a step routine polls once per frame: keepWaiting() is true while
// the wait goes on. WaitForFinishAnim waits for the layer's current state to play to its end or
// be left, and never ends in the frame it was created in; WaitForDesignatedAnim waits for a state
// by name; WaitForInLoopAnim waits for a looping state. The rule: an animator that is gone ends
// nothing; the wait reports it (keepWaiting() false, animatorLost() true) so the caller can stop
// without its callback.
#include <string>

#include "engine/Object.h"
#include "engine/animation/Animator.h"

namespace Morvane {

class WaitForFinishAnim {
public:
    WaitForFinishAnim(engine::Animator* anim, int layerIndex);
    // Takes the layer's current state now as the one to wait out.
    void Init();
    bool keepWaiting();
    bool animatorLost() const { return _lost; }

private:
    float _startTime;
    engine::Ref<engine::Animator> _anim;
    int _lastStateHash = 0;
    int _layerIndex;
    bool _init = false;
    bool _lost = false;
};

class WaitForDesignatedAnim {
public:
    WaitForDesignatedAnim(engine::Animator* anim, int layerIndex, std::string name);
    bool keepWaiting();
    bool animatorLost() const { return _lost; }

private:
    engine::Ref<engine::Animator> _anim;
    int _layerIndex;
    std::string _name;
    bool _lost = false;
};

class WaitForInLoopAnim {
public:
    WaitForInLoopAnim(engine::Animator* anim, int layerIndex);
    bool keepWaiting();
    bool animatorLost() const { return _lost; }

private:
    float _startTime;
    engine::Ref<engine::Animator> _anim;
    int _layerIndex;
    bool _lost = false;
};

}  // namespace Morvane
