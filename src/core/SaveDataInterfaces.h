#pragma once
// The two record interfaces of the save formats and the generic record holder.
// ISaveData is a record stored as one block of a save file; IIdData is a counted item record.
// SaveDataAccessor<T> owns one record and forwards the block operations to it. SetBytes reports
// whether the block was well formed: a false return marks the file copy as damaged.
#include <cstdint>
#include <span>

#include "core/DataStream.h"

namespace Morvane {

enum class ItemFlags : int32_t { None = 0, IsNew = 1, IsBuyable = 2, Counted = 4 };

class ISaveData {
public:
    virtual ~ISaveData() = default;
    // The record's bytes; `append` is kept for the callers' signature and never read.
    virtual Bytes GetBytes(int append = 0) const = 0;
    // The fixed size in bytes, or 0 for a record of variable size.
    virtual int GetSize() const = 0;
    // Fills the record from `size` bytes of `buf` at `offset`; false when the bytes are not a
    // well-formed record (the record is then left as a default record or unchanged).
    virtual bool SetBytes(int load_version, std::span<const uint8_t> buf, int size, int offset) = 0;
};

class IIdData {
public:
    virtual ~IIdData() = default;
    virtual int GetId() const = 0;
    virtual int GetCount() const = 0;
    virtual void SetCount(int value) = 0;
    virtual bool IsNew() const = 0;
    virtual bool IsBuyable() const = 0;
    virtual bool IsCounted() const = 0;
    virtual void FlagOn(ItemFlags flags) = 0;
    virtual void FlagOff(ItemFlags flags) = 0;
    virtual void SetNewBuyableData(int id) = 0;
};

// True when [offset, offset + size) lies inside `buf` and size is not negative.
inline bool BlockInside(std::span<const uint8_t> buf, int size, int offset) {
    return size >= 0 && offset >= 0 && static_cast<size_t>(offset) <= buf.size() &&
           static_cast<size_t>(size) <= buf.size() - static_cast<size_t>(offset);
}

template <typename T>
class SaveDataAccessor : public ISaveData {
public:
    SaveDataAccessor() = default;
    explicit SaveDataAccessor(const T& data) : _data(data) {}

    Bytes GetBytes(int = 0) const override { return _data.GetBytes(0); }
    int GetSize() const override { return _data.GetSize(); }
    bool SetBytes(int load_version, std::span<const uint8_t> buf, int size, int offset) override {
        return _data.SetBytes(load_version, buf, size, offset);
    }

    T& Data() { return _data; }
    const T& Data() const { return _data; }

protected:
    T _data{};
};

}  // namespace Morvane
