#include "ui/SaveFailedNotice.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "content/text/TextData.h"
#include "engine/Time.h"
#include "engine/ui/UIBuilder.h"

namespace Morvane {

namespace {

// The reason ends with the system's word for the failure.
bool DeviceIsFull(const std::string& why) {
    return why.ends_with(std::strerror(ENOSPC)) || why.ends_with(std::strerror(EDQUOT));
}

}  // namespace

void SaveFailedNotice::Show(const std::string& why) {
    const bool full = DeviceIsFull(why);
    if (full) std::fprintf(stderr, "fennigo: the disk is full, so the game cannot be saved (%s): free some space on it\n", why.c_str());
    engine::Canvas* canvas = engine::UIBuilder::CreateCanvas(kObjectName, kSortingOrder);
    engine::GameObject* root = canvas->gameObject();
    engine::Object::DontDestroyOnLoad(root);
    engine::UIBuilder::CreateText("Message", root, TextData::Fill(TextData::GetText(full ? kFullTextKey : kTextKey), {why}), {0.0f, 0.0f},
                                  {900.0f, 240.0f});
    root->AddComponent<SaveFailedNotice>();
}

void SaveFailedNotice::Update() {
    _shown += engine::Time::unscaledDeltaTime();
    if (_shown >= kShownSeconds) engine::Object::Destroy(gameObject());
}

}  // namespace Morvane
