#pragma once
// JSON forms of the GLM types used in data: vectors as [x, y, z] arrays or {"x":..,"y":..}
// objects, quaternions as [x, y, z, w] or {"x","y","z","w"} (w defaults to 1).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

namespace nlohmann {

template <glm::length_t N>
struct adl_serializer<glm::vec<N, float, glm::defaultp>> {
    using V = glm::vec<N, float, glm::defaultp>;
    static void to_json(json& j, const V& v) {
        j = json::array();
        for (glm::length_t i = 0; i < N; ++i) j.push_back(v[i]);
    }
    static void from_json(const json& j, V& v) {
        static const char* keys[] = {"x", "y", "z", "w"};
        if (j.is_array()) {
            if (j.size() != static_cast<size_t>(N)) throw json::type_error::create(302, "vector needs " + std::to_string(N) + " numbers", &j);
            for (glm::length_t i = 0; i < N; ++i) v[i] = j.at(i).get<float>();
        } else if (j.is_object()) {
            for (glm::length_t i = 0; i < N; ++i) v[i] = j.value(keys[i], 0.0f);
        } else {
            throw json::type_error::create(302, "vector must be an array or an object", &j);
        }
    }
};

template <>
struct adl_serializer<glm::quat> {
    static void to_json(json& j, const glm::quat& q) { j = json::array({q.x, q.y, q.z, q.w}); }
    static void from_json(const json& j, glm::quat& q) {
        if (j.is_object()) {
            q = glm::quat(j.value("w", 1.0f), j.value("x", 0.0f), j.value("y", 0.0f), j.value("z", 0.0f));
            return;
        }
        glm::vec4 v = j.get<glm::vec4>();
        q = glm::quat(v.w, v.x, v.y, v.z);
    }
};

}  // namespace nlohmann
