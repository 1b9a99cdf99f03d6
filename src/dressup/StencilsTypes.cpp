/*
 * Turns stencil enum values and colour indices into their names through fixed tables, one per
 * function, all read through NameAt. The returned views point at string literals, so they stay
 * valid for the whole run.
 */
#include "dressup/StencilsTypes.h"

#include <array>

namespace Morvane {

namespace {
// An index outside the table, negative or too large, gives an empty view, so callers can pass
// unchecked values.
template <size_t N>
std::string_view NameAt(const std::array<std::string_view, N>& names, int index) {
    return index >= 0 && index < static_cast<int>(N) ? names[index] : std::string_view();
}
}  // namespace

std::string_view StencilsPartsName(EStencilsParts part) {
    static constexpr std::array<std::string_view, 7> names = {"None",     "HeadLeft", "HeadRight", "BodyLeft",
                                                              "BodyRight", "TailLeft", "TailRight"};
    return NameAt(names, static_cast<int>(part));
}

std::string_view StencilsShaderName(EStencilsShader shader) {
    static constexpr std::array<std::string_view, 2> names = {"Base", "Fur"};
    return NameAt(names, static_cast<int>(shader));
}

std::string_view StencilsShapeName(EStencilsShape shape) {
    // Index = value + 1 (None is -1).
    static constexpr std::array<std::string_view, 36> names = {
        "None",        "Heart",  "Spade",   "Clover", "Diamond", "Sun",     "Moon",       "Star",
        "Cloud",       "Flame",  "Drop",    "Thunder", "Crystal", "Note1",  "Note2",      "Sharp",
        "TrebleClef",  "Sakura", "Rose",    "Tulips", "Plum",    "Leaf",    "Icho",       "Momiji",
        "WhiteClover", "Strawberry", "Orange", "Peach", "Banana", "Melon", "Grapes",     "Suika",
        "Cherry",      "Size",   "Fur_cut", "Fur_default"};
    // None (-1) reads entry 0, Heart (0) entry 1 and Fur_default (34) entry 35, the last; 35 would
    // give an empty view. A new shape must keep this shift.
    return NameAt(names, static_cast<int>(shape) + 1);
}

std::string_view StencilsColorName(int index) {
    static constexpr std::array<std::string_view, 10> names = {"Red",    "Orange", "Yellow", "Green", "LightBlue",
                                                               "Blue",   "Purple", "Pink",   "Black", "White"};
    return NameAt(names, index);
}

}  // namespace Morvane
