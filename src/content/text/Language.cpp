/*
 * Maps languages to their short names and uses those names to pick the matching text column of a
 * row.
 */
#include "content/text/Language.h"

namespace Morvane {

namespace {
// Indexed by the value of Language, so the order must follow the enumeration. The names must also
// equal the suffixes in LangColumns.
constexpr std::array<std::string_view, LANGUAGE_COUNT> NAMES = {"jp", "en", "han", "fr", "it",
                                                                 "de", "es", "ko", "pt", "tr"};
}

std::string_view LanguageName(Language lang) {
    int i = static_cast<int>(lang);
    if (i < 0 || i >= LANGUAGE_COUNT) return {};
    return NAMES[i];
}

std::optional<Language> LanguageFromName(std::string_view name) {
    for (int i = 0; i < LANGUAGE_COUNT; ++i)
        if (NAMES[i] == name) return static_cast<Language>(i);
    return std::nullopt;
}

const std::string* LangColumns::BySuffix(std::string_view suffix) const {
    for (size_t i = 0; i < SUFFIXES.size(); ++i)
        if (SUFFIXES[i] == suffix) return &columns[i];
    return nullptr;
}

std::string* LangColumns::BySuffix(std::string_view suffix) {
    return const_cast<std::string*>(static_cast<const LangColumns&>(*this).BySuffix(suffix));
}

const std::string& LangColumns::Get(Language lang) const {
    static const std::string empty;
    // Goes by name because `kan` shifts the positions: fr is language 3 but column 4. An unknown
    // language finds no column.
    const std::string* column = BySuffix(LanguageName(lang));
    return column ? *column : empty;
}

}  // namespace Morvane
