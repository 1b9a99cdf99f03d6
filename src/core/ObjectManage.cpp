/*
 * Creates or copies engine objects and records a handle to each, so that Terminate can destroy
 * them as a group.
 */
#include "core/ObjectManage.h"

namespace Morvane {

void ObjectManage::Add(engine::GameObject* object) { _objList.emplace_back(object); }

engine::GameObject* ObjectManage::Create(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    Add(object);
    return object;
}

engine::GameObject* ObjectManage::Instantiate(engine::GameObject* original, engine::GameObject* parent) {
    // A failed copy is handed back as null and leaves no entry in the list.
    engine::GameObject* copy = engine::Instantiate(original, parent);
    if (copy != nullptr) Add(copy);
    return copy;
}

engine::GameObject* ObjectManage::Instantiate(const std::shared_ptr<engine::TemplateAsset>& tree,
                                              engine::GameObject* parent) {
    engine::GameObject* copy = engine::Instantiate(tree, parent);
    if (copy != nullptr) Add(copy);
    return copy;
}

void ObjectManage::Terminate() {
    // An empty handle means the object is already gone; one whose destruction is pending is not
    // requested twice.
    for (const auto& object : _objList)
        if (object && !object->IsDestroyRequested()) engine::Object::Destroy(object.get());
}

}  // namespace Morvane
