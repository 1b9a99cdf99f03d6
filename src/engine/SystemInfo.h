#pragma once
// What the device tells about itself: its system language. Read from the environment's locale
// ("LANG", e.g. "fr_FR.UTF-8") unless a test or the settings set it.
#include <string>

namespace engine {

enum class SystemLanguage {
    Unknown, English, French, German, Japanese, Chinese, ChineseSimplified, ChineseTraditional, Korean,
    Italian, Spanish, Portuguese, Turkish, Russian, Dutch
};

class SystemInfo {
public:
    static SystemLanguage systemLanguage();
    static void SetSystemLanguage(SystemLanguage language);
    // From a locale name's language code ("de", "ja_JP.UTF-8"); Unknown when not listed.
    static SystemLanguage FromLocale(const std::string& locale);
    static void Reset();  // back to the environment's locale
};

}  // namespace engine
