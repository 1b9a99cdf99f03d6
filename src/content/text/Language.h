#pragma once
// The text languages and the per-language text columns of table rows. Column names are a field
// name, an underscore and a language suffix; `kan` columns are stored with the data but no
// language selects them.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "content/param/Fields.h"

namespace Morvane {

enum class Language : int { jp = 0, en = 1, han = 2, fr = 3, it = 4, de = 5, es = 6, ko = 7, pt = 8, tr = 9 };
inline constexpr int LANGUAGE_COUNT = 10;

// The member name of a language ("jp", "en", ...); the empty string outside the enumeration.
std::string_view LanguageName(Language lang);
std::optional<Language> LanguageFromName(std::string_view name);

// Eleven text columns of one field, in stored order jp, en, han, kan, fr, it, de, es, ko, pt, tr.
struct LangColumns {
    static constexpr std::array<std::string_view, 11> SUFFIXES = {"jp", "en", "han", "kan", "fr", "it",
                                                                  "de", "es", "ko", "pt", "tr"};
    std::array<std::string, 11> columns;

    // The column with that suffix, null for an unknown suffix.
    const std::string* BySuffix(std::string_view suffix) const;
    std::string* BySuffix(std::string_view suffix);
    const std::string& Get(Language lang) const;
};

// Adds the eleven "<prefix>_<suffix>" fields of one LangColumns member to a field table.
template <class T>
void AddLangFields(FieldList<T>& fields, const std::string& prefix, LangColumns T::*member) {
    for (size_t i = 0; i < LangColumns::SUFFIXES.size(); ++i) {
        std::string key = prefix + "_" + std::string(LangColumns::SUFFIXES[i]);
        fields.push_back(FieldDef<T>{
            key,
            [key, member, i](const Json& j, T& row) {
                auto it = j.find(key);
                if (it != j.end() && !it->is_null()) (row.*member).columns[i] = it->template get<std::string>();
            },
            [key, member, i](const T& row, OrderedJson& j) { j[key] = (row.*member).columns[i]; }});
    }
}

}  // namespace Morvane
