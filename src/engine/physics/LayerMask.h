#pragma once
// Layer names and masks. Layers 0..31: the built-in ones (0 "Default", 1 "TransparentFX",
// 2 "Ignore Raycast", 4 "Water", 5 "UI") and the user layers from 8 on, named by the setting
// "layers.user" (';' separated). The rule: an unknown name is layer -1 and adds nothing to a mask.
#include <initializer_list>
#include <string>

namespace engine {

class LayerMask {
public:
    static int NameToLayer(const std::string& name);
    static std::string LayerToName(int layer);  // "" when the layer has no name
    static int GetMask(std::initializer_list<std::string> names);
};

}  // namespace engine
