#pragma once
// Field tables: every table row and record type lists its fields once, in stored order, with
// Fields(). Reading a JSON object fills the fields it names (missing members keep their
// defaults, unknown members are ignored); writing emits them in that same order, so a row
// round-trips its layout. Enumerations are stored as their integer values, 2D vectors as [x, y].
// Reading throws nlohmann::json exceptions on a wrongly typed member; the table loaders catch them.
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

namespace Morvane {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

template <class T>
struct FieldDef {
    std::string name;
    std::function<void(const Json&, T&)> read;
    std::function<void(const T&, OrderedJson&)> write;
};

template <class T>
using FieldList = std::vector<FieldDef<T>>;

template <class V>
concept Record = requires { V::Fields(); };

template <class V>
struct JsonCodec {
    static V Read(const Json& j) {
        if constexpr (std::is_enum_v<V>) {
            return static_cast<V>(j.get<std::underlying_type_t<V>>());
        } else if constexpr (std::is_same_v<V, float>) {
            return j.get<float>();
        } else if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, std::string>) {
            return j.get<V>();
        } else {
            static_assert(std::is_integral_v<V>, "unsupported field type");
            return j.get<V>();
        }
    }
    static OrderedJson Write(const V& v) {
        if constexpr (std::is_enum_v<V>) {
            return static_cast<std::underlying_type_t<V>>(v);
        } else {
            return v;
        }
    }
};

template <class T>
void ReadFields(const Json& j, T& out);
template <class T>
OrderedJson WriteFields(const T& row);

template <Record V>
struct JsonCodec<V> {
    static V Read(const Json& j) {
        V v{};
        ReadFields(j, v);
        return v;
    }
    static OrderedJson Write(const V& v) { return WriteFields(v); }
};

template <class V>
struct JsonCodec<std::vector<V>> {
    static std::vector<V> Read(const Json& j) {
        if (!j.is_array()) throw Json::type_error::create(302, "expected an array", &j);
        std::vector<V> out;
        out.reserve(j.size());
        for (const auto& e : j) out.push_back(JsonCodec<V>::Read(e));
        return out;
    }
    static OrderedJson Write(const std::vector<V>& v) {
        OrderedJson out = OrderedJson::array();
        for (const auto& e : v) out.push_back(JsonCodec<V>::Write(e));
        return out;
    }
};

template <>
struct JsonCodec<glm::vec2> {
    static glm::vec2 Read(const Json& j) {
        if (!j.is_array() || j.size() != 2) throw Json::type_error::create(302, "expected [x, y]", &j);
        return {j[0].get<float>(), j[1].get<float>()};
    }
    static OrderedJson Write(const glm::vec2& v) { return OrderedJson::array({v.x, v.y}); }
};

// One field of T stored under `name`; `member` may also be a member inherited from a base of T.
template <class T, class M>
FieldDef<T> FieldOf(std::string name, M member) {
    using V = std::remove_cvref_t<decltype(std::declval<T&>().*member)>;
    std::string key = name;
    return FieldDef<T>{
        std::move(name),
        [key, member](const Json& j, T& row) {
            auto it = j.find(key);
            if (it != j.end() && !it->is_null()) row.*member = JsonCodec<V>::Read(*it);
        },
        [key, member](const T& row, OrderedJson& j) { j[key] = JsonCodec<V>::Write(row.*member); }};
}

template <class T, class V>
FieldDef<T> Field(std::string name, V T::*member) {
    return FieldOf<T>(std::move(name), member);
}

template <class T>
void ReadFields(const Json& j, T& out) {
    if (!j.is_object()) throw Json::type_error::create(302, "expected an object", &j);
    for (const auto& f : T::Fields()) f.read(j, out);
}

template <class T>
OrderedJson WriteFields(const T& row) {
    OrderedJson j = OrderedJson::object();
    for (const auto& f : T::Fields()) f.write(row, j);
    return j;
}

}  // namespace Morvane
