#pragma once
// The small components of the room's scenes and templates. SpawnPoints (on the template
// "SpawnPoints"): the pets' places, of which only the world poses are read. RoomMaterials (placed
// in room scenes): the floor, wall and carpet materials; data only, the pattern painter works on
// the tagged pattern target instead.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/render/Renderer.h"

namespace Morvane {

class SpawnPoints : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> _points;
    const std::vector<engine::Ref<engine::GameObject>>& Points() const { return _points; }
};

class RoomMaterials : public engine::Behaviour {
public:
    std::vector<engine::MaterialPtr> _floorMaterials, _wallMaterials, _carpetmaterials;
    static int SWITCH_TEX_ID();
};

// SpawnPoints and RoomMaterials, for the content's object trees.
void RegisterRoomSceneTypes();

}  // namespace Morvane
