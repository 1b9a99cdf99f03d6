#pragma once
// The icon names the loaded master rows give: every non-empty name from each row kind's icon
// rules (item icons and, for the clothes and accessories, the design's group icon), mapped to the
// first row that names it. The rule that matters: names come only from the row types' own
// operations, so the icon package can be regenerated and checked against the rules as they are.
#include <map>
#include <string>

#include "content/master/Master.h"

namespace icons {

// Asset of the icon package that start-up keeps resident (the group icon of the body accessory
// design "float"); it must exist even while no row names it.
inline constexpr const char* kResidentIcon = "acc_body_float";

using IconNameMap = std::map<std::string, std::string>;  // icon name -> the row that names it

namespace detail {
inline void Add(IconNameMap& names, const std::string& name, const std::string& kind, int id) {
    if (!name.empty()) names.emplace(name, kind + " id " + std::to_string(id));
}
template <class Kind, class Rule>
void AddKind(IconNameMap& names, const char* kind, Rule rule) {
    for (const auto& [id, row] : Kind::Map()) rule(names, row->_, kind, id);
}
inline auto Sprite() {
    return [](IconNameMap& names, const auto& row, const char* kind, int id) {
        Add(names, row.GetIconSpriteName(), kind, id);
    };
}
inline auto IconAndGroup() {
    return [](IconNameMap& names, const auto& row, const char* kind, int id) {
        Add(names, row.GetIconName(), kind, id);
        Add(names, row.GetGroupIconName(), kind, id);
    };
}
}  // namespace detail

// The names of every row of the currently loaded master kinds.
inline IconNameMap IconNamesOfLoadedRows() {
    using namespace detail;
    IconNameMap names;
    AddKind<Master::Food>(names, "food", Sprite());
    AddKind<Master::Disc>(names, "disc", Sprite());
    AddKind<Master::Feather>(names, "feather", Sprite());
    AddKind<Master::ThrowToy>(names, "throw_toy", Sprite());
    AddKind<Master::Interior>(names, "interior", [](IconNameMap& n, const InteriorParam& row, const char* kind, int id) {
        Add(n, row.GetIconName(), kind, id);
    });
    AddKind<Master::Dress>(names, "dress", IconAndGroup());
    AddKind<Master::Skirt>(names, "skirt", IconAndGroup());
    AddKind<Master::HeadAccesory>(names, "head_accesory", IconAndGroup());
    AddKind<Master::GlassAccesory>(names, "glass_accesory", IconAndGroup());
    AddKind<Master::NeckAccesory>(names, "neck_accesory", IconAndGroup());
    AddKind<Master::BodyAccesory>(names, "body_accesory", IconAndGroup());
    AddKind<Master::RoomPattern>(names, "room_pattern", IconAndGroup());
    AddKind<Master::RoomTheme>(names, "room_theme", IconAndGroup());
    return names;
}

// The rows' names and the resident icon: what the icon package must hold.
inline IconNameMap RequiredIconNames() {
    IconNameMap names = IconNamesOfLoadedRows();
    names.emplace(kResidentIcon, "kept resident from start-up");
    return names;
}

}  // namespace icons
