#pragma once
// The room's small-interior points and the walking routes to them. A locator is a placement point
// for a small piece of furniture (valid per theme grade); the pets jump up onto a free point
// along the pre-authored route whose end is nearest to it.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/camera/VirtualCamera.h"
#include "save/RoomDataAccessor.h"

namespace Morvane {

// A placement point. Its type and index are set by whoever collects the points: the room's
// own points (InRoom, by their number among the room's points) or the one inside a large
// interior (OnInterior, by the interior's slot).
class SmallInteriorLocator : public engine::Behaviour {
public:
    enum class LocationType : int { InRoom = 0, OnInterior = 1 };

    bool _inA = true;
    bool _inB = true;
    bool _inC = true;
    int _hasInteriorId = -1;
    engine::Ref<engine::VirtualCamera> _vcam;  // frames the point
    bool _camActive = false;

    bool IsValidGrade(int grade) const;
    int HasInteriorId() const { return _hasInteriorId; }
    void HasInteriorId(int id) { _hasInteriorId = id; }
    bool HasSmallInterior() const { return _hasInteriorId >= 0; }
    void ClearHasInterior() { _hasInteriorId = -1; }
    LocationType Type() const { return _type; }
    void Type(LocationType type) { _type = type; }
    int Index() const { return _index; }
    void Index(int index) { _index = index; }
    engine::VirtualCamera* VCam() const { return _vcam.get(); }
    // Switches the point's camera object on or off, now and on the point's first frame.
    void SetCameraActive(bool flag);

protected:
    void Start() override;

private:
    LocationType _type = LocationType::InRoom;
    int _index = 0;
};

// A placed small interior of the room: its saved placement and its object (none when gone).
struct SmallInteriorObjectParam {
    SmallInteriorParam p;
    engine::Ref<engine::GameObject> obj;
};

class SmallInteriorLocatorParent : public engine::Behaviour {
public:
    std::vector<engine::Ref<SmallInteriorLocator>> _locators;
    const std::vector<engine::Ref<SmallInteriorLocator>>& Locators() const { return _locators; }
    void Locators(std::vector<engine::Ref<SmallInteriorLocator>> locators) { _locators = std::move(locators); }
};

class SmallInteriorRoute : public engine::Behaviour {
public:
    enum class JumpType : int { Ground = 0, Low = 1, High = 2 };
    enum class JumpDirection : int { Straight = 0, Right = 1, Left = 2 };

    bool _isUsed = true;
    JumpType _jumpHeight = JumpType::Ground;
    JumpDirection _jumpDir = JumpDirection::Straight;
    float _adjustFrontRate = 0.0f;

    bool IsUsed() const { return _isUsed; }
    JumpType JumpHeight() const { return _jumpHeight; }
    JumpDirection JumpDir() const { return _jumpDir; }
    float AdjustFrontRate() const { return _adjustFrontRate; }
    int RouteCount() const;
    glm::vec3 GetRoutePoint(int step) const;
};

class SmallInteriorRouteGroup : public engine::Behaviour {
public:
    SmallInteriorRoute* GetInteriorRoute(const SmallInteriorLocator* locator) const;
};

}  // namespace Morvane
