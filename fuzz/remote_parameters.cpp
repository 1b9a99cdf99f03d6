// The remote parameters published beside the content: parsed as at boot, then read through every
// typed getter, for the keys the game asks for and for every key the text holds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "content/remote/RemoteParametersUtility.h"
#include "download/AssetBundleDLFSM.h"
#include "download/DownloadAssetBundleUtils.h"

using Morvane::RemoteParametersUtility;

namespace {

void ReadEveryWay(const std::string& key) {
    bool b = false;
    float f = 0.0f;
    int32_t i = 0;
    int64_t l = 0;
    std::string s;
    RemoteParametersUtility::TryGetBool(key, b);
    RemoteParametersUtility::TryGetFloat(key, f);
    RemoteParametersUtility::TryGetInt(key, i);
    RemoteParametersUtility::TryGetLong(key, l);
    RemoteParametersUtility::TryGetString(key, s);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Quiet();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    RemoteParametersUtility::Setup(text);
    Morvane::CloudStorageUtils::Setup();
    std::string required;
    if (RemoteParametersUtility::TryGetString("REQUIRED_VERSION", required)) {
        int64_t value = 0;
        if (AssetBundleDLFSM::TryConvertVersionLongValue(required, value) && value < 0) __builtin_trap();
    }
    ReadEveryWay("ASSET_CDN_ENABLE");
    ReadEveryWay("REQUIRED_VERSION");
    // The key of every record that has a value (records end at CR or LF, the key at the first comma).
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view record = text.substr(start, end - start);
        if (const size_t comma = record.find(','); comma != std::string_view::npos) {
            const std::string key(record.substr(0, comma));
            std::string value;
            if (!RemoteParametersUtility::TryGetString(key, value)) __builtin_trap();  // every key is found
            ReadEveryWay(key);
        }
        start = end + 1;
    }
    RemoteParametersUtility::Reset();
    return 0;
}
