#include "engine/Settings.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/Log.h"

namespace engine {
namespace {

struct SettingsState {
    std::mutex mutex;
    std::map<std::string, nlohmann::json> values;  // dotted key -> value (never an object)
    std::set<std::string> warned;                   // keys whose bad value has been reported
};

SettingsState& State() {
    static SettingsState s;
    return s;
}

// Far deeper than any real settings file; a file nested beyond it is refused while it is read,
// before anything walks or copies the nesting.
constexpr int kMaxDepth = 64;

// Nested objects and dotted member names are two spellings of one key: {"a": {"b": 1}} and
// {"a.b": 1} both set "a.b". The first spelling met keeps the key.
void Flatten(const std::string& prefix, const nlohmann::json& value, std::map<std::string, nlohmann::json>& out) {
    if (!value.is_object()) {
        if (!out.emplace(prefix, value).second) Log::Warning("setting '" + prefix + "' is given twice; the first is used");
        return;
    }
    for (const auto& [name, member] : value.items()) Flatten(prefix.empty() ? name : prefix + "." + name, member, out);
}

template <typename T>
bool HasType(const nlohmann::json& v) {
    if constexpr (std::is_same_v<T, std::string>) return v.is_string();
    else if constexpr (std::is_same_v<T, bool>) return v.is_boolean();
    else if constexpr (std::is_same_v<T, int>)
        return v.is_number_integer() && v.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
               v.get<std::int64_t>() <= std::numeric_limits<int>::max();
    else return v.is_number();
}

// The value of `key` when it is a T that `valid` accepts; else the fallback, with one warning
// per key however often it is read.
template <typename T>
T Get(const std::string& key, const T& fallback, bool (*valid)(const T&) = nullptr,
      const char* expected = "of the wrong type") {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    auto it = s.values.find(key);
    if (it == s.values.end()) return fallback;
    if (HasType<T>(it->second)) {
        T value = it->second.get<T>();
        if (!valid || valid(value)) return value;
    }
    if (s.warned.insert(key).second) Log::Warning("setting '" + key + "' is " + expected + "; using its default");
    return fallback;
}

template <typename T>
bool NotNegative(const T& v) {
    return v >= 0;
}

}  // namespace

bool Settings::Load(const std::string& path, std::string* why) {
    auto unreadable = [&](const std::string& reason) {
        if (why) *why = reason;
        else Log::Error("settings file " + path + " is unreadable: " + reason);
        Reset();
        return false;
    };
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return unreadable("it is a folder, not a file");
    errno = 0;
    std::ifstream in(path);
    if (!in) {
        const int error = errno;
        if (why) return unreadable(error ? std::strerror(error) : "it cannot be opened");
        Log::Info("no settings file at " + path + "; defaults apply");
        Reset();
        return false;
    }
    try {
        nlohmann::json parsed = nlohmann::json::parse(in, [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
            if (depth > kMaxDepth) throw std::runtime_error("nested deeper than " + std::to_string(kMaxDepth) + " levels");
            return true;
        });
        if (!parsed.is_object()) return unreadable("not a JSON object");
        LoadJson(parsed);
        return true;
    } catch (const nlohmann::json::parse_error& e) {
        // The library's own text names its exception class; the place is what a person can use.
        return unreadable("not JSON (a mistake at byte " + std::to_string(e.byte) + ")");
    } catch (const std::runtime_error& e) {
        return unreadable(e.what());
    } catch (const std::exception&) {
        return unreadable("it cannot be read");
    }
}

void Settings::LoadJson(const nlohmann::json& object) {
    std::map<std::string, nlohmann::json> values;
    if (object.is_object()) Flatten("", object, values);
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.values = std::move(values);
    s.warned.clear();
}

void Settings::Reset() { LoadJson(nlohmann::json::object()); }

std::string Settings::GetString(const std::string& key, const std::string& fallback) { return Get(key, fallback); }
int Settings::GetInt(const std::string& key, int fallback) { return Get(key, fallback); }
double Settings::GetDouble(const std::string& key, double fallback) { return Get(key, fallback); }
bool Settings::GetBool(const std::string& key, bool fallback) { return Get(key, fallback); }
int Settings::GetCount(const std::string& key, int fallback) {
    return Get<int>(key, fallback, &NotNegative<int>, "not a count of 0 or more");
}
double Settings::GetAmount(const std::string& key, double fallback) {
    return Get<double>(key, fallback, &NotNegative<double>, "not an amount of 0 or more");
}

bool Settings::Has(const std::string& key) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.values.count(key) > 0;
}

void Settings::Set(const std::string& key, const nlohmann::json& value) {
    std::map<std::string, nlohmann::json> values;
    Flatten(key, value, values);
    auto& s = State();
    std::lock_guard lock(s.mutex);
    for (auto& [k, v] : values) s.values[k] = std::move(v);
    for (const auto& [k, v] : values) s.warned.erase(k);
}

std::vector<std::string> Settings::UnknownKeys(const std::vector<std::string>& known) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::vector<std::string> unknown;
    for (const auto& [key, value] : s.values) {
        bool found = false;
        for (const auto& k : known) found |= k.ends_with('.') ? key.starts_with(k) && key.size() > k.size() : key == k;
        if (!found) unknown.push_back(key);
    }
    return unknown;
}

void Settings::WarnUnknownKeys(const std::vector<std::string>& known) {
    for (const auto& key : UnknownKeys(known)) Log::Warning("unknown setting '" + key + "' is ignored");
}

}  // namespace engine
