/*
 * Ties each part number to one constant table entry holding the slot and the functions that read,
 * store and look up its items, so callers can treat six kinds of item alike.
 */
#include "dressup/ClothesParts.h"

#include <array>

#include "content/master/Master.h"
#include "save/UserData.h"

namespace Morvane {
namespace {

// Adapts one table's typed holder to the common row interface, so that every entry below can store
// the same function pointer type. An id without a row gives null.
template <class Kind>
const Master::IMasterAccesoryParam* RowOf(int id) {
    auto holder = Kind::GetParam(id);  // the table keeps the row
    return holder ? &holder->_ : nullptr;
}

// The position in this array is the part number, because Of indexes it directly: moving an entry
// would give its slot and store to another part.
const std::array<ClothesPart, ClothesPart::COUNT> PARTS = {{
    {AccesoryPosition::Dress, &UserData::GetDressDataList, &UserData::GetBillingDressDataList, &UserData::SetDressData,
     &RowOf<Master::Dress>,
     {"Clothes_Category50", "Clothes_Category51", "Clothes_Category52", "Clothes_Category53"},
     {0, 1, 2}},
    {AccesoryPosition::Skirt, &UserData::GetSkirtDataList, &UserData::GetBillingSkirtDataList, &UserData::SetSkirtData,
     &RowOf<Master::Skirt>, {"Clothes_Category40"}, {0}},
    {AccesoryPosition::Head, &UserData::GetHeadAcceDataList, &UserData::GetBillingHeadAcceDataList,
     &UserData::SetHeadAcceData, &RowOf<Master::HeadAccesory>,
     {"Clothes_Category30", "Clothes_Category31", "Clothes_Category32", "Clothes_Category33", "Clothes_Category34"},
     {2, 1, 0, 3}},  // Cap, Headband, Crown, Unique
    {AccesoryPosition::Glass, &UserData::GetGlassAcceDataList, &UserData::GetBillingGlassAcceDataList,
     &UserData::SetGlassAcceData, &RowOf<Master::GlassAccesory>,
     {"Clothes_Category20", "Clothes_Category21", "Clothes_Category22", "Clothes_Category23"},
     {0, 1, 2}},
    {AccesoryPosition::Neck, &UserData::GetNeckAcceDataList, &UserData::GetBillingNeckAcceDataList,
     &UserData::SetNeckAcceData, &RowOf<Master::NeckAccesory>,
     {"Clothes_Category10", "Clothes_Category11", "Clothes_Category12", "Clothes_Category14"},
     {0, 1, 3}},  // Neck, Bandana, Unique; collars only on tab 0
    {AccesoryPosition::Back, &UserData::GetBodyAcceDataList, &UserData::GetBillingBodyAcceDataList,
     &UserData::SetBodyAcceData, &RowOf<Master::BodyAccesory>, {"Clothes_Category00"}, {0}},
}};

}  // namespace

const ClothesPart* ClothesPart::Of(int part) {
    return part >= 0 && part < COUNT ? &PARTS[static_cast<size_t>(part)] : nullptr;
}

// Tab t reads tabTypes[t - 1]. With the head part's {2, 1, 0, 3}, tab 1 lists type 2 and tab 3
// lists type 0; tab 5 fails the size check (4 < 4), and a negative tab lists nothing.
bool ClothesPart::TabShows(int tab, int type_index) const {
    if (tab == 0) return true;
    return tab > 0 && tab - 1 < static_cast<int>(tabTypes.size()) && tabTypes[static_cast<size_t>(tab - 1)] == type_index;
}

}  // namespace Morvane
