#include "engine/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MathUtil.h"
#include "engine/detail/World.h"

namespace engine {

glm::vec3 Transform::localEulerAngles() const { return EulerAngles(_localRotation); }
void Transform::localEulerAngles(const glm::vec3& degrees) { _localRotation = Euler(degrees); }

Transform* Transform::parent() const {
    GameObject* p = gameObject()->parent();
    return p ? p->transform() : nullptr;
}

glm::mat4 Transform::localToWorldMatrix() const {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
                      glm::scale(glm::mat4(1.0f), _localScale);
    Transform* p = parent();
    return p ? p->localToWorldMatrix() * local : local;
}

glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 Transform::position() const {
    Transform* p = parent();
    return p ? p->TransformPoint(_localPosition) : _localPosition;
}

void Transform::position(const glm::vec3& world) {
    Transform* p = parent();
    _localPosition = p ? p->InverseTransformPoint(world) : world;
}

glm::quat Transform::rotation() const {
    Transform* p = parent();
    return p ? p->rotation() * _localRotation : _localRotation;
}

void Transform::rotation(const glm::quat& world) {
    Transform* p = parent();
    _localRotation = p ? glm::normalize(glm::inverse(p->rotation()) * world) : world;
}

glm::vec3 Transform::eulerAngles() const { return EulerAngles(rotation()); }
void Transform::eulerAngles(const glm::vec3& degrees) { rotation(Euler(degrees)); }

glm::vec3 Transform::lossyScale() const {
    Transform* p = parent();
    return p ? p->lossyScale() * _localScale : _localScale;
}

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }
void Transform::forward(const glm::vec3& direction) { rotation(LookRotation(direction, {0, 1, 0})); }

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    position(p);
    rotation(q);
}

void Transform::SetLocalPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    _localPosition = p;
    _localRotation = q;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& d) const { return rotation() * d; }
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const { return glm::inverse(rotation()) * d; }

glm::vec3 Transform::TransformVector(const glm::vec3& v) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(v, 0.0f));
}

glm::vec3 Transform::InverseTransformVector(const glm::vec3& v) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(v, 0.0f));
}

void Transform::Translate(const glm::vec3& delta, Space space) {
    position(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space space) {
    glm::quat q = Euler(eulerDegrees);
    if (space == Space::Self) _localRotation = glm::normalize(_localRotation * q);
    else rotation(glm::normalize(q * rotation()));
}

void Transform::Rotate(const glm::vec3& axis, float degrees, Space space) {
    glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    if (space == Space::Self) _localRotation = glm::normalize(_localRotation * q);
    else rotation(glm::normalize(q * rotation()));
}

void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
    glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    position(point + q * (position() - point));
    rotation(glm::normalize(q * rotation()));
}

void Transform::LookAt(const glm::vec3& worldPosition, const glm::vec3& worldUp) {
    glm::vec3 dir = worldPosition - position();
    if (glm::length(dir) < 1e-6f) return;
    rotation(LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform& target, const glm::vec3& worldUp) { LookAt(target.position(), worldUp); }

bool Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* self = gameObject();
    GameObject* target = newParent ? newParent->gameObject() : nullptr;
    if (target == self->parent()) return true;
    FN_FAIL_COND_V(target && newParent->IsChildOf(*this), false,
                   "SetParent: '" + target->name() + "' is '" + self->name() + "' itself or one of its children");
    glm::vec3 worldPos = position();
    glm::quat worldRot = rotation();
    glm::vec3 worldScale = lossyScale();
    SceneData* scene = World::SceneOf(self);
    auto owned = self->DetachFromSiblings();
    if (target) {
        self->_parent = target;
        self->_scene = nullptr;
        target->_children.push_back(std::move(owned));
    } else {
        self->_parent = nullptr;
        self->_scene = scene;
        scene->roots.push_back(std::move(owned));
    }
    if (worldPositionStays) {
        position(worldPos);
        rotation(worldRot);
        glm::vec3 parentScale = newParent ? newParent->lossyScale() : glm::vec3(1.0f);
        for (int i = 0; i < 3; ++i) _localScale[i] = parentScale[i] != 0 ? worldScale[i] / parentScale[i] : 0.0f;
    }
    self->RefreshActivation();
    return true;
}

Transform* Transform::root() const { return gameObject()->root()->transform(); }
int Transform::childCount() const { return gameObject()->childCount(); }

Transform* Transform::GetChild(int index) const {
    GameObject* c = gameObject()->GetChild(index);
    return c ? c->transform() : nullptr;
}

int Transform::GetSiblingIndex() const { return gameObject()->IndexInSiblings(); }

void Transform::SetSiblingIndex(int index) {
    auto& list = gameObject()->Siblings();
    int from = GetSiblingIndex();
    int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == to) return;
    auto owned = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(owned));
}

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }
void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(gameObject()->Siblings().size()) - 1); }

bool Transform::IsChildOf(const Transform& other) const {
    for (const GameObject* o = gameObject(); o; o = o->parent())
        if (o == other.gameObject()) return true;
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const GameObject* at = gameObject();
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const GameObject* next = nullptr;
        for (const auto& c : at->_children)
            if (c->name() == part) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return at->transform();
}

Transform* Transform::FindDeep(std::string_view name) const {
    if (gameObject()->name() == name) return const_cast<Transform*>(this);
    for (const auto& c : gameObject()->_children)
        if (Transform* t = c->transform()->FindDeep(name)) return t;
    return nullptr;
}

}  // namespace engine
