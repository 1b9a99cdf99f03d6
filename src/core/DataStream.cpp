/*
 * Keeps a byte buffer with one cursor that writing and reading share. Numbers are written through
 * Put, which copies their raw bytes at the cursor, and read through Take, which checks the bytes
 * left and latches the failed flag. Writing leaves the cursor behind the data, so ResetPosition
 * has to run before the same stream is read back.
 */
#include "core/DataStream.h"

#include <bit>

namespace Morvane {

static_assert(std::endian::native == std::endian::little, "save formats assume a little-endian host");

void DataStream::Clear() {
    _buffer.clear();
    _position = 0;
    _failed = false;
}

// Keeps the failed flag: a failed stream still reads as zeros after a rewind, until Clear or
// Assign.
void DataStream::ResetPosition() { _position = 0; }

void DataStream::Assign(std::span<const uint8_t> bytes) {
    _buffer.assign(bytes.begin(), bytes.end());
    _position = 0;
    _failed = false;
}

void DataStream::Put(const void* data, size_t size) {
    if (size == 0) return;
    // Writing after a rewind overwrites in place and grows only by the excess: with 10 bytes and
    // the cursor at 8, a 4-byte write makes the length 12.
    if (_position + size > _buffer.size()) _buffer.resize(_position + size);
    std::memcpy(_buffer.data() + _position, data, size);
    _position += size;
}

bool DataStream::Take(void* out, size_t size) {
    if (size == 0) return !_failed;
    if (_failed || size > Remaining()) {
        // The cursor stays put and the whole output is zeroed: asking for 4 bytes with 3 left
        // yields 0, not a partial number.
        _failed = true;
        std::memset(out, 0, size);
        return false;
    }
    std::memcpy(out, _buffer.data() + _position, size);
    _position += size;
    return true;
}

void DataStream::Write(int32_t value) { Put(&value, sizeof value); }
void DataStream::Write(int64_t value) { Put(&value, sizeof value); }
void DataStream::Write(uint32_t value) { Put(&value, sizeof value); }
void DataStream::Write(float value) { Put(&value, sizeof value); }
void DataStream::Write(bool value) {
    uint8_t b = value ? 1 : 0;
    Put(&b, 1);
}
void DataStream::Write(std::span<const uint8_t> bytes) { Put(bytes.data(), bytes.size()); }
void DataStream::Write(const uint8_t* buffer, size_t index, size_t count) { Put(buffer + index, count); }

int32_t DataStream::ReadInt32() { return ReadValue<int32_t>(); }
int64_t DataStream::ReadInt64() { return ReadValue<int64_t>(); }
uint32_t DataStream::ReadUInt32() { return ReadValue<uint32_t>(); }
float DataStream::ReadSingle() { return ReadValue<float>(); }

bool DataStream::ReadBoolean() {
    uint8_t b;
    Take(&b, 1);
    return b != 0;
}

Bytes DataStream::ReadBytes(int count) {
    // Has to precede the cast below, which would turn a negative count into a huge length.
    if (!CheckCount(count, 1)) return {};
    Bytes out(static_cast<size_t>(count));
    Take(out.data(), out.size());
    return out;
}

bool DataStream::ReadInto(std::span<uint8_t> out) { return Take(out.data(), out.size()); }

bool DataStream::CheckCount(int64_t count, size_t imageSize) {
    if (_failed || count < 0 || static_cast<uint64_t>(count) * imageSize > Remaining()) {
        _failed = true;
        return false;
    }
    return true;
}

int32_t ReadLE32(const uint8_t* p) {
    // Copying instead of casting the pointer lets p sit at an unaligned offset.
    int32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

void WriteLE32(uint8_t* p, int32_t value) { std::memcpy(p, &value, 4); }

}  // namespace Morvane
