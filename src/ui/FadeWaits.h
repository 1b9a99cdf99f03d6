#pragma once
// The waits UI pieces run on their animator's layer 0, polled once per frame: until a named
// state is current (ends at once when it already is), or until the current state has played to
// its end or been left (never in the frame it was started; the state watched is the one current
// on the next frame). Destroying the owner drops the waits with their callbacks uncalled.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Morvane {

enum class FadeAnimState { Init = 0, FadeIn = 1, FadeOut = 2, Finish = 3 };

// What UI logic drives on its animator.
class FadeView {
public:
    virtual ~FadeView() = default;
    virtual void ChangeFadeAnim(FadeAnimState state) = 0;
    virtual void SetTrigger(std::string_view /*name*/) {}
    virtual bool IsInState(std::string_view stateName) const = 0;  // layer 0's current state
    virtual int CurrentStateHash() const { return 0; }
    virtual float NormalizedTime() const { return 0.0f; }
};

class FadeWaits {
public:
    explicit FadeWaits(const FadeView& view) : _view(view) {}

    void WaitForDesignatedAnim(const std::string& stateName, std::function<void()> done);
    void WaitForAnim(std::function<void()> done);
    // One frame of every pending wait; waits started by completions are checked from the next frame.
    void Update();
    size_t Pending() const { return _waits.size(); }

private:
    struct Wait {
        std::string stateName;  // empty: wait for the current state to finish
        std::function<void()> done;
        bool firstFrame = true;
        bool init = false;
        int lastHash = 0;
    };
    bool Finished(Wait& w) const;

    const FadeView& _view;
    std::vector<Wait> _waits;
};

}  // namespace Morvane
