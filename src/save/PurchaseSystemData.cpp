/*
 * Turns a text and a list of texts into length-prefixed bytes and back, and lets the accessor add
 * a text to the list once. Reading fills a separate record, which replaces the live one only after
 * the whole block has parsed.
 */
#include "save/PurchaseSystemData.h"

#include <algorithm>

namespace Morvane {
namespace {

void WriteText(DataStream& s, const std::string& text) {
    s.Write(static_cast<int32_t>(text.size()));
    s.Write(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::string ReadText(DataStream& s) {
    Bytes b = s.ReadBytes(s.ReadInt32());
    return std::string(b.begin(), b.end());
}

}  // namespace

// The text "ab" with an empty list gives 4 + 2 + 4 = 10 bytes.
Bytes PurchaseSystemData::GetBytes(int) const {
    DataStream s;
    WriteText(s, text);
    s.Write(static_cast<int32_t>(texts.size()));
    for (const auto& t : texts) WriteText(s, t);
    return s.ToArray();
}

bool PurchaseSystemData::SetBytes(int, std::span<const uint8_t> buf, int size, int offset) {
    if (!BlockInside(buf, size, offset)) return false;
    DataStream s;
    s.Assign(buf.subspan(static_cast<size_t>(offset), static_cast<size_t>(size)));
    PurchaseSystemData read;
    read.text = ReadText(s);
    int32_t count = s.ReadInt32();
    // Each text takes at least its 4-byte length.
    if (!s.CheckCount(count, 4)) return false;
    // Stops at the first failed read, so a bad length does not keep adding texts.
    for (int32_t i = 0; i < count && !s.Failed(); ++i) read.texts.push_back(ReadText(s));
    if (s.Failed()) return false;
    *this = std::move(read);
    return true;
}

bool PurchaseSystemDataAccessor::Contains(const std::string& value) const {
    return std::find(_data.texts.begin(), _data.texts.end(), value) != _data.texts.end();
}

// The match is byte for byte, so texts differing only in case are both kept.
bool PurchaseSystemDataAccessor::AddIfAbsent(const std::string& value) {
    if (Contains(value)) return false;
    _data.texts.push_back(value);
    return true;
}

}  // namespace Morvane
