/*
 * Picks the column of a text row for a language and builds the text table row by row.
 * TextParamSO::AddParam takes rows as std::any, looks for an earlier row with the same id, and
 * either replaces it or appends.
 */
#include "content/text/TextParam.h"

namespace Morvane {

const std::string& TextParam::Text(Language lang) const {
    switch (lang) {
        case Language::jp: return jp;
        case Language::en: return en;
        case Language::han: return han;
        case Language::fr: return fr;
        case Language::it: return it;
        case Language::de: return de;
        case Language::es: return es;
        case Language::ko: return ko;
        case Language::pt: return pt;
        case Language::tr: return tr;
    }
    // Reached by a value outside the listed cases. The empty string is static because the method
    // returns a reference, which must outlive the call.
    static const std::string empty;
    return empty;
}

// `kan` is listed here although Text has no case for it.
const FieldList<TextParam>& TextParam::Fields() {
    static const FieldList<TextParam> fields = {
        Field("id", &TextParam::id), Field("jp", &TextParam::jp),   Field("en", &TextParam::en),
        Field("han", &TextParam::han), Field("kan", &TextParam::kan), Field("fr", &TextParam::fr),
        Field("it", &TextParam::it), Field("de", &TextParam::de),   Field("es", &TextParam::es),
        Field("ko", &TextParam::ko), Field("pt", &TextParam::pt),   Field("tr", &TextParam::tr)};
    return fields;
}

void TextParamSO::AddParam(const std::any& p) {
    // The pointer form of any_cast gives null on an empty or differently typed value instead of
    // throwing.
    const TextParam* row = std::any_cast<TextParam>(&p);
    FN_FAIL_COND(row == nullptr, "InvalidCastException: the row is not a TextParam");
    for (size_t i = 0; i < _param.size(); ++i) {
        if (_param[i].id != row->id) continue;
        engine::Log::Info("Overwrite [" + row->id + "] Line " + std::to_string(i) + ": \n" + _param[i].jp +
                          "\n->\n" + row->jp);
        _param[i] = *row;
        return;
    }
    _param.push_back(*row);
}

}  // namespace Morvane
