#pragma once
// ResolutionSettings: the one component that sets the render resolution. When created it
// becomes the instance and remembers the device's own resolution; a resolution step scales that
// by ResolutionValue (rounded half to even). The system settings record applies its saved step
// through setResolution at start-up and when the screen settings close.
// The rule: a step outside 0..2 (a damaged settings file) is refused and logged, never indexed.
#include <array>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Morvane {

class ResolutionSettings : public engine::Behaviour {
public:
    static constexpr std::array<float, 3> ResolutionValue{0.4f, 0.6f, 1.0f};

    struct Resolution {
        int width = 0;
        int height = 0;
        int refreshRate = 60;
    };

    // The recorded instance; without one, the first existing component is recorded and returned.
    static ResolutionSettings* Instance();

    static void setResolution(int step);
    static int getResolution();
    static float getResolutionValue();

    const Resolution& appliedResolution() const { return _Resolution; }
    int deviceWidth() const { return _deviceResWidth; }
    int deviceHeight() const { return _deviceResHeight; }

    // Registers the component for template data and lets the system settings record apply its
    // step through setResolution.
    static void RegisterType();

protected:
    void Awake() override;

private:
    static inline engine::Ref<ResolutionSettings> instance;
    Resolution _Resolution;
    int _deviceResWidth = 0;
    int _deviceResHeight = 0;
    int _nowResolution = 0;
};

}  // namespace Morvane
