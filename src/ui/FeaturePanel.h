#pragma once
// FeaturePanel: the base of the feature components whose own screens are not built yet. Open
// shows a plain panel (a CodeScreen named after the feature) with a message, the caller's extra
// choices and a close button ("Option_StaticText_Finish"); the back key closes it too. Any press
// removes the panel and then runs its action, the close button's being the caller's onClosed.
// The rule: one panel answers once; later presses and back keys do nothing, and the panel goes
// with its component.
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace Morvane {

class FeaturePanel : public engine::Behaviour {
public:
    static constexpr const char* CLOSE_TEXT_ID = "Option_StaticText_Finish";
    static constexpr int kSortingOrder = 200;

    struct Choice {
        std::string labelTextId;
        std::function<void()> action;
    };

    bool IsOpen() const { return static_cast<bool>(_panel); }

protected:
    void Open(const std::string& name, const std::string& message, std::function<void()> onClosed,
              std::vector<Choice> extra = {});
    // Removes the panel without an answer.
    void Close() { Remove(); }
    void OnDestroy() override;

private:
    void Answer(const std::function<void()>& action);
    void OnBackKey();
    void Remove();

    engine::Ref<engine::GameObject> _panel;
    std::function<void()> _onClosed;
};

// A feature screen that opens when it starts (after OnLoadedResources, when set: the screen has
// what it shows) and calls OnFinished once when it closes.
template <class Self>
class FeatureScreen : public FeaturePanel {
public:
    std::function<void()> OnFinished;
    std::function<void()> OnLoadedResources;

protected:
    void Start() override {
        if (OnLoadedResources) OnLoadedResources();
        Open(Self::kName, Self::kName, [this] {
            if (OnFinished) OnFinished();
        });
    }
};

}  // namespace Morvane
