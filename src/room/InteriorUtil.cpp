/*
 * Loads a room's interior objects and puts each onto the anchor of its slot. ArrangementInteriors
 * queues the locator and one template per valid id on a single loader; when the loads are done it
 * takes the anchors from the locator, poses the objects, destroys the locator and hands the result
 * over. A slot keeps the same index through ids, anchors, objects and result, with null for an
 * empty one.
 */
#include "room/InteriorUtil.h"

#include <cctype>

#include <glm/gtc/quaternion.hpp>

#include "content/master/Master.h"
#include "engine/Log.h"
#include "engine/assets/DataAssets.h"
#include "engine/assets/ObjectTree.h"

namespace Morvane {

void InteriorLocator::Init() {
    // Both ArrangementInteriors and Start call this; the second call must not add a second set of
    // anchors.
    if (!_objParents.empty()) return;
    for (const auto& marker : _locator) {
        if (!marker) {
            // An empty anchor keeps later indices in step with their slots.
            _objParents.emplace_back();
            continue;
        }
        engine::GameObject* anchor = engine::GameObject::Create("GameObject");
        anchor->transform()->position(marker->transform()->position());
        anchor->transform()->rotation(marker->transform()->rotation());
        anchor->transform()->SetParent(transform(), true);
        _objParents.emplace_back(anchor);
    }
}

void InteriorLocator::ChangeTarget(int target) {
    if (target < 0 || target >= static_cast<int>(_locator.size())) return;
    // Hiding comes before showing, so choosing the slot already shown leaves its marker visible.
    if (_target >= 0 && _target < static_cast<int>(_locator.size()) && _locator[_target]) _locator[_target]->SetActive(false);
    if (_locator[target]) _locator[target]->SetActive(true);
    _target = target;
}

engine::Transform* InteriorLocator::GetTransform(int index) const {
    if (index < 0 || index >= static_cast<int>(_objParents.size())) return nullptr;
    engine::GameObject* anchor = _objParents[index].get();
    return anchor ? anchor->transform() : nullptr;
}

void InteriorUtil::LoadInterior(int index, int id, MultiLoader& loader, const std::shared_ptr<Objects>& objects) {
    auto row = Master::Interior::GetParam(id);
    if (!row) return;
    const std::string name = row->_.GetPrefabName();
    std::string package = name;
    // The package is the prefab name in lower case, Sofa_A giving sofa_a; the unsigned char cast
    // is needed because std::tolower is undefined for negative character values.
    for (char& c : package) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    loader.Load<engine::TemplateAsset>(package, name, [index, objects](std::shared_ptr<engine::TemplateAsset> tree) {
        if (tree) (*objects)[static_cast<size_t>(index)] = engine::ObjectTree::Instantiate(*tree);
    });
}

void InteriorUtil::ArrangementInteriors(std::span<const int32_t> interiorIds, Arranged callback) {
    MultiLoader loader;
    auto locator = std::make_shared<engine::Ref<InteriorLocator>>();
    loader.Load<engine::TemplateAsset>(InteriorLocator::PACKAGE, InteriorLocator::ASSET,
                                       [locator](std::shared_ptr<engine::TemplateAsset> tree) {
                                           engine::GameObject* root = tree ? engine::ObjectTree::Instantiate(*tree) : nullptr;
                                           InteriorLocator* found = root ? root->GetComponent<InteriorLocator>() : nullptr;
                                           if (!found) {
                                               engine::Log::Error("InteriorUtil: no interior locator");
                                               if (root) engine::Object::Destroy(root);
                                               return;
                                           }
                                           found->Init();
                                           root->SetActive(false);
                                           *locator = found;
                                       });
    // Full size from the start, so load callbacks can write by index in any order. Ids {12, -1, 7}
    // give three entries, the middle one null.
    auto objects = std::make_shared<Objects>(interiorIds.size());
    for (size_t i = 0; i < interiorIds.size(); ++i)
        if (interiorIds[i] >= 0) LoadInterior(static_cast<int>(i), interiorIds[i], loader, objects);
    loader.OnLoaded([locator, objects, callback = std::move(callback)] {
        std::vector<engine::GameObject*> arranged;
        for (size_t i = 0; i < objects->size(); ++i) {
            engine::GameObject* object = (*objects)[i].get();
            arranged.push_back(object);
            engine::Transform* anchor = *locator ? (*locator)->GetTransform(static_cast<int>(i)) : nullptr;
            // An object without an anchor keeps its own pose and is still in the result.
            if (!object || !anchor) continue;
            object->transform()->SetParent(anchor, true);
            object->transform()->localPosition(glm::vec3(0.0f));
            object->transform()->localRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            // Detached with its world pose kept, so it no longer hangs under the locator when that
            // is destroyed below.
            object->transform()->SetParent(nullptr, true);
        }
        if (*locator) engine::Object::Destroy((*locator)->gameObject());
        if (callback) callback(arranged);
    });
    loader.Start();
}

}  // namespace Morvane
