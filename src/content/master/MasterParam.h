#pragma once
// The contracts of master-table rows and their text rows, and the explicit tables that replace
// reflection in the language switch: a row type lists its switched text fields (SwitchFields),
// a text-row type its per-language column groups (TextGroups). A switched field S is filled from
// the text row's column S + "_" + language name, matched purely by these names.
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/GameTypes.h"
#include "content/param/Fields.h"
#include "content/text/Language.h"

namespace Master {

// Row contract; slot order GetId, GetTextId, GetSwitchNames.
class IMasterParam {
public:
    virtual ~IMasterParam() = default;
    virtual int GetId() const = 0;
    virtual std::string GetTextId() const = 0;
    virtual std::vector<std::string> GetSwitchNames() const = 0;
};

// Text-row contract.
class IMasterTextParam {
public:
    virtual ~IMasterTextParam() = default;
    virtual std::string GetTextId() const = 0;
};

template <class T>
using SwitchFieldList = std::vector<std::pair<std::string, std::string T::*>>;

template <class U>
using TextGroupList = std::vector<std::pair<std::string, Morvane::LangColumns U::*>>;

template <class T>
std::vector<std::string> SwitchNamesOf() {
    std::vector<std::string> names;
    for (const auto& f : T::SwitchFields()) names.push_back(f.first);
    return names;
}

// The text column named `column` ("name_en") of a text row, null when the row has none.
template <class U>
const std::string* FindTextColumn(const U& row, std::string_view column) {
    for (const auto& [prefix, member] : U::TextGroups()) {
        if (column.size() <= prefix.size() + 1 || column.compare(0, prefix.size(), prefix) != 0 ||
            column[prefix.size()] != '_')
            continue;
        if (const std::string* c = (row.*member).BySuffix(column.substr(prefix.size() + 1))) return c;
    }
    return nullptr;
}

// Text row with `id` and the name and description columns; most kinds use exactly this layout.
struct NameDescriptionTextParam : IMasterTextParam {
    std::string id;
    Morvane::LangColumns name;
    Morvane::LangColumns description;

    std::string GetTextId() const override { return id; }
    static const TextGroupList<NameDescriptionTextParam>& TextGroups();
    static const Morvane::FieldList<NameDescriptionTextParam>& Fields();
};

}  // namespace Master

namespace Morvane {
// Integer written with at least `digits` digits, zero-padded ("{0:d3}": 7 -> 007, -7 -> -007).
std::string PadInt(long long value, int digits);
std::string ToLower(std::string text);

// Member name of an enumeration value from its name list; a value outside the list is written as
// its number, as the enumeration's own text form does.
template <size_t N>
std::string MemberName(const std::array<const char*, N>& names, int value) {
    if (value >= 0 && value < static_cast<int>(N)) return names[value];
    return std::to_string(value);
}
}  // namespace Morvane
