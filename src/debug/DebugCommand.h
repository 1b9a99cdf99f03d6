#pragma once
// The debug command screen (scene "DebugCommand", reached from the hidden debug menu): scene
// data with its references. Only the resolution panel (DebutSetResolution) acts; the other
// components hold their references and do nothing.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"

namespace Morvane {

class DebutSetResolution;

class DebugCommandBase : public engine::Behaviour {
public:
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Text> cursorText;
};

class DebugCommnad : public engine::Behaviour {
public:
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Text> cursorText;
    engine::Ref<engine::InputField> _pushInterval;
    engine::Ref<engine::InputField> _voiceRange;
    std::vector<engine::Ref<engine::Button>> cursorButtons;
    int cursorIndex = 0;
    engine::Ref<DebutSetResolution> setResolution;
};

class DebugSelectGamePlayer : public DebugCommandBase {};

class DebugSmallInteriorLocator : public engine::Behaviour {
public:
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Text> cursorText;
};

// Registers the screen's components by name for scene data.
void RegisterDebugCommandTypes();

}  // namespace Morvane
