#pragma once
// AppSystem: the app-wide entry points of the framework. Initialize runs once before the first
// scene: it fixes the text language of the process from the device's system language (French,
// German and Japanese have their own; every other language reads English), opens the content
// loader with that language as the package variant, and hooks scene switching so every scene
// load raises Scene_OnLoaded; the language never changes afterwards. RequestReview asks the
// player, through the yes/no dialog, whether they will review the game; a yes opens the store's
// review page (the setting "app.store_review_url", default "market://details?id=" + the package
// name). The rule: onFinish is called once after either answer, and only the answer to this
// question counts.
#include <functional>
#include <string>

#include "content/text/Language.h"

namespace Morvane {

class AppSystem {
public:
    static void Initialize();
    static Morvane::Language GetSystemLanguage();
    static Morvane::Language Language() { return _lang; }
    static void Reset() { _lang = Morvane::Language::jp; }

    static void RequestReview(std::function<void()> onFinish);
    static std::string StoreReviewUrl();

private:
    static inline Morvane::Language _lang = Morvane::Language::jp;
};

}  // namespace Morvane
