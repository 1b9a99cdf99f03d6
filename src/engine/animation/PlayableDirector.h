#pragma once
// PlayableDirector: plays a timeline of a fixed length. The timeline's tracks are output streams
// by name, each bound to an object (the timeline moves the bound objects; here nothing is drawn,
// so binding only records the object). The director counts time while it plays and stops by
// itself at the end of the timeline, or when stopped; its owners wait for that.
// Each track has a type (an animation track, a camera-rig track...), which says what its binding
// should be. The rule: a timeline of length 0 plays for one frame.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {

class GameObject;

class PlayableDirector : public Behaviour {
public:
    float duration = 0.0f;                 // seconds of scaled time
    std::vector<std::string> outputs;      // the timeline's output streams, by name
    std::vector<std::string> outputTypes;  // the type of each stream's track, by index ("" unknown)

    void Play();
    void Stop();
    bool IsPlaying() const { return _playing; }
    float time() const { return _time; }
    // The first output named `streamName`, -1 when there is none.
    int FindOutput(const std::string& streamName) const;
    // The first output whose track is of `trackType`, -1 when there is none.
    int FindOutputOfType(const std::string& trackType) const;
    void SetGenericBinding(int output, GameObject* object);
    GameObject* GetGenericBinding(int output) const;

protected:
    void Update() override;

private:
    bool _playing = false;
    float _time = 0.0f;
    std::vector<Ref<GameObject>> _bindings;
};

}  // namespace engine
