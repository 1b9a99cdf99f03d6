/*
 * Lets a developer choose a render resolution and see it described before it is applied. Awake
 * wires the controls, whose callbacks change only _newResolution; the set button hands that value
 * to the engine, and Update rewrites the description from the live screen size. The device size is
 * static, so later instances still measure against the first size recorded and not against one
 * already lowered.
 */
#include "debug/DebutSetResolution.h"

#include <cmath>
#include <limits>
#include <regex>
#include <utility>

#include "engine/ComponentRegistry.h"
#include "engine/Screen.h"

namespace Morvane {

int DebutSetResolution::ToInt32(double value) { return static_cast<int>(std::nearbyint(value)); }

// Dividing by 10.0 keeps the fraction: index 3 of 1080 gives 0.7 x 1080 = 756. Nothing is clamped,
// so index 10 would give 0.
int DebutSetResolution::ButtonSize(int index, int device) { return ToInt32((10 - index) / 10.0 * device); }

int DebutSetResolution::TypedSize(const std::string& typed, int current, int device) {
    static const std::regex nonDigits("[^0-9]+");
    // Signs and points go too, so "-5.5" reads as 55.
    const std::string digits = std::regex_replace(typed, nonDigits, "");
    int value = current;
    // The largest int has ten digits, so this limit keeps stoll from overflowing and throwing;
    // longer text leaves the current value.
    if (!digits.empty() && digits.size() <= 10) {
        const long long parsed = std::stoll(digits);
        // Ten digits can still exceed an int: 9999999999 is ignored here.
        if (parsed <= std::numeric_limits<int>::max()) value = static_cast<int>(parsed);
    }
    const int low = ToInt32(device * 0.1);
    // The kept value is clamped as well. On a device width of 1920, "50" gives 192 and "5000"
    // gives 1920.
    return value < low ? low : (value > device ? device : value);
}

int DebutSetResolution::Gcd(int a, int b) {
    // For 1920 and 1080 the pair runs (1080, 840), (840, 240), (240, 120), (120, 0), and the
    // result is 120.
    int larger = std::max(a, b), smaller = std::min(a, b);
    while (smaller != 0) larger = std::exchange(smaller, larger % smaller);
    return larger;
}

std::string DebutSetResolution::Aspect(int width, int height) {
    const int d = Gcd(width, height);
    // With sizes of zero or more, the divisor is 0 only when both are 0; this avoids dividing by
    // it.
    if (d == 0) return "0:0";
    return std::to_string(width / d) + ":" + std::to_string(height / d);
}

std::string DebutSetResolution::Description(int deviceWidth, int deviceHeight, int width, int height, const Resolution& next) {
    auto size = [](int w, int h) { return std::to_string(w) + "x" + std::to_string(h); };
    return "デバイスの解像度 " + size(deviceWidth, deviceHeight) + "\n" + "現在の解像度 " + size(width, height) + "\n" +
           "現在のアスペクト " + Aspect(width, height) + "\n\n" + "変更後の解像度 " + size(next.width, next.height) + "\n" +
           "変更後のアスペクト " + Aspect(next.width, next.height);
}

void DebutSetResolution::ChangeResolution(const Resolution& resolution) {
    engine::Screen::SetResolution(resolution.width, resolution.height, engine::Screen::fullScreen());
}

// Zero marks the size as not recorded, so the next Awake takes it from the screen again.
void DebutSetResolution::ResetDevice() { _deviceResWidth = _deviceResHeight = 0; }

void DebutSetResolution::Awake() {
    // Starts from the present size, so pressing the set button without a choice asks for the same
    // size.
    _newResolution = {engine::Screen::width(), engine::Screen::height(), _newResolution.refreshRate};
    if (_deviceResWidth == 0 || _deviceResHeight == 0) {
        _deviceResWidth = _newResolution.width;
        _deviceResHeight = _newResolution.height;
    }
    // The callbacks hold this reference and test it, since they may run after the component is
    // gone.
    engine::Ref<DebutSetResolution> self(this);
    for (size_t i = 0; i < Buttons.size(); ++i) {
        if (!Buttons[i]) continue;
        // Earlier listeners are dropped so that wiring again does not stack handlers.
        Buttons[i]->onClick.RemoveAllListeners();
        const int index = static_cast<int>(i);
        Buttons[i]->onClick.AddListener([self, index] {
            if (!self) return;
            self->_newResolution.width = ButtonSize(index, _deviceResWidth);
            self->_newResolution.height = ButtonSize(index, _deviceResHeight);
        });
    }
    if (Width) {
        Width->onValueChanged.RemoveAllListeners();
        Width->onValueChanged.AddListener([self](const std::string& typed) {
            if (self) self->_newResolution.width = TypedSize(typed, self->_newResolution.width, _deviceResWidth);
        });
    }
    if (Height) {
        Height->onValueChanged.RemoveAllListeners();
        Height->onValueChanged.AddListener([self](const std::string& typed) {
            if (self) self->_newResolution.height = TypedSize(typed, self->_newResolution.height, _deviceResHeight);
        });
    }
    if (SetButton) {
        SetButton->onClick.RemoveAllListeners();
        SetButton->onClick.AddListener([self] {
            if (self) ChangeResolution(self->_newResolution);
        });
    }
}

void DebutSetResolution::Update() {
    if (Discription)
        Discription->text(Description(_deviceResWidth, _deviceResHeight, engine::Screen::width(), engine::Screen::height(),
                                      _newResolution));
}

void DebutSetResolution::Register() {
    using C = DebutSetResolution;
    engine::ComponentRegistry::Register<C>("DebutSetResolution")
        .Field("Buttons", &C::Buttons)
        .Field("Width", &C::Width)
        .Field("Height", &C::Height)
        .Field("Discription", &C::Discription)
        .Field("SetButton", &C::SetButton)
        .Field("BackButton", &C::BackButton);
}

}  // namespace Morvane
