#pragma once
// RemoteParametersUtility: the key/value settings published on the content server as a small
// comma-separated text file. Setup parses it once per boot; the typed getters never fail: they
// return false and a default when the key is absent or its text does not parse.
// Format: records end at any run of CR/LF, no header, no quoting; field 1 is the key, field 2 the
// value, later fields are ignored; nothing is trimmed, and the first key wins.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "content/param/ParamSO.h"

namespace Morvane {

class RemoteParametersUtility {
public:
    static void Setup(std::string_view data);
    static bool TryGetBool(const std::string& key, bool& buff);
    static bool TryGetFloat(const std::string& key, float& buff);
    static bool TryGetInt(const std::string& key, int32_t& buff);
    static bool TryGetLong(const std::string& key, int64_t& buff);
    // The raw value; `buff` is empty both for a missing key (false) and an empty value (true).
    static bool TryGetString(const std::string& key, std::string& buff);
    static void Reset();

private:
    static const std::string* Find(const std::string& key);
    static std::optional<std::unordered_map<std::string, std::string>> _remote_parameters;
};

// The source rows the published file is made from; the running game never reads them.
struct RemoteParametersParam {
    enum class TargetApplication : int { All = 0, Dog = 1, Cat = 2 };
    enum class TargetPlatform : int { All = 0, Android = 1, iOS = 2 };

    std::string key;
    std::string dev_value;
    std::string prod_value;
    TargetApplication application = TargetApplication::All;
    TargetPlatform platform = TargetPlatform::All;

    static const FieldList<RemoteParametersParam>& Fields();
};

class RemoteParametersParamSO : public ParamSO<RemoteParametersParam> {};

}  // namespace Morvane
