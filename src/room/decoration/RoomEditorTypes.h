#pragma once

#include "engine/ComponentRegistry.h"

namespace Morvane {

// Registers a field that a base class of C declares.
template <class C, class B, class V>
void BaseField(engine::ComponentTypeBuilder<C>& type, const char* name, V B::*member) {
    type.template Field<V>(name, static_cast<V C::*>(member));
}

// The component types of the room editors' templates (cameras, windows).
void RegisterRoomEditorTypes();

}  // namespace Morvane
