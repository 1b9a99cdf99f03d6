#pragma once
// WalkAttentionPoint: the walk screen's marker over an actionable event point near the pet. It
// moves in a screen-space rectangle to the point's screen position and hides its image while the
// point lies behind the camera (100 degrees or more off its forward direction); showing and
// hiding the marker itself goes through the animator flag "In", set only on a change.
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Morvane {

class WalkAttentionPoint : public engine::Behaviour {
public:
    static constexpr const char* ANIM_FLAG_IN = "In";

    void SetVisible(bool visible);
    void UpdatePosition(const glm::vec3& world);

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::RectTransform> _rootTransform;
    engine::Ref<engine::Image> _image;
    bool _isVisible = false;

    static void RegisterType();

protected:
    void Awake() override { _transform = engine::Ref<engine::Transform>(transform()); }

private:
    engine::Ref<engine::Transform> _transform;
};

}  // namespace Morvane
