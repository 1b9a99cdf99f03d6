#pragma once
// BootDownload: how the title asks for another boot pass of the content download (a new game
// after a failed save load), drawn at a given sort order. The content download controller installs
// its pass here; while none is installed there is nothing to fetch and the pass reports at once.
#include <functional>

namespace Morvane {

class BootDownload {
public:
    using Pass = std::function<void(int sortOrder, std::function<void()> done)>;
    static void Install(Pass pass) { _pass() = std::move(pass); }
    static void Start(int sortOrder, std::function<void()> done) {
        if (_pass()) _pass()(sortOrder, std::move(done));
        else if (done) done();
    }
    static void Reset() { _pass() = nullptr; }

private:
    static Pass& _pass() {
        static Pass pass;
        return pass;
    }
};

}  // namespace Morvane
