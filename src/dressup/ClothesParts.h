#pragma once
// The six clothes parts as the clothes menus and the clothes shop number them (dress 0, skirt 1,
// head 2, glasses 3, neck 4, body 5): each part's accessory slot, the player's records of its
// items and their store, the master row of an item, the part's tab titles (text keys) and the
// item type each tab after the first lists (tab 0 lists every type).
#include <span>
#include <string>
#include <vector>

#include "content/AnimalEnums.h"
#include "content/master/AccesoryParams.h"
#include "save/ItemSaveData.h"

namespace Morvane {

struct ClothesPart {
    AccesoryPosition slot;
    std::span<const AccesorySaveData> (*list)();
    std::span<const AccesorySaveData> (*billingList)();
    void (*store)(const AccesorySaveData& data);
    const Master::IMasterAccesoryParam* (*row)(int id);  // null when the table has no such row
    std::vector<std::string> titles;
    std::vector<int> tabTypes;  // entry t - 1: the item type tab t lists

    static constexpr int COUNT = 6;
    // Null for a part outside 0 .. 5.
    static const ClothesPart* Of(int part);
    // Whether tab `tab` of the part lists an item of that type; a tab past the part's tabs lists nothing.
    bool TabShows(int tab, int type_index) const;
};

}  // namespace Morvane
