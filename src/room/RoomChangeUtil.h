#pragma once
// The room's carpet, floor and wallpaper patterns. The room scene's object tagged
// "RoomMaterials" carries a RoomChangeTarget: per kind, the renderers to paint and the pattern
// materials by colour; RoomChangeUtil paints a pattern row's colour onto them.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/render/Renderer.h"

namespace Morvane {

class RoomChangeTarget : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Renderer>> _floorRenderers;
    std::vector<engine::MaterialPtr> _floorMaterials;
    std::vector<engine::Ref<engine::Renderer>> _wallRenderers;
    std::vector<engine::MaterialPtr> _wallMaterials;
    std::vector<engine::Ref<engine::Renderer>> _carpetRenderers;
    std::vector<engine::MaterialPtr> _carpetMaterials;
};

class RoomChangeUtil {
public:
    // Also the index order of a room's three pattern ids.
    enum class Target : int { Carpet = 0, Floor = 1, WallPaper = 2 };
    static constexpr const char* TARGET_TAG = "RoomMaterials";

    // Finds the tagged object's target; none when the room has no such object.
    RoomChangeUtil();
    bool Enable() const { return static_cast<bool>(_changeTarget); }
    // Paints the colour of pattern row `id` onto the renderers of `target`; room_data_id is not used.
    void ChangePattern(Target target, int room_data_id, int id);

private:
    engine::Ref<RoomChangeTarget> _changeTarget;
};

}  // namespace Morvane
