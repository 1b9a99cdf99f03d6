#pragma once
// The build's revision text for the development overlay: a data asset whose `_rev` is set in
// content; enabling (loading) it publishes " Rev:" + `_rev` as Text(), which stays empty until then.
#include <string>

namespace Morvane {

class Revision {
public:
    std::string _rev;

    void OnEnable() { _text = " Rev:" + _rev; }
    static const std::string& Text() { return _text; }
    static void Reset() { _text.clear(); }

private:
    static inline std::string _text;
};

}  // namespace Morvane
