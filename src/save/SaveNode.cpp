#include "save/SaveNode.h"

#include "engine/ComponentRegistry.h"
#include "engine/Object.h"
#include "save/UIAutoSave.h"

namespace Morvane {

void SaveNode::Start() { engine::Object::Destroy(this); }

void RegisterSaveComponents() {
    engine::ComponentRegistry::Register<SaveNode>("SaveNode");
    engine::ComponentRegistry::Register<UIAutoSave>("UIAutoSave");
}

}  // namespace Morvane
