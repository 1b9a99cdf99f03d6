/*
 * Shows one CodeScreen panel at a time and leads its buttons and the back key into Answer, which
 * removes the panel before running the chosen action.
 */
#include "ui/FeaturePanel.h"

#include "content/text/TextData.h"
#include "core/AndroidBackKey.h"
#include "ui/CodeScreen.h"

namespace Morvane {

void FeaturePanel::Open(const std::string& name, const std::string& message, std::function<void()> onClosed,
                        std::vector<Choice> extra) {
    // A panel still open is dropped without running its onClosed, and its back-key handler goes
    // too, so the one added below is not a second registration.
    Remove();
    _onClosed = std::move(onClosed);
    std::vector<CodeScreen::Choice> choices;
    for (auto& choice : extra)
        choices.push_back({TextData::GetText(choice.labelTextId), [this, a = std::move(choice.action)] { Answer(a); }});
    choices.push_back({TextData::GetText(CLOSE_TEXT_ID), [this] { Answer(_onClosed); }});
    _panel = CodeScreen::Create(name, kSortingOrder, message, std::move(choices));
    AndroidBackKey::AndroidBackKeyEvent += AndroidBackKey::Handler::Bind(this, &FeaturePanel::OnBackKey);
}

void FeaturePanel::Answer(const std::function<void()>& action) {
    if (!_panel) return;
    auto run = action;  // the panel's buttons go with it
    // Removal comes before the action, so an action that opens another panel does not have it torn
    // down here.
    Remove();
    if (run) run();
}

void FeaturePanel::OnBackKey() { Answer(_onClosed); }

void FeaturePanel::Remove() {
    AndroidBackKey::AndroidBackKeyEvent -= AndroidBackKey::Handler::Bind(this, &FeaturePanel::OnBackKey);
    if (auto* panel = _panel.get()) engine::Object::Destroy(panel);
    _panel.reset();
}

void FeaturePanel::OnDestroy() { Remove(); }

}  // namespace Morvane
