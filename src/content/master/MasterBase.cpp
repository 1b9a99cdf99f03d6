/*
 * Turns underscore names into the stem of asset names; leading, doubled or trailing underscores
 * add nothing, so "_a__b" gives "AB", and letters after the first keep their case.
 */
#include "content/master/MasterBase.h"

#include <cctype>

namespace Master {

std::string AssetStem(const std::string& name) {
    std::string stem;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('_', start);
        if (end == std::string::npos) end = name.size();
        if (end > start) {
            stem += static_cast<char>(std::toupper(static_cast<unsigned char>(name[start])));
            stem.append(name, start + 1, end - start - 1);
        }
        start = end + 1;
    }
    return stem;
}

}  // namespace Master
