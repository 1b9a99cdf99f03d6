/*
 * Supplies the item records' flag arithmetic, byte images and interior count cap. Nothing in an
 * image marks a field, so each reader takes the fields in exactly the order its writer put them,
 * and both sides must change together. The interior cap asks one shared query, set from outside.
 */
#include "save/ItemSaveData.h"

namespace Morvane {
namespace {

InteriorSaveData::SmallInteriorQuery& SmallQuery() {
    static InteriorSaveData::SmallInteriorQuery query;
    return query;
}

}  // namespace

// All bits of check must be set: flags 1 against bits 3 leaves 1, so the answer is false.
bool ItemSaveDataUtil::FlagIsOn(int32_t flags, ItemFlags check) {
    auto bits = static_cast<int32_t>(check);
    return (flags & bits) == bits;
}

void ItemSaveDataUtil::FlagOn(int32_t& flags, ItemFlags bits) { flags |= static_cast<int32_t>(bits); }

void ItemSaveDataUtil::FlagOff(int32_t& flags, ItemFlags bits) { flags &= ~static_cast<int32_t>(bits); }

// The two bits are OR-ed in, so other flags already set survive; the count is lost.
void CountedItemData::SetNewBuyableData(int newId) {
    id = newId;
    count = 0;
    flags |= static_cast<int32_t>(ItemFlags::IsBuyable) | static_cast<int32_t>(ItemFlags::IsNew);
}

// Until a query is set, every id gets the larger cap of 4.
int InteriorSaveData::CountCap() const {
    const auto& query = SmallQuery();
    return query && query(id) ? ITEM_SMALL_INTERIOR_MAX_CNT : ITEM_INTERIOR_MAX_CNT;
}

void InteriorSaveData::SetSmallInteriorQuery(SmallInteriorQuery query) { SmallQuery() = std::move(query); }
void InteriorSaveData::ResetSmallInteriorQuery() { SmallQuery() = nullptr; }

void ToySaveData::WriteImage(DataStream& s) const {
    s.Write(id);
    s.Write(count);
    s.Write(durable);
    s.Write(flags);
}

ToySaveData ToySaveData::ReadImage(DataStream& s) {
    ToySaveData t;
    t.id = s.ReadInt32();
    t.count = s.ReadInt32();
    t.durable = s.ReadInt32();
    t.flags = s.ReadInt32();
    return t;
}

void RoomSaveData::SetNewBuyableData(int newId) {
    id = newId;
    flags |= static_cast<int32_t>(ItemFlags::IsBuyable) | static_cast<int32_t>(ItemFlags::IsNew);
}

void RoomSaveData::WriteImage(DataStream& s) const {
    s.Write(id);
    s.Write(flags);
}

RoomSaveData RoomSaveData::ReadImage(DataStream& s) {
    RoomSaveData r;
    r.id = s.ReadInt32();
    r.flags = s.ReadInt32();
    return r;
}

void AnimalColorSaveData::WriteImage(DataStream& s) const {
    s.WriteEnum(_animal);
    s.Write(_type_in_animal);
    s.Write(_color_index);
    s.Write(_is_new);
    // Three zero bytes after the bool fill the image up to IMAGE_SIZE.
    const uint8_t padding[3] = {0, 0, 0};
    s.Write(std::span<const uint8_t>(padding));
}

AnimalColorSaveData AnimalColorSaveData::ReadImage(DataStream& s) {
    AnimalColorSaveData c;
    c._animal = s.ReadEnum<Animal>();
    c._type_in_animal = s.ReadInt32();
    c._color_index = s.ReadInt32();
    c._is_new = s.ReadBoolean();
    uint8_t padding[3];
    // The values are dropped, but skipping the read would shift the next element by three bytes.
    s.ReadInto(padding);
    return c;
}

}  // namespace Morvane
