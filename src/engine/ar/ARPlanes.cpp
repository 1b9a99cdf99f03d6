/*
 * Keeps one shared list of planes and tells listeners when a plane is added or removed. Each
 * enabled plane manager listens and keeps a map from plane id to scene object, catching up on
 * existing planes when enabled. The raycast reads the same list directly, so it needs no manager.
 * Plane rotations come from one helper, so objects, hit poses and the bounds test agree on a
 * plane's axes.
 */
#include "engine/ar/ARPlanes.h"

#include <algorithm>
#include <cmath>

#include <glm/gtx/quaternion.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/assets/ObjectTree.h"
#include "engine/assets/DataAssets.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

struct PlaneState {
    std::vector<ARPlane> planes;
    std::map<int, ARPlanes::Listener> listeners;
    int nextPlane = 1, nextListener = 1;
};

PlaneState& S() {
    static PlaneState s;
    return s;
}

// The rotation whose up is `normal`.
glm::quat UpTo(const glm::vec3& normal) {
    // This is the shortest turn from world up, so a plane with normal (0,1,0) gets the identity
    // and its square lies along world x and z.
    return glm::rotation(glm::vec3(0.0f, 1.0f, 0.0f), glm::normalize(normal));
}

}  // namespace

int ARPlanes::Add(const glm::vec3& center, const glm::vec3& normal, float halfSize) {
    // A zero normal cannot be normalised and becomes straight up; others are stored at unit
    // length, which the raycast's distance formula relies on.
    ARPlane plane{S().nextPlane++, center, glm::length(normal) > 0.0f ? glm::normalize(normal) : glm::vec3(0, 1, 0),
                  halfSize};
    S().planes.push_back(plane);
    const auto listeners = S().listeners;  // a listener may add or remove listeners
    for (const auto& [id, l] : listeners)
        if (l.added) l.added(plane);
    return plane.trackableId;
}

bool ARPlanes::Remove(int trackableId) {
    auto& planes = S().planes;
    auto it = std::find_if(planes.begin(), planes.end(), [&](const ARPlane& p) { return p.trackableId == trackableId; });
    if (it == planes.end()) return false;
    // The plane is gone before listeners run, so one that calls All no longer sees it.
    planes.erase(it);
    const auto listeners = S().listeners;
    for (const auto& [id, l] : listeners)
        if (l.removed) l.removed(trackableId);
    return true;
}

// Goes through Remove so that listeners hear of each plane.
void ARPlanes::Clear() {
    while (!S().planes.empty()) Remove(S().planes.front().trackableId);
}

std::vector<ARPlane> ARPlanes::All() { return S().planes; }

int ARPlanes::AddListener(Listener listener) {
    const int id = S().nextListener++;
    S().listeners[id] = std::move(listener);
    return id;
}

void ARPlanes::RemoveListener(int id) { S().listeners.erase(id); }

// Drops everything without calling listeners, and ids start again from 1.
void ARPlanes::Reset() { S() = PlaneState{}; }

// ---- plane objects

void ARPlaneManager::OnEnable() {
    // The callbacks hold a Ref and test it, so a call from a listener copy taken before this
    // manager went away does nothing.
    Ref<ARPlaneManager> self(this);
    _listener = ARPlanes::AddListener({[self](const ARPlane& p) {
                                           if (self) self->Added(p);
                                       },
                                       [self](int id) {
                                           if (self) self->Removed(id);
                                       }});
    // Planes that already have an object from an earlier enable are skipped, so re-enabling makes
    // no duplicates.
    for (const ARPlane& p : ARPlanes::All())
        if (!_objects.count(p.trackableId)) Added(p);
}

void ARPlaneManager::OnDisable() {
    ARPlanes::RemoveListener(_listener);
    _listener = -1;
}

// Unregistering twice is harmless: ids start at 1, so erasing -1 finds nothing.
void ARPlaneManager::OnDestroy() { OnDisable(); }

void ARPlaneManager::Added(const ARPlane& plane) {
    GameObject* object = planePrefab ? Instantiate(planePrefab, gameObject()) : GameObject::Create("ARPlane");
    if (!object) return;
    if (!planePrefab) object->transform()->SetParent(transform(), false);
    object->name("ARPlane " + std::to_string(plane.trackableId));
    object->transform()->position(plane.center);
    object->transform()->rotation(UpTo(plane.normal));
    _objects[plane.trackableId] = object;
}

void ARPlaneManager::Removed(int trackableId) {
    auto it = _objects.find(trackableId);
    if (it == _objects.end()) return;
    // The object may already have been destroyed elsewhere; its map entry is still erased.
    if (it->second) Object::Destroy(it->second.get());
    _objects.erase(it);
}

// ---- hit test

bool ARRaycastManager::Raycast(const glm::vec2& screenPoint, std::vector<ARRaycastHit>& hits, int mask) const {
    hits.clear();
    const Camera* camera = arCamera ? arCamera.get() : GetComponent<Camera>();
    if (!camera) return false;
    // Distances count from the camera itself, not from its near plane.
    const Ray ray(camera->transform()->position(), camera->ScreenPointToRay(glm::vec3(screenPoint, 0.0f)).direction);
    // Unit length makes the distance below a length in scene units.
    const glm::vec3 direction = glm::normalize(ray.direction);
    for (const ARPlane& plane : ARPlanes::All()) {
        const float facing = glm::dot(direction, plane.normal);
        // A ray nearly parallel to the plane would divide by almost zero.
        if (std::abs(facing) < 1e-6f) continue;
        // A camera 2 above a floor, looking straight down, has facing -1 and offset -2 along the
        // normal, giving distance 2. The signs cancel, so planes are hit from either side; a
        // negative result lies behind the camera.
        const float distance = glm::dot(plane.center - ray.origin, plane.normal) / facing;
        if (distance < 0.0f) continue;
        const glm::vec3 point = ray.origin + direction * distance;
        // The offset from the centre in the plane's own axes.
        const glm::vec3 local = glm::inverse(UpTo(plane.normal)) * (point - plane.center);
        // The point is on the plane, so local y is about 0 and is not tested. With halfSize 1,
        // (0.5, 0, -1) is inside, edge included, and (1.2, 0, 0) is outside.
        const bool inside = std::abs(local.x) <= plane.halfSize && std::abs(local.z) <= plane.halfSize;
        const int type = inside ? (PlaneWithinPolygon | PlaneWithinBounds) : PlaneWithinInfinity;
        // An inside hit carries 1 and 2 but not 4, so a mask of only PlaneWithinInfinity drops it.
        // The stored type keeps just the requested bits: mask 1 gives 1, not 3.
        if ((type & mask) == 0) continue;
        hits.push_back({{point, UpTo(plane.normal)}, distance, plane.trackableId, type & mask});
    }
    // Hits at equal distance keep the order in which their planes were found.
    std::stable_sort(hits.begin(), hits.end(), [](const ARRaycastHit& a, const ARRaycastHit& b) { return a.distance < b.distance; });
    return !hits.empty();
}

void RegisterARTypes() {
    ComponentRegistry::Register<ARPlaneManager>("ARPlaneManager").Field("planePrefab", &ARPlaneManager::planePrefab);
    ComponentRegistry::Register<ARRaycastManager>("ARRaycastManager").Field("arCamera", &ARRaycastManager::arCamera);
}

}  // namespace engine
