#pragma once
// The one instance of a behaviour that lives on its own named object for the whole run (kept
// across single scene loads). The handle is weak: after an engine reset the object is made again.
#include "engine/GameObject.h"

namespace Morvane {

template <class T>
T* KeptBehaviour(engine::Ref<T>& instance, const char* objectName) {
    if (!instance) {
        auto* object = engine::GameObject::Create(objectName);
        engine::Object::DontDestroyOnLoad(object);
        instance = object->AddComponent<T>();
    }
    return instance.get();
}

}  // namespace Morvane
