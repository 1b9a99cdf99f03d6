#include "engine/SystemInfo.h"

#include <cstdlib>
#include <optional>
#include <utility>

namespace engine {
namespace {
std::optional<SystemLanguage>& Fixed() {
    static std::optional<SystemLanguage> language;
    return language;
}
}  // namespace

SystemLanguage SystemInfo::FromLocale(const std::string& locale) {
    static const std::pair<const char*, SystemLanguage> codes[] = {
        {"en", SystemLanguage::English},    {"fr", SystemLanguage::French},  {"de", SystemLanguage::German},
        {"ja", SystemLanguage::Japanese},   {"zh", SystemLanguage::Chinese}, {"ko", SystemLanguage::Korean},
        {"it", SystemLanguage::Italian},    {"es", SystemLanguage::Spanish}, {"pt", SystemLanguage::Portuguese},
        {"tr", SystemLanguage::Turkish},    {"ru", SystemLanguage::Russian}, {"nl", SystemLanguage::Dutch}};
    std::string code = locale.substr(0, locale.find_first_of("_.@-"));
    for (const auto& [name, language] : codes)
        if (code == name) return language;
    return SystemLanguage::Unknown;
}

SystemLanguage SystemInfo::systemLanguage() {
    if (Fixed()) return *Fixed();
    const char* lang = std::getenv("LANG");
    return lang ? FromLocale(lang) : SystemLanguage::Unknown;
}

void SystemInfo::SetSystemLanguage(SystemLanguage language) { Fixed() = language; }
void SystemInfo::Reset() { Fixed().reset(); }

}  // namespace engine
