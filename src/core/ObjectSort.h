#pragma once
// Searches and orders of objects by name. The name search is depth first and starts with the
// root itself; the sort orders by the decimal number at the end of each name, names without one
// last (as the largest int), and a number too long for 32 bits counts as the largest int too.
#include <string>
#include <vector>

#include "engine/GameObject.h"

namespace Morvane {

class TransformSearch {
public:
    // The first object named `name`: the root, then each child with all of its descendants
    // before the next child; null when none matches.
    static engine::Transform* SearchTransformFromNameInChildren(engine::Transform* root, const std::string& name);
};

class ObjectSort {
public:
    static int NameNumber(const std::string& name);
    // Sorts in place by NameNumber, ascending; null is left alone. Equal keys keep no order.
    static void NameNumberSort(std::vector<engine::GameObject*>* objects);
};

}  // namespace Morvane
