/*
 * Translates between layer names, numbers and bit masks. The name table is built anew from the
 * setting for each lookup, so nothing here goes stale.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/Settings.h"

namespace engine {
namespace {

std::array<std::string, 32> Names() {
    std::array<std::string, 32> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    std::string user = Settings::GetString("layers.user", "Recording;ShopObject;ShopPostProcess;ARAnimal");
    size_t start = 0;
    // An empty entry still uses up a number: "A;;B" names layers 8 and 10. Entries beyond layer 31
    // are dropped.
    for (int layer = 8; layer < 32 && start <= user.size(); ++layer) {
        size_t end = user.find(';', start);
        names[layer] = user.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return names;
}

}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
    // Unnamed layers hold an empty string in the table, so an empty name would otherwise match
    // layer 3.
    if (name.empty()) return -1;
    auto names = Names();
    for (int i = 0; i < 32; ++i)
        if (names[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) { return layer >= 0 && layer < 32 ? Names()[layer] : std::string(); }

int LayerMask::GetMask(std::initializer_list<std::string> names) {
    int mask = 0;
    for (const auto& n : names) {
        int layer = NameToLayer(n);
        if (layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

}  // namespace engine
