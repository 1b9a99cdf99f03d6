/*
 * Finds a transform by exact name through recursion, and sorts objects by the number that ends
 * their name.
 */
#include "core/ObjectSort.h"

#include <algorithm>
#include <cctype>
#include <climits>

namespace Morvane {

engine::Transform* TransformSearch::SearchTransformFromNameInChildren(engine::Transform* root,
                                                                      const std::string& name) {
    if (root == nullptr) return nullptr;
    if (root->gameObject()->name() == name) return root;
    for (int i = 0; i < root->childCount(); ++i)
        if (engine::Transform* found = SearchTransformFromNameInChildren(root->GetChild(i), name)) return found;
    return nullptr;
}

// Steps back over the trailing digits, then reads them forwards: "Item12" stops at index 4 and
// gives 1, then 12. "Item" has none and gives INT_MAX.
int ObjectSort::NameNumber(const std::string& name) {
    size_t start = name.size();
    while (start > 0 && std::isdigit(static_cast<unsigned char>(name[start - 1]))) --start;
    if (start == name.size()) return INT_MAX;
    long long value = 0;
    for (size_t i = start; i < name.size(); ++i) {
        value = value * 10 + (name[i] - '0');
        // Tested after each digit, so the wider value never grows far enough to overflow.
        if (value > INT_MAX) return INT_MAX;
    }
    return static_cast<int>(value);
}

void ObjectSort::NameNumberSort(std::vector<engine::GameObject*>* objects) {
    if (objects == nullptr) return;
    // The comparison dereferences both pointers, so the vector must hold no null.
    std::sort(objects->begin(), objects->end(), [](const engine::GameObject* a, const engine::GameObject* b) {
        return NameNumber(a->name()) < NameNumber(b->name());
    });
}

}  // namespace Morvane
