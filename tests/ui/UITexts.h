#pragma once
// Test texts: a text table of (key, English text) rows put into TextData.
#include <initializer_list>
#include <utility>

#include "content/text/TextData.h"

namespace uitest {

inline void UseTexts(std::initializer_list<std::pair<const char*, const char*>> rows) {
    Morvane::TextParamSO table;
    for (const auto& [id, en] : rows) {
        Morvane::TextParam p;
        p.id = id;
        p.en = en;
        table.AddParam(p);
    }
    Morvane::TextData::Init(Morvane::Language::en, table);
}

}  // namespace uitest
