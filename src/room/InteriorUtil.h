#pragma once
// The room's four large interiors on their slot anchors. The locator template carries one marker
// per slot; InteriorLocator makes an empty anchor at each marker, and every slot object is put
// exactly onto its anchor, so an interior stands the same whether the room loaded it or the
// interior editor just placed it.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "content/MultiLoader.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace Morvane {

class InteriorLocator : public engine::Behaviour {
public:
    static constexpr const char* PACKAGE = "ef_interiainstlocate_new";
    static constexpr const char* ASSET = "ef_interiaInstLocate_new";

    std::vector<engine::Ref<engine::GameObject>> _locator;     // one marker per slot (template data)
    std::vector<engine::Ref<engine::GameObject>> _objParents;  // one anchor per marker, made by Init
    int _target = -1;                                         // the slot whose marker is shown

    const std::vector<engine::Ref<engine::GameObject>>& Locators() const { return _locator; }
    // Makes the anchors once: an empty object at each marker's world pose, under the locator.
    void Init();
    // Shows the marker of slot `target` in place of the one shown; nothing for a slot past the markers.
    void ChangeTarget(int target);
    // The anchor of a slot; null when the index is not below the number of anchors.
    engine::Transform* GetTransform(int index) const;

protected:
    void Start() override { Init(); }
};

class InteriorUtil {
public:
    using Objects = std::vector<engine::Ref<engine::GameObject>>;
    using Arranged = std::function<void(const std::vector<engine::GameObject*>&)>;

    // One object per slot id (null for a negative id, or an id without a master row), each on its
    // slot's anchor, handed to `callback` on a later frame once every template has arrived.
    static void ArrangementInteriors(std::span<const int32_t> interiorIds, Arranged callback);
    // Queues the template of interior `id` on the join; its instance goes into objects[index].
    static void LoadInterior(int index, int id, MultiLoader& loader, const std::shared_ptr<Objects>& objects);
};

}  // namespace Morvane
