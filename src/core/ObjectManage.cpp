#include "core/ObjectManage.h"

namespace Morvane {

void ObjectManage::Add(engine::GameObject* object) { _objList.emplace_back(object); }

engine::GameObject* ObjectManage::Create(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    Add(object);
    return object;
}

void ObjectManage::Terminate() {
    for (const auto& object : _objList)
        if (object && !object->IsDestroyRequested()) engine::Object::Destroy(object.get());
}

}  // namespace Morvane
