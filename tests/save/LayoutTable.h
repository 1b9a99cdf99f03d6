#pragma once
// Layout tables for the save records. A table lists a record's fields in file order; each row
// holds the bytes the file format gives that field for one value, how to give a record that
// value and how to see that a record holds it. Every field of a table gets its own value, so a
// field written at another field's place, or read into another field, shows at its row.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/DataStream.h"

namespace layout {

using Morvane::Bytes;

inline Bytes LittleEndian(uint64_t v, size_t width) {
    Bytes b(width);
    for (size_t i = 0; i < width; ++i) b[i] = static_cast<uint8_t>(v >> (8 * i));
    return b;
}
inline Bytes I32(int32_t v) { return LittleEndian(static_cast<uint32_t>(v), 4); }
inline Bytes I64(int64_t v) { return LittleEndian(static_cast<uint64_t>(v), 8); }
inline Bytes F32(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    return LittleEndian(bits, 4);
}
inline Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}
// An int array as the stream writes it: its count, then the entries.
inline Bytes Counted32(const std::vector<int32_t>& v) {
    Bytes out = I32(static_cast<int32_t>(v.size()));
    for (int32_t e : v) out = Join({out, I32(e)});
    return out;
}

// The image of one scalar: bool 1 byte, enums as int32, the rest by their width.
template <class T>
Bytes ImageOf(const T& v) {
    if constexpr (std::is_same_v<T, bool>) return Bytes{static_cast<uint8_t>(v ? 1 : 0)};
    else if constexpr (std::is_enum_v<T>) return I32(static_cast<int32_t>(v));
    else if constexpr (std::is_same_v<T, float>) return F32(v);
    else {
        static_assert(std::is_integral_v<T>);
        return LittleEndian(static_cast<uint64_t>(static_cast<int64_t>(v)), sizeof(T));
    }
}

template <class R>
struct Field {
    std::string name;
    int offset;  // as the format gives it; -1 where the format gives only the order
    Bytes image;
    std::function<void(R&)> set;
    std::function<bool(const R&)> holds;
};

template <class R>
using Table = std::vector<Field<R>>;

// A field reached by `get` (a generic lambda returning a reference), given `value`.
template <class R, class Get, class V>
Field<R> Make(std::string name, int offset, Get get, V value, Bytes image) {
    using T = std::remove_cvref_t<decltype(get(std::declval<R&>()))>;
    T v = static_cast<T>(value);
    return {std::move(name), offset, std::move(image), [get, v](R& r) { get(r) = v; },
            [get, v](const R& r) { return get(r) == v; }};
}
template <class R, class Get, class V>
Field<R> Make(std::string name, int offset, Get get, V value) {
    using T = std::remove_cvref_t<decltype(get(std::declval<R&>()))>;
    return Make<R>(std::move(name), offset, get, value, ImageOf(static_cast<T>(value)));
}

template <class R>
Bytes Image(const Table<R>& table) {
    Bytes out;
    for (const auto& f : table) out.insert(out.end(), f.image.begin(), f.image.end());
    return out;
}

template <class R>
void Apply(const Table<R>& table, R& r) {
    for (const auto& f : table) f.set(r);
}

template <class R>
bool HoldsAll(const Table<R>& table, const R& r) {
    for (const auto& f : table)
        if (!f.holds(r)) return false;
    return true;
}

// A field that is a record of its own, laid out by its own table.
template <class R, class Get, class S>
Field<R> Nest(std::string name, Get get, const Table<S>& inner) {
    return {std::move(name), -1, Image(inner), [get, inner](R& r) { Apply(inner, get(r)); },
            [get, inner](const R& r) { return HoldsAll(inner, get(r)); }};
}

// A list field: an int32 count, then each element laid out by its own table. `make` turns a
// record built from a table into a list element, `data` reaches the record of an element.
template <class R, class S, class Get, class MakeElement, class Data>
Field<R> NestList(std::string name, Get get, std::vector<Table<S>> tables, MakeElement make, Data data) {
    Bytes image = I32(static_cast<int32_t>(tables.size()));
    for (const auto& t : tables) image = Join({image, Image(t)});
    return {std::move(name), -1, std::move(image),
            [get, tables, make](R& r) {
                get(r).clear();
                for (const auto& t : tables) {
                    S element;
                    Apply(t, element);
                    get(r).push_back(make(element));
                }
            },
            [get, tables, data](const R& r) {
                if (get(r).size() != tables.size()) return false;
                for (size_t i = 0; i < tables.size(); ++i)
                    if (!HoldsAll(tables[i], data(get(r)[i]))) return false;
                return true;
            }};
}

// Checks `written` (starting at `start`) field by field against the table, and that `back`,
// the record read from those bytes, holds every field's value.
template <class R>
void ExpectLayout(const Table<R>& table, const Bytes& written, const R& back, size_t start = 0) {
    size_t at = start;
    for (const auto& f : table) {
        if (f.offset >= 0) {
            EXPECT_EQ(at - start, static_cast<size_t>(f.offset)) << f.name << ": table sizes disagree";
        }
        ASSERT_LE(at + f.image.size(), written.size()) << f.name;
        EXPECT_TRUE(std::equal(f.image.begin(), f.image.end(), written.begin() + static_cast<long>(at)))
            << f.name << " is not written at offset " << at - start;
        EXPECT_TRUE(f.holds(back)) << f.name << " is not read back";
        at += f.image.size();
    }
    EXPECT_EQ(at, written.size()) << "bytes after the last field";
}

// Draws distinct values, one after another.
class Distinct {
public:
    explicit Distinct(int32_t first) : _next(first) {}
    int32_t Int() { return _next++; }
    float Float() { return static_cast<float>(_next++) + 0.25f; }
    int64_t Long() { return (int64_t{_next++} << 33) + 5; }

private:
    int32_t _next;
};

}  // namespace layout

// A table row for member path `path` of the table's record type R (in scope as `R`).
#define LAYOUT_FIELD(offset, path, ...) \
    layout::Make<R>(#path, offset, [](auto& r) -> auto& { return r.path; }, __VA_ARGS__)
