// The deployment settings file, read as the game reads it at start-up, then every key it holds
// and every key the game knows read through every getter. Nothing may crash or hang, however
// deep or odd the file.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/Settings.h"
#include "startup/KnownSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Quiet();
    using engine::Settings;
    const std::string path = fuzzsupport::WriteScratchFile("fennigo.settings.json", data, size);
    if (!Settings::Load(path)) {
        if (!Settings::UnknownKeys({}).empty()) __builtin_trap();  // a refused file leaves no setting
        return 0;
    }
    Settings::WarnUnknownKeys(Morvane::KnownSettingKeys());
    std::vector<std::string> keys = Settings::UnknownKeys({});
    for (const auto& key : Morvane::KnownSettingKeys()) keys.push_back(key);
    for (const auto& key : keys) {
        Settings::GetString(key, "");
        Settings::GetInt(key, 1);
        Settings::GetDouble(key, 1.0);
        Settings::GetBool(key, false);
        if (Settings::GetCount(key, 1) < 0 || Settings::GetAmount(key, 1.0) < 0.0) __builtin_trap();
    }
    for (const auto& key : Settings::UnknownKeys({}))
        if (!Settings::Has(key)) __builtin_trap();
    return 0;
}
