#pragma once
// The post-processing stack, as state (nothing is drawn): volumes placed in the scene, and the
// layer component on a camera that names which layers' volumes it blends and which transform
// decides where it stands among them. A layer does nothing until it is initialised with the
// stack's shared resources.
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/render/PostProcessProfile.h"

namespace engine {

// The shaders and textures every layer of the stack shares; the platform has one set.
class PostProcessResources {
public:
    static const PostProcessResources& Builtin();
};

class PostProcessVolume : public Behaviour {
public:
    bool isGlobal = true;
    float priority = 0.0f;
    float weight = 1.0f;
    std::shared_ptr<PostProcessProfile> profile;  // the effects it applies (none: nothing)
};

class PostProcessLayer : public Behaviour {
public:
    int volumeLayer = 0;  // a layer mask
    Ref<Transform> volumeTrigger;
    Antialiasing antialiasingMode = Antialiasing::None;
    FastApproximateAntialiasing fastApproximateAntialiasing;
    SubpixelMorphologicalAntialiasing subpixelMorphologicalAntialiasing;
    TemporalAntialiasing temporalAntialiasing;

    void Init(const PostProcessResources& resources) { _resources = &resources; }
    bool IsInitialized() const { return _resources != nullptr; }
    const PostProcessResources* resources() const { return _resources; }

private:
    const PostProcessResources* _resources = nullptr;
};

}  // namespace engine
