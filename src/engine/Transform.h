#pragma once
// Transform: an object's local pose (position, rotation, scale) relative to its parent, and the
// hierarchy queries built on it. World values are computed through the parents on every read, so
// they are always current. Rotations are GLM quaternions; Euler angles are degrees, applied
// z, then x, then y, and read back in [0, 360). The one rule: the hierarchy itself (parent,
// children, sibling order) lives in the GameObject; Transform is the view game code uses on it.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>

#include "engine/Component.h"

namespace engine {

enum class Space { Self, World };

class Transform : public Component {
public:
    // ---- local pose
    const glm::vec3& localPosition() const { return _localPosition; }
    void localPosition(const glm::vec3& p) { _localPosition = p; }
    const glm::quat& localRotation() const { return _localRotation; }
    void localRotation(const glm::quat& q) { _localRotation = q; }
    const glm::vec3& localScale() const { return _localScale; }
    void localScale(const glm::vec3& s) { _localScale = s; }
    glm::vec3 localEulerAngles() const;
    void localEulerAngles(const glm::vec3& degrees);

    // ---- world pose
    glm::vec3 position() const;
    void position(const glm::vec3& p);
    glm::quat rotation() const;
    void rotation(const glm::quat& q);
    glm::vec3 eulerAngles() const;
    void eulerAngles(const glm::vec3& degrees);
    // World scale as the product of the scales up the hierarchy (exact without rotated skew).
    glm::vec3 lossyScale() const;
    glm::vec3 forward() const;
    glm::vec3 right() const;
    glm::vec3 up() const;
    void forward(const glm::vec3& direction);
    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);
    void SetLocalPositionAndRotation(const glm::vec3& p, const glm::quat& q);

    // ---- conversions
    glm::vec3 TransformPoint(const glm::vec3& p) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
    glm::vec3 TransformDirection(const glm::vec3& d) const;         // rotation only
    glm::vec3 InverseTransformDirection(const glm::vec3& d) const;
    glm::vec3 TransformVector(const glm::vec3& v) const;            // rotation and scale
    glm::vec3 InverseTransformVector(const glm::vec3& v) const;

    // ---- motion
    void Translate(const glm::vec3& delta, Space space = Space::Self);
    void Rotate(const glm::vec3& eulerDegrees, Space space = Space::Self);
    void Rotate(const glm::vec3& axis, float degrees, Space space = Space::Self);
    void RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
    void LookAt(const glm::vec3& worldPosition, const glm::vec3& worldUp = {0, 1, 0});
    void LookAt(const Transform& target, const glm::vec3& worldUp = {0, 1, 0});

    // ---- hierarchy
    Transform* parent() const;
    void parent(Transform* p) { SetParent(p, true); }
    // Re-parents (null: to the scene root). With worldPositionStays the world pose is kept,
    // otherwise the local values are. Refuses (logs, false) to parent under itself or a child.
    bool SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const;
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    bool IsChildOf(const Transform& other) const;  // true for itself as well
    // Direct path below this transform: "a/b/c" (inactive children included).
    Transform* Find(std::string_view path) const;
    // Depth-first search by name, starting with this transform itself (inactive included).
    Transform* FindDeep(std::string_view name) const;

private:
    friend class GameObject;
    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};
};

}  // namespace engine
