/*
 * Puts the material chosen by a pattern row's colour on a room's walls, carpets or floors. The
 * constructor looks up the tagged target once and keeps a reference; ChangePattern turns the row's
 * colour into an index in that kind's material list. Floors go one renderer at a time, because
 * each object is also renamed to match its material. Without a target, a row or a matching
 * material, nothing changes.
 */
#include "room/RoomChangeUtil.h"

#include <string>

#include "content/master/Master.h"
#include "engine/GameObject.h"

namespace Morvane {
namespace {

constexpr const char* CARPET = "carpet";
constexpr const char* CARPET_SUFFIX = "_carpet";

void Paint(const std::vector<engine::Ref<engine::Renderer>>& renderers, const engine::MaterialPtr& material) {
    for (const auto& renderer : renderers)
        if (renderer) renderer->sharedMaterial(material);
}

// The pets' footsteps sound like carpet over an object whose name says "carpet", so a floor
// painted with a carpet-like material carries "_carpet" in its name, and loses it again.
void NameForFloor(engine::GameObject& object, const engine::MaterialPtr& material) {
    const bool carpetMaterial = material && material->name().find(CARPET) != std::string::npos;
    std::string name = object.name();
    const std::string suffix = CARPET_SUFFIX;
    // Testing for the suffix first keeps a second carpet pattern in a row from adding it twice.
    const bool named = name.find(suffix) != std::string::npos;
    if (carpetMaterial && !named) {
        object.name(name + suffix);
    } else if (!carpetMaterial && named) {
        // Searches from the start again after each erase, so every occurrence goes, not just a
        // trailing one.
        for (size_t at = name.find(suffix); at != std::string::npos; at = name.find(suffix)) name.erase(at, suffix.size());
        object.name(name);
    }
}

}  // namespace

RoomChangeUtil::RoomChangeUtil() {
    if (engine::GameObject* object = engine::GameObject::FindWithTag(TARGET_TAG))
        _changeTarget = object->GetComponent<RoomChangeTarget>();
}

void RoomChangeUtil::ChangePattern(Target target, int /*room_data_id*/, int id) {
    RoomChangeTarget* change = _changeTarget.get();
    if (!change) return;
    auto row = Master::RoomPattern::GetParam(id);
    if (!row) return;
    // Colours count from 1: colour 3 picks material 2, while colour 0 gives -1 and is dropped
    // before the cast to an unsigned index.
    const int index = row->_.color - 1;
    if (index < 0) return;
    const size_t i = static_cast<size_t>(index);
    switch (target) {
        case Target::WallPaper:
            if (i < change->_wallMaterials.size()) Paint(change->_wallRenderers, change->_wallMaterials[i]);
            break;
        case Target::Carpet:
            if (i < change->_carpetMaterials.size()) Paint(change->_carpetRenderers, change->_carpetMaterials[i]);
            break;
        case Target::Floor:
            if (i >= change->_floorMaterials.size()) break;
            for (const auto& renderer : change->_floorRenderers) {
                if (!renderer) continue;
                NameForFloor(*renderer->gameObject(), change->_floorMaterials[i]);
                renderer->sharedMaterial(change->_floorMaterials[i]);
            }
            break;
    }
}

}  // namespace Morvane
