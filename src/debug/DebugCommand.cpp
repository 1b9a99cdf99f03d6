/*
 * Binds component and field names to C++ members so that scene data can fill them; a renamed
 * string here needs the same change in that data.
 */
#include "debug/DebugCommand.h"

#include "debug/DebutSetResolution.h"
#include "engine/ComponentRegistry.h"

namespace Morvane {

void RegisterDebugCommandTypes() {
    using R = engine::ComponentRegistry;
    R::Register<DebugCommandBase>("DebugCommandBase")
        .Field("text", &DebugCommandBase::text)
        .Field("cursorText", &DebugCommandBase::cursorText);
    // Has no fields of its own, so text and cursorText come from the base registered just above.
    R::Register<DebugSelectGamePlayer>("DebugSelectGamePlayer").Extends<DebugCommandBase>();
    // Derives straight from Behaviour, not from DebugCommandBase, and therefore lists text and
    // cursorText itself.
    R::Register<DebugCommnad>("DebugCommnad")
        .Field("text", &DebugCommnad::text)
        .Field("cursorText", &DebugCommnad::cursorText)
        .Field("_pushInterval", &DebugCommnad::_pushInterval)
        .Field("_voiceRange", &DebugCommnad::_voiceRange)
        .Field("cursorButtons", &DebugCommnad::cursorButtons)
        .Field("cursorIndex", &DebugCommnad::cursorIndex)
        .Field("setResolution", &DebugCommnad::setResolution);
    R::Register<DebugSmallInteriorLocator>("DebugSmallInteriorLocator")
        .Field("text", &DebugSmallInteriorLocator::text)
        .Field("cursorText", &DebugSmallInteriorLocator::cursorText);
    DebutSetResolution::Register();
}

}  // namespace Morvane
