/*
 * Scales the screen resolution by a chosen step of a factor table. Awake records the device size,
 * setResolution derives each new size from it, and the static functions reach the component
 * through one shared reference.
 */
#include "progress/ResolutionSettings.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "save/SystemSaveData.h"

namespace Morvane {

// Searches the scene only while the reference is empty, so calls made before Awake can still find
// the component.
ResolutionSettings* ResolutionSettings::Instance() {
    if (!instance) instance = engine::Object::FindObjectOfType<ResolutionSettings>();
    return instance.get();
}

void ResolutionSettings::Awake() {
    instance = engine::Ref<ResolutionSettings>(this);
    // The size must be read before a step is applied, since Screen would then report the scaled
    // size.
    _deviceResWidth = engine::Screen::width();
    _deviceResHeight = engine::Screen::height();
}

void ResolutionSettings::setResolution(int step) {
    ResolutionSettings* self = Instance();
    FN_FAIL_COND(self == nullptr, "ResolutionSettings: no instance to apply resolution step " + std::to_string(step));
    FN_FAIL_COND(step < 0 || step >= static_cast<int>(ResolutionValue.size()),
                 "ResolutionSettings: no resolution step " + std::to_string(step));
    self->_nowResolution = step;
    // Scaling starts from the recorded device size, so repeated changes do not compound. As an
    // example, a factor of 0.5 on a width of 1125 gives 562.5, which becomes 562.
    const float factor = ResolutionValue[static_cast<size_t>(step)];
    // The default rounding mode rounds halves to the even neighbour.
    const int width = static_cast<int>(std::nearbyint(factor * static_cast<float>(self->_deviceResWidth)));
    const int height = static_cast<int>(std::nearbyint(factor * static_cast<float>(self->_deviceResHeight)));
    self->_Resolution.width = width;
    self->_Resolution.height = height;
    engine::Screen::SetResolution(width, height, engine::Screen::fullScreen());
}

int ResolutionSettings::getResolution() {
    ResolutionSettings* self = Instance();
    return self ? self->_nowResolution : 0;
}

// Without an instance the step counts as 0, so this returns the table's first factor.
float ResolutionSettings::getResolutionValue() { return ResolutionValue[static_cast<size_t>(getResolution())]; }

void ResolutionSettings::RegisterType() {
    engine::ComponentRegistry::Register<ResolutionSettings>("ResolutionSettings");
    SystemSaveDataAccessor::SetResolutionApplier(&ResolutionSettings::setResolution);
}

}  // namespace Morvane
