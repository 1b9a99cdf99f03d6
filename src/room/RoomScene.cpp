/*
 * Looks up a shader property id once and registers two scene components with their object and
 * material lists.
 */
#include "room/RoomScene.h"

#include "engine/ComponentRegistry.h"
#include "engine/render/Shader.h"

namespace Morvane {

int RoomMaterials::SWITCH_TEX_ID() {
    // The static local is filled on the first call; later calls return the stored id.
    static const int id = engine::Shader::PropertyToID("_MainTex");
    return id;
}

void RegisterRoomSceneTypes() {
    engine::ComponentRegistry::Register<SpawnPoints>("SpawnPoints").Field("_points", &SpawnPoints::_points);
    engine::ComponentRegistry::Register<RoomMaterials>("RoomMaterials")
        .Field("_floorMaterials", &RoomMaterials::_floorMaterials)
        .Field("_wallMaterials", &RoomMaterials::_wallMaterials)
        .Field("_carpetmaterials", &RoomMaterials::_carpetmaterials);
}

}  // namespace Morvane
