#pragma once
// DataStream: the one in-memory binary stream every save record is written with and read from.
// Numbers are little-endian, a bool is one byte, an enum is its int32 value, and an array is an
// int32 count followed by the element images. The rule that matters: bytes come from files that
// may be damaged, so every read is bounds-checked. A read past the end, or an array count that
// is negative or larger than the bytes left could hold, puts the stream into a sticky failed
// state: that read and every later one give zero values, and the caller treats the whole block
// as damaged. Nothing is ever allocated beyond the bytes actually present.
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

namespace Morvane {

using Bytes = std::vector<uint8_t>;

class DataStream;

// How one element of WriteArray/ReadArray is imaged. Records provide IMAGE_SIZE,
// WriteImage(DataStream&) const and static ReadImage(DataStream&).
template <typename T>
struct StreamImage {
    static constexpr size_t Size = T::IMAGE_SIZE;
    static void Write(DataStream& s, const T& v) { v.WriteImage(s); }
    static T Read(DataStream& s) { return T::ReadImage(s); }
};

class DataStream {
public:
    DataStream() = default;

    void Clear();          // buffer length 0 (and the failed state cleared)
    void ResetPosition();  // position 0
    Bytes ToArray() const { return _buffer; }
    const Bytes& Stream() const { return _buffer; }
    // Replaces the buffer with a copy of `bytes` and rewinds: how a record starts reading a block.
    void Assign(std::span<const uint8_t> bytes);

    size_t Position() const { return _position; }
    size_t Remaining() const { return _buffer.size() - _position; }
    bool Failed() const { return _failed; }
    void Fail() { _failed = true; }

    void Write(int32_t value);
    void Write(int64_t value);
    void Write(uint32_t value);
    void Write(float value);
    void Write(bool value);
    void Write(std::span<const uint8_t> bytes);
    void Write(const uint8_t* buffer, size_t index, size_t count);

    int32_t ReadInt32();
    int64_t ReadInt64();
    uint32_t ReadUInt32();
    float ReadSingle();
    bool ReadBoolean();
    Bytes ReadBytes(int count);
    // Copies `out.size()` bytes into `out`; false (and failed) when fewer are left.
    bool ReadInto(std::span<uint8_t> out);

    template <typename E>
        requires std::is_enum_v<E>
    void WriteEnum(E value) {
        Write(static_cast<int32_t>(value));
    }
    template <typename E>
        requires std::is_enum_v<E>
    E ReadEnum() {
        return static_cast<E>(ReadInt32());
    }

    template <typename T>
    void WriteArray(const std::vector<T>& items) {
        Write(static_cast<int32_t>(items.size()));
        for (const T& item : items) StreamImage<T>::Write(*this, item);
    }

    template <typename T>
    std::vector<T> ReadArray() {
        int32_t count = ReadInt32();
        if (!CheckCount(count, StreamImage<T>::Size)) return {};
        std::vector<T> items;
        items.reserve(static_cast<size_t>(count));
        for (int32_t i = 0; i < count; ++i) items.push_back(StreamImage<T>::Read(*this));
        return items;
    }

    // An array that must hold exactly `expected` elements (fixed tables such as the ticket
    // counts); any other count is a damaged block.
    template <typename T>
    std::vector<T> ReadFixedArray(size_t expected) {
        auto items = ReadArray<T>();
        if (items.size() != expected) {
            Fail();
            items.assign(expected, T{});
        }
        return items;
    }

    // True when `count` elements of `imageSize` bytes can still be read; otherwise fails.
    bool CheckCount(int64_t count, size_t imageSize);

private:
    bool Take(void* out, size_t size);
    template <typename T>
    T ReadValue() {
        T v;
        Take(&v, sizeof v);
        return v;
    }
    void Put(const void* data, size_t size);

    Bytes _buffer;
    size_t _position = 0;
    bool _failed = false;
};

template <>
struct StreamImage<int32_t> {
    static constexpr size_t Size = 4;
    static void Write(DataStream& s, int32_t v) { s.Write(v); }
    static int32_t Read(DataStream& s) { return s.ReadInt32(); }
};

template <>
struct StreamImage<int64_t> {
    static constexpr size_t Size = 8;
    static void Write(DataStream& s, int64_t v) { s.Write(v); }
    static int64_t Read(DataStream& s) { return s.ReadInt64(); }
};

// Little-endian helpers for fixed layouts read straight from a buffer.
int32_t ReadLE32(const uint8_t* p);
void WriteLE32(uint8_t* p, int32_t value);

}  // namespace Morvane
