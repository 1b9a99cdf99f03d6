/*
 * Holds the column tables of the shared id, name and description text row, plus two small string
 * helpers. TextGroups and Fields name the same two prefixes, and FindTextColumn relies on those
 * prefixes to resolve a column such as "name_en".
 */
#include "content/master/MasterParam.h"

#include <cctype>

namespace Master {

const TextGroupList<NameDescriptionTextParam>& NameDescriptionTextParam::TextGroups() {
    static const TextGroupList<NameDescriptionTextParam> groups = {
        {"name", &NameDescriptionTextParam::name}, {"description", &NameDescriptionTextParam::description}};
    return groups;
}

const Morvane::FieldList<NameDescriptionTextParam>& NameDescriptionTextParam::Fields() {
    static const Morvane::FieldList<NameDescriptionTextParam> fields = [] {
        Morvane::FieldList<NameDescriptionTextParam> f = {Morvane::Field("id", &NameDescriptionTextParam::id)};
        Morvane::AddLangFields(f, "name", &NameDescriptionTextParam::name);
        Morvane::AddLangFields(f, "description", &NameDescriptionTextParam::description);
        return f;
    }();
    return fields;
}

}  // namespace Master

namespace Morvane {

std::string PadInt(long long value, int digits) {
    bool negative = value < 0;
    std::string text = std::to_string(negative ? -value : value);
    // The sign is not counted as a digit, and longer numbers are never cut: 1234 at three digits
    // stays 1234.
    if (static_cast<int>(text.size()) < digits) text.insert(0, digits - text.size(), '0');
    return negative ? "-" + text : text;
}

std::string ToLower(std::string text) {
    // std::tolower is undefined for negative values other than EOF, hence the unsigned char step.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace Morvane
