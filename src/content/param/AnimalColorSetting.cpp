/*
 * Keeps one shared table of colour settings, filled as settings are enabled and read by slot
 * number. OnEnable and Table both size the table on demand, so either may come first, also after
 * ResetTable has emptied it.
 */
#include "content/param/AnimalColorSetting.h"

namespace Morvane {

const FieldList<AnimalColorList>& AnimalColorList::Fields() {
    static const FieldList<AnimalColorList> fields = {Field("_name", &AnimalColorList::_name),
                                                      Field("colors", &AnimalColorList::colors)};
    return fields;
}

const FieldList<AnimalColorSetting>& AnimalColorSetting::Fields() {
    using P = AnimalColorSetting;
    static const FieldList<P> fields = {Field("_animal", &P::_animal), Field("_animalType", &P::_animalType),
                                        Field("_shortTexList", &P::_shortTexList),
                                        Field("_colorList", &P::_colorList)};
    return fields;
}

std::vector<std::shared_ptr<AnimalColorSetting>>& AnimalColorSetting::Registry() {
    // The table holds shared pointers, so a registered setting stays alive until it is replaced or
    // the table is reset.
    static std::vector<std::shared_ptr<AnimalColorSetting>> table;
    return table;
}

void AnimalColorSetting::OnEnable() {
    auto& table = Registry();
    if (table.empty()) table.resize(COUNT);
    int index = Index(_animal, _animalType);
    if (index < 0 || index >= COUNT) return;
    // shared_from_this needs the setting to be owned by a shared_ptr already; on a stack object it
    // throws std::bad_weak_ptr.
    table[index] = shared_from_this();
}

const std::vector<std::shared_ptr<AnimalColorSetting>>& AnimalColorSetting::Table() {
    auto& table = Registry();
    if (table.empty()) table.resize(COUNT);
    return table;
}

std::shared_ptr<AnimalColorSetting> AnimalColorSetting::Get(int index) {
    // Null means either a slot out of range or a breed not yet registered.
    if (index < 0 || index >= COUNT) return nullptr;
    return Table()[index];
}

void AnimalColorSetting::ResetTable() { Registry().clear(); }

// The position in this list does not choose the slot; each setting's own _animal and _animalType
// do.
const std::vector<std::string>& CatColorSettingAssets() {
    // The asset names differ in their endings exactly as written.
    static const std::vector<std::string> names = {
        "MikeColorSetting",       "ScottishFoldColorTable",  "AmericanShorthairColorTable",
        "BengalColorSetting",     "AbyssinianColorSetting",  "RussianBlueColorSetting",
        "BritishShorthairColorSetting", "ExoticShorthairColorSetting"};
    return names;
}

}  // namespace Morvane
