#pragma once
// The AR facility: the floor planes the device has found in the camera image, the objects that
// stand for them in the scene, and the screen-point hit test against them.
//
// Headless, planes are fed from outside (a test, or the action script's "ar-plane" command):
// each is a square of a given half size around a centre with a normal, in AR world space (the
// scene's space). ARPlaneManager, in the AR scene, makes one object from its plane template for
// every plane (when it is enabled, for those already found) and destroys it when the plane is
// removed. ARRaycastManager casts the ray of a screen point through its camera against every
// plane: a hit inside the square is "within polygon" (and "within bounds"), one on the plane's
// extension "within infinity"; hits come nearest first.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace engine {

class TemplateAsset;
class Camera;

struct ARPlane {
    int trackableId = 0;
    glm::vec3 center{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float halfSize = 1.0f;
};

// Hit kinds, as a mask.
enum ARTrackableType : int {
    PlaneWithinPolygon = 1,
    PlaneWithinBounds = 2,
    PlaneWithinInfinity = 4,
    PlaneEstimated = 8,
    Planes = 15,
};

struct ARPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // its up is the plane's normal
    glm::vec3 up() const { return rotation * glm::vec3(0.0f, 1.0f, 0.0f); }
};

struct ARRaycastHit {
    ARPose pose;
    float distance = 0.0f;
    int trackableId = 0;
    int hitType = 0;
};

class ARPlanes {
public:
    // A new plane; its id.
    static int Add(const glm::vec3& center, const glm::vec3& normal, float halfSize = 1.0f);
    // False when no plane has that id.
    static bool Remove(int trackableId);
    static void Clear();
    static std::vector<ARPlane> All();  // in the order they were found

    struct Listener {
        std::function<void(const ARPlane&)> added;
        std::function<void(int trackableId)> removed;
    };
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
    static void Reset();  // no planes, no listeners
};

class ARPlaneManager : public Behaviour {
public:
    std::shared_ptr<TemplateAsset> planePrefab;
    // The objects of the planes known now, by plane id.
    const std::map<int, Ref<GameObject>>& trackables() const { return _objects; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Added(const ARPlane& plane);
    void Removed(int trackableId);

    int _listener = -1;
    std::map<int, Ref<GameObject>> _objects;
};

class ARRaycastManager : public Behaviour {
public:
    Ref<Camera> arCamera;  // the camera whose screen the points are on; the object's own when unset
    // Fills `hits` (cleared first) with the hits of the screen point's ray of the kinds in
    // `mask`, nearest first; true when there is at least one.
    bool Raycast(const glm::vec2& screenPoint, std::vector<ARRaycastHit>& hits, int mask) const;
};

void RegisterARTypes();

}  // namespace engine
