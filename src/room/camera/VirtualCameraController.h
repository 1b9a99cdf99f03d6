#pragma once
// Switches the main camera between framing virtual cameras (one per target), in a display
// order that goes round the room by the quadrant of each target's direction. Every change
// starts from the view shown now: a temporary camera takes the current view and the blend list
// cuts to it, then eases to the chosen camera.
#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"

namespace Morvane {

class VirtualCameraController : public engine::Behaviour {
public:
    static constexpr glm::vec3 Left{0.0f, 0.0f, -1.0f};
    static constexpr glm::vec3 Top{-1.0f, 0.0f, 0.0f};

    struct SortParams {
        float l = 0.0f, t = 0.0f, p = 0.0f;
        int i = 0;
    };
    struct SortObj {
        engine::Ref<engine::Transform> t;
        engine::Ref<engine::VirtualCamera> c;
    };

    engine::Ref<engine::BlendListCamera> _blendList;  // from the template
    float _blendTime = 0.5f;

    void Init(const std::vector<engine::Transform*>& targets, const std::vector<engine::VirtualCamera*>& cameras);
    // Moves the display position by `move` (wrapping); returns the given-array index shown now.
    int ChangeCamera(int move);
    int GetLocatorIndex() const { return _sortedIndexList.at(static_cast<size_t>(_camIndex)); }
    const std::vector<int>& SortedIndexList() const { return _sortedIndexList; }

    static SortParams MakeSortParams(const glm::vec3& targetPosition, int index);

protected:
    void OnDestroy() override;

private:
    struct ParentSet {
        engine::Ref<engine::VirtualCamera> camera;
        engine::Ref<engine::Transform> parent;
    };

    engine::Ref<engine::CameraBrain> _brain;
    engine::Ref<engine::VirtualCamera> _tempVirtualCamera;
    std::vector<engine::Ref<engine::VirtualCamera>> _vcamList;
    std::vector<int> _sortedIndexList;
    int _camIndex = 0;
    std::vector<ParentSet> _camParentSetList;
};

}  // namespace Morvane
