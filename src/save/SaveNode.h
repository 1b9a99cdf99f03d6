#pragma once
// SaveNode: a marker that scene data may place on an object; it removes itself when it starts.
#include "engine/Component.h"

namespace Morvane {

class SaveNode : public engine::Behaviour {
protected:
    void Start() override;
};

// Registers the save subsystem's components by name (SaveNode, UIAutoSave) for scene data.
void RegisterSaveComponents();

}  // namespace Morvane
