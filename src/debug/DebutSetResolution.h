#pragma once
// DebutSetResolution: the debug command screen's panel that lowers the render resolution. Its
// buttons pick 100 %, 90 %, 80 % ... of the device resolution (remembered once per run), the
// width and height fields take a number (anything but digits is dropped, the value is kept
// between 10 % and 100 % of the device's), the set button applies the choice keeping the
// full-screen mode, and the description shows both resolutions and their aspect ratios.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"

namespace Morvane {

class DebutSetResolution : public engine::Behaviour {
public:
    struct Resolution {
        int width = 0;
        int height = 0;
        int refreshRate = 60;
    };

    std::vector<engine::Ref<engine::Button>> Buttons;
    engine::Ref<engine::InputField> Width;
    engine::Ref<engine::InputField> Height;
    engine::Ref<engine::Text> Discription;
    engine::Ref<engine::Button> SetButton;
    engine::Ref<engine::Button> BackButton;  // wired by the screen, not here

    static inline int _deviceResWidth = 0;
    static inline int _deviceResHeight = 0;
    Resolution _newResolution;

    // Rounds to the nearest integer, halves to even.
    static int ToInt32(double value);
    // The size button `index` picks: (10 - index) / 10 of the device's.
    static int ButtonSize(int index, int device);
    // A typed dimension: digits only, parsed, `current` when that fails, kept within
    // ToInt32(device x 0.1) .. device.
    static int TypedSize(const std::string& typed, int current, int device);
    // Euclid's greatest common divisor.
    static int Gcd(int a, int b);
    // "{w / gcd}:{h / gcd}".
    static std::string Aspect(int width, int height);
    // The description text for the device, current and new resolutions.
    static std::string Description(int deviceWidth, int deviceHeight, int width, int height, const Resolution& next);

    static void ChangeResolution(const Resolution& resolution);
    // Forgets the device resolution (a new run).
    static void ResetDevice();

    static void Register();

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Morvane
