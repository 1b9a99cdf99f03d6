#pragma once
// The owned-item records: small fixed-size value records kept in lists of the player record.
// Each counted record caps its count in AddCount (the cap belongs to the record kind); SetCount
// stores unchecked. Images (WriteImage/ReadImage) are the array elements of the player record.
#include <cstdint>
#include <functional>

#include "content/AnimalEnums.h"
#include "core/DataStream.h"
#include "core/SaveDataInterfaces.h"

namespace Morvane {

constexpr int ITEM_MAX_CNT = 99;
constexpr int ITEM_CLOTH_MAX_CNT = 1;
constexpr int ITEM_INTERIOR_MAX_CNT = 4;
constexpr int ITEM_SMALL_INTERIOR_MAX_CNT = 1;
constexpr int ITEM_TRAINING_MAX_CNT = 1;
constexpr int ITEM_STENCILS_SHAPE_MAX_CNT = 1;

class ItemSaveDataUtil {
public:
    static bool FlagIsOn(int32_t flags, ItemFlags check);
    static void FlagOn(int32_t& flags, ItemFlags bits);
    static void FlagOff(int32_t& flags, ItemFlags bits);
};

// The purchase side of an item record: the owned count grows up to the kind's cap.
class IShopData {
public:
    virtual ~IShopData() = default;
    virtual void AddCount(int add) = 0;
    virtual int CountCap() const = 0;
};

// id / count / flags: the shape shared by every counted item record.
struct CountedItemData : IIdData, IShopData {
    int32_t id = 0;
    int32_t count = 0;
    int32_t flags = 0;

    CountedItemData() = default;
    CountedItemData(int32_t id_, int32_t count_, int32_t flags_) : id(id_), count(count_), flags(flags_) {}

    int GetId() const override { return id; }
    int GetCount() const override { return count; }
    void SetCount(int value) override { count = value; }
    bool IsNew() const override { return ItemSaveDataUtil::FlagIsOn(flags, ItemFlags::IsNew); }
    bool IsBuyable() const override { return ItemSaveDataUtil::FlagIsOn(flags, ItemFlags::IsBuyable); }
    bool IsCounted() const override { return ItemSaveDataUtil::FlagIsOn(flags, ItemFlags::Counted); }
    void FlagOn(ItemFlags bits) override { ItemSaveDataUtil::FlagOn(flags, bits); }
    void FlagOff(ItemFlags bits) override { ItemSaveDataUtil::FlagOff(flags, bits); }
    void SetNewBuyableData(int newId) override;

    // count = min(count + add, cap); no lower bound.
    void AddCount(int add) override { count = std::min(count + add, CountCap()); }

    bool operator==(const CountedItemData& o) const { return id == o.id && count == o.count && flags == o.flags; }
};

// Records imaged as id, count, flags (12 bytes).
template <typename Self, int Cap>
struct TripleItemData : CountedItemData {
    static constexpr size_t IMAGE_SIZE = 12;
    using CountedItemData::CountedItemData;
    int CountCap() const override { return Cap; }
    void WriteImage(DataStream& s) const {
        s.Write(id);
        s.Write(count);
        s.Write(flags);
    }
    static Self ReadImage(DataStream& s) {
        Self item;
        item.id = s.ReadInt32();
        item.count = s.ReadInt32();
        item.flags = s.ReadInt32();
        return item;
    }
};

struct FoodSaveData : TripleItemData<FoodSaveData, ITEM_MAX_CNT> {
    using TripleItemData::TripleItemData;
};

struct AccesorySaveData : TripleItemData<AccesorySaveData, ITEM_CLOTH_MAX_CNT> {
    using TripleItemData::TripleItemData;
};

struct TrainingPurchaseSaveData : TripleItemData<TrainingPurchaseSaveData, ITEM_TRAINING_MAX_CNT> {
    using TripleItemData::TripleItemData;
};

struct StencilsPurchaseSaveData : TripleItemData<StencilsPurchaseSaveData, ITEM_STENCILS_SHAPE_MAX_CNT> {
    using TripleItemData::TripleItemData;
};

// An owned interior: the cap is 1 for a small interior, 4 for the others. Whether an id is a
// small interior is the interior master table's answer, given through SetSmallInteriorQuery.
struct InteriorSaveData : TripleItemData<InteriorSaveData, ITEM_INTERIOR_MAX_CNT> {
    using TripleItemData::TripleItemData;
    int CountCap() const override;

    using SmallInteriorQuery = std::function<bool(int id)>;
    static void SetSmallInteriorQuery(SmallInteriorQuery query);
    static void ResetSmallInteriorQuery();
};

struct ToySaveData : CountedItemData {
    static constexpr size_t IMAGE_SIZE = 16;
    int32_t durable = 0;

    ToySaveData() = default;
    ToySaveData(int32_t id_, int32_t count_, int32_t durable_, int32_t flags_)
        : CountedItemData(id_, count_, flags_), durable(durable_) {}
    int CountCap() const override { return ITEM_MAX_CNT; }
    void WriteImage(DataStream& s) const;
    static ToySaveData ReadImage(DataStream& s);
    bool operator==(const ToySaveData& o) const { return CountedItemData::operator==(o) && durable == o.durable; }
};

// An owned room pattern or theme: it has no count.
struct RoomSaveData : IIdData {
    static constexpr size_t IMAGE_SIZE = 8;
    int32_t id = 0;
    int32_t flags = 0;

    RoomSaveData() = default;
    RoomSaveData(int32_t id_, int32_t flags_) : id(id_), flags(flags_) {}

    int GetId() const override { return id; }
    int GetCount() const override { return 0; }
    void SetCount(int) override {}
    bool IsNew() const override { return ItemSaveDataUtil::FlagIsOn(flags, ItemFlags::IsNew); }
    bool IsBuyable() const override { return ItemSaveDataUtil::FlagIsOn(flags, ItemFlags::IsBuyable); }
    bool IsCounted() const override { return ItemSaveDataUtil::FlagIsOn(flags, ItemFlags::Counted); }
    void FlagOn(ItemFlags bits) override { ItemSaveDataUtil::FlagOn(flags, bits); }
    void FlagOff(ItemFlags bits) override { ItemSaveDataUtil::FlagOff(flags, bits); }
    void SetNewBuyableData(int newId) override;

    void WriteImage(DataStream& s) const;
    static RoomSaveData ReadImage(DataStream& s);
    bool operator==(const RoomSaveData& o) const { return id == o.id && flags == o.flags; }
};

// An owned coat colour of a breed.
struct AnimalColorSaveData {
    static constexpr size_t IMAGE_SIZE = 16;
    Animal _animal = Animal::Dog;
    int32_t _type_in_animal = 0;
    int32_t _color_index = 0;
    bool _is_new = false;

    AnimalColorSaveData() = default;
    AnimalColorSaveData(Animal animal, int32_t typeInAnimal, int32_t colorIndex)
        : _animal(animal), _type_in_animal(typeInAnimal), _color_index(colorIndex), _is_new(true) {}

    bool IsNew() const { return _is_new; }
    void SetNewDisable() { _is_new = false; }

    void WriteImage(DataStream& s) const;
    static AnimalColorSaveData ReadImage(DataStream& s);
    bool operator==(const AnimalColorSaveData&) const = default;
};

}  // namespace Morvane
