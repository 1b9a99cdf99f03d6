/*
 * Builds a message on its own canvas and lets a component on that canvas count down to its
 * removal. Show does the setup in one call; Update needs nothing from the caller afterwards.
 */
#include "ui/SaveFailedNotice.h"

#include "content/text/TextData.h"
#include "engine/FileWrite.h"
#include "engine/Time.h"
#include "engine/ui/UIBuilder.h"

namespace Morvane {

void SaveFailedNotice::Show(const std::string& why) {
    const bool full = engine::DeviceIsFull(why);
    if (full) engine::TellDiskFull("the game cannot be saved", why);
    engine::Canvas* canvas = engine::UIBuilder::CreateCanvas(kObjectName, kSortingOrder);
    engine::GameObject* root = canvas->gameObject();
    // Keeps the message up across a scene switch.
    engine::Object::DontDestroyOnLoad(root);
    engine::UIBuilder::CreateText("Message", root, TextData::Fill(TextData::GetText(full ? kFullTextKey : kTextKey), {why}), {0.0f, 0.0f},
                                  {900.0f, 240.0f});
    root->AddComponent<SaveFailedNotice>();
}

void SaveFailedNotice::Update() {
    // Unscaled time, so the countdown goes on when game time is slowed or stopped.
    _shown += engine::Time::unscaledDeltaTime();
    if (_shown >= kShownSeconds) engine::Object::Destroy(gameObject());
}

}  // namespace Morvane
