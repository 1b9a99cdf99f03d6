/*
 * Makes the save components known to scene data by name, with the two UIAutoSave references as
 * fields that scene data can fill in.
 */
#include "save/SaveNode.h"

#include "engine/ComponentRegistry.h"
#include "engine/Object.h"
#include "save/UIAutoSave.h"

namespace Morvane {

void SaveNode::Start() { engine::Object::Destroy(this); }

void RegisterSaveComponents() {
    engine::ComponentRegistry::Register<SaveNode>("SaveNode");
    engine::ComponentRegistry::Register<UIAutoSave>("UIAutoSave")
        .Field("_animator", &UIAutoSave::_animator)
        .Field("_view", &UIAutoSave::_view);
}

}  // namespace Morvane
