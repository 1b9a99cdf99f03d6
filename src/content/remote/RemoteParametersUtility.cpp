/*
 * Turns the published settings text into one process-wide map of strings and converts a value each
 * time a getter asks for it. Setup splits the text into records and fields as views, then copies
 * key and value into the map, so the text need not outlive the call. The getters share Find for
 * the lookup and set their output to a default before it, which is what the caller sees on
 * failure. Before Setup and after Reset, lookups find nothing.
 */
#include "content/remote/RemoteParametersUtility.h"

#include <cctype>
#include <charconv>
#include <vector>

#include "engine/Log.h"

namespace Morvane {

std::optional<std::unordered_map<std::string, std::string>> RemoteParametersUtility::_remote_parameters;

namespace {

std::vector<std::string_view> SplitRecords(std::string_view text) {
    std::vector<std::string_view> records;
    size_t start = 0;
    // Runs one step past the last character so that a final record without a line break is still
    // closed. The end test comes first in the condition below, which keeps text[i] within range.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\r' || text[i] == '\n') {
            // Drops empty stretches, so the pair CR LF and blank lines add no records.
            if (i > start) records.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return records;
}

std::vector<std::string_view> SplitFields(std::string_view record) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    for (size_t i = 0; i <= record.size(); ++i) {
        if (i == record.size() || record[i] == ',') {
            // Empty fields are kept, unlike empty records: "k," gives "k" and an empty value,
            // which Setup accepts, while "k" alone gives one field.
            fields.push_back(record.substr(start, i - start));
            start = i + 1;
        }
    }
    return fields;
}

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view TrimWhite(std::string_view s) {
    while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
    return s;
}

// Optional surrounding white space, optional sign, the whole rest must be the number.
template <class N>
bool ParseNumber(std::string_view text, N& out) {
    std::string_view s = TrimWhite(text);
    // std::from_chars takes neither leading white space nor a plus sign, so both are removed
    // beforehand. The second sign check refuses "+-5", which would otherwise pass as -5.
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (!s.empty() && (s.front() == '-' || s.front() == '+')) return false;
    }
    if (s.empty()) return false;
    N value{};
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // Refuses a number out of range for N and text with a rest, such as "12px", or "1.5" for an
    // integer. `out` is not written then, so the getter's default survives.
    if (ec != std::errc() || end != s.data() + s.size()) return false;
    out = value;
    return true;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The cast to unsigned char is required: std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

void RemoteParametersUtility::Setup(std::string_view data) {
    std::vector<std::string_view> records = SplitRecords(data);
    // Text without records leaves the settings of an earlier Setup in place. Otherwise the new map
    // replaces the old one as a whole, even if each record was rejected.
    if (records.empty()) return;
    std::unordered_map<std::string, std::string> map;
    map.reserve(records.size());
    for (std::string_view record : records) {
        std::vector<std::string_view> fields = SplitFields(record);
        if (fields.size() < 2) {
            engine::Log::Error("ERROR RemoteParametersUtility.Setup 不正なレコードです [" + std::string(record) + "]");
            continue;
        }
        std::string key(fields[0]);
        if (map.count(key)) {
            engine::Log::Error("ERROR RemoteParametersUtility.Setup キーが重複しています [" + key + "]");
            continue;
        }
        map.emplace(std::move(key), std::string(fields[1]));
    }
    _remote_parameters = std::move(map);
}

// The pointer leads into the map and is valid only until the next successful replacement by Setup
// or a Reset.
const std::string* RemoteParametersUtility::Find(const std::string& key) {
    if (!_remote_parameters) return nullptr;
    auto it = _remote_parameters->find(key);
    return it == _remote_parameters->end() ? nullptr : &it->second;
}

bool RemoteParametersUtility::TryGetBool(const std::string& key, bool& buff) {
    buff = false;
    const std::string* raw = Find(key);
    if (!raw) return false;
    std::string_view s = TrimWhite(*raw);
    if (EqualsNoCase(s, "true")) buff = true;
    else if (!EqualsNoCase(s, "false")) return false;
    return true;
}

bool RemoteParametersUtility::TryGetFloat(const std::string& key, float& buff) {
    buff = 0.0f;
    const std::string* raw = Find(key);
    return raw && ParseNumber(*raw, buff);
}

bool RemoteParametersUtility::TryGetInt(const std::string& key, int32_t& buff) {
    buff = 0;
    const std::string* raw = Find(key);
    return raw && ParseNumber(*raw, buff);
}

// Takes values beyond the 32-bit range: "3000000000" is read here, while TryGetInt returns false
// and 0 for it.
bool RemoteParametersUtility::TryGetLong(const std::string& key, int64_t& buff) {
    buff = 0;
    const std::string* raw = Find(key);
    return raw && ParseNumber(*raw, buff);
}

bool RemoteParametersUtility::TryGetString(const std::string& key, std::string& buff) {
    buff.clear();
    const std::string* raw = Find(key);
    if (!raw) return false;
    buff = *raw;
    return true;
}

void RemoteParametersUtility::Reset() { _remote_parameters.reset(); }

const FieldList<RemoteParametersParam>& RemoteParametersParam::Fields() {
    using P = RemoteParametersParam;
    static const FieldList<P> fields = {Field("key", &P::key), Field("dev_value", &P::dev_value),
                                        Field("prod_value", &P::prod_value),
                                        Field("application", &P::application), Field("platform", &P::platform)};
    return fields;
}

}  // namespace Morvane
