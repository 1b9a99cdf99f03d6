/*
 * Holds the texts of one language by id and fills numbered placeholders in them. Init must run
 * before lookups and again to change the language, as the map keeps only the chosen text of each
 * row. On a duplicate id the first row wins.
 */
#include "content/text/TextData.h"

#include <cctype>

#include "engine/Log.h"

namespace Morvane {

namespace {
// Empty or only white space: ASCII blanks and the ideographic space of Japanese texts.
bool IsBlank(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        if (std::isspace(static_cast<unsigned char>(text[i]))) {
            // Steps one byte for an ASCII blank but three for the ideographic space, which is
            // three bytes long in UTF-8.
            ++i;
        } else if (text.compare(i, 3, "\xE3\x80\x80") == 0) {
            i += 3;
        } else {
            return false;
        }
    }
    return true;
}
}  // namespace

std::optional<std::unordered_map<std::string, std::string>> TextData::_textMap;

void TextData::Init(Language language, const TextParamSO& table) {
    _language = language;
    if (_textMap) _textMap->clear();
    else _textMap.emplace();
    for (const TextParam& row : table.Params()) {
        if (_textMap->count(row.id)) {
            engine::Log::Warning("Duplicate TextID : " + row.id);
            continue;
        }
        _textMap->emplace(row.id, row.Text(language));
    }
}

std::string TextData::Fill(std::string format, const std::vector<std::string>& values) {
    for (size_t i = 0; i < values.size(); ++i) {
        const std::string token = "{" + std::to_string(i) + "}";
        // Resumes behind the inserted value, so a value containing its own token cannot loop
        // forever. Tokens of later values are still replaced inside it.
        for (size_t at = format.find(token); at != std::string::npos; at = format.find(token, at + values[i].size()))
            format.replace(at, token.size(), values[i]);
    }
    return format;
}

std::string TextData::GetCountText(const std::string& id, int count) {
    // Only a count of 1 selects the "_One" text; 0 uses the plain id.
    return Fill(GetText(count == 1 ? id + "_One" : id), {std::to_string(count)});
}

std::string TextData::GetText(const std::string& id) {
    if (_textMap) {
        auto it = _textMap->find(id);
        if (it != _textMap->end()) {
            const std::string& text = it->second;
            // A blank text is logged but still returned.
            if (IsBlank(text)) engine::Log::Error("指定IDのテキストが空白でした。id : " + id);
            return text;
        }
    }
    engine::Log::Error("テキストが見つかりませんでした。id : " + id);
    return {};
}

void TextData::Reset() {
    _textMap.reset();
    _language = Language::jp;
}

}  // namespace Morvane
