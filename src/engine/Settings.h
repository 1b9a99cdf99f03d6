#pragma once
// The deployment settings: one JSON file read at start-up ("fennigo.settings.json" beside the
// persistent folder unless given on the command line). Keys are dotted paths into the JSON
// object ("save.cipher_password"); every getter takes the documented default, so a missing
// file or key is never an error. Secrets read from here are never logged.
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class Settings {
public:
    // Replaces the current settings with the file's; false (and the log says why) when it
    // cannot be read or parsed, in which case the settings stay empty and defaults apply.
    static bool Load(const std::string& path);
    static void LoadJson(const nlohmann::json& object);
    static void Reset();

    static std::string GetString(const std::string& key, const std::string& fallback);
    static int GetInt(const std::string& key, int fallback);
    static double GetDouble(const std::string& key, double fallback);
    static bool GetBool(const std::string& key, bool fallback);
    static bool Has(const std::string& key);

    static void Set(const std::string& key, const nlohmann::json& value);
};

}  // namespace engine
