#pragma once
// TextParam is one text in every language; TextParamSO is the text-table asset. Building a table
// with AddParam replaces a row of the same key in place, so a key appears once per built table;
// a stored table may still hold duplicates, which TextData reports when it reads them.
#include <string>

#include "content/param/ParamSO.h"
#include "content/text/Language.h"

namespace Morvane {

struct TextParam {
    std::string id, jp, en, han, kan, fr, it, de, es, ko, pt, tr;

    // The column named after the language member (never `kan`).
    const std::string& Text(Language lang) const;
    static const FieldList<TextParam>& Fields();
};

class TextParamSO : public ParamSO<TextParam> {
public:
    void AddParam(const std::any& p) override;
};

}  // namespace Morvane
