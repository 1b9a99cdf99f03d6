#pragma once
// Animation playables: a graph holding one clip playable whose output feeds an animator. While the
// graph plays, the frame loop's animation slot advances the time of every playable of it that is
// not paused by the frame's delta time. Headless, the clip poses nothing: the playable's time is
// the observable state. A destroyed graph's playables read invalid.
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/animation/AnimatorController.h"

namespace engine {

class Animator;
class PlayableGraph;

class AnimationClipPlayable {
public:
    bool IsValid() const;
    double GetTime() const { return _time; }
    void SetTime(double time) { _time = time; }
    void Pause() { _paused = true; }
    void Play() { _paused = false; }
    bool IsPaused() const { return _paused; }
    const AnimationClip& clip() const { return _clip; }

private:
    friend class PlayableGraph;
    explicit AnimationClipPlayable(AnimationClip clip) : _clip(std::move(clip)) {}
    AnimationClip _clip;
    double _time = 0.0;
    bool _paused = false;
    bool _valid = true;
};

class PlayableGraph : public std::enable_shared_from_this<PlayableGraph> {
public:
    static std::shared_ptr<PlayableGraph> Create(std::string name);
    ~PlayableGraph();

    std::shared_ptr<AnimationClipPlayable> CreateClipPlayable(const AnimationClip& clip);
    // An animation output to the animator, fed by `source`.
    void ConnectAnimationOutput(Animator* animator, const std::shared_ptr<AnimationClipPlayable>& source);
    Animator* outputAnimator() const { return _animator.get(); }

    void Play();
    void Stop();
    bool IsPlaying() const { return _playing; }
    void Destroy();
    const std::string& name() const { return _name; }

private:
    explicit PlayableGraph(std::string name) : _name(std::move(name)) {}
    void Advance(float dt);
    std::string _name;
    std::vector<std::shared_ptr<AnimationClipPlayable>> _playables;
    Ref<Animator> _animator;
    bool _playing = false;
    int _stepId = 0;
};

}  // namespace engine
