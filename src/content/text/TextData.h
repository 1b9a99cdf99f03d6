#pragma once
// TextData: every visible text by key, in the process's language. The map is rebuilt whole by
// each Init (built-in table first, the downloaded one later); within one table the first row of
// a key wins. GetText never fails: a missing key gives the empty string and an error log.
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/text/Language.h"
#include "content/text/TextParam.h"

namespace Morvane {

class TextData {
public:
    using Language = Morvane::Language;

    static void Init(Language language, const TextParamSO& table);
    static std::string GetText(const std::string& id);
    // "{0}", "{1}", ... of a text replaced by the values.
    static std::string Fill(std::string format, const std::vector<std::string>& values);
    // The text of `id` that says `count` of something, with "{0}" filled with the count. For
    // exactly one it is the text of `id` + "_One", where the noun is in the singular.
    static std::string GetCountText(const std::string& id, int count);
    // The language of the last Init (Japanese before any).
    static Language language() { return _language; }
    static void Reset();

private:
    static std::optional<std::unordered_map<std::string, std::string>> _textMap;
    static inline Language _language = Language::jp;
};

}  // namespace Morvane
