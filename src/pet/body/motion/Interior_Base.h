#pragma once
// Interior_Base: a piece of furniture a pet can use, one pet at a time. The pet's mind collects
// the pieces usable by its animal kind and hands the pet to one through the move manager, which
// calls StartAnimalMove: a piece marks itself taken and installs its own pet move. The steps of a
// piece (approach, mount and exit points) come from its template.
// The kinds live in the furniture subsystem; the run-time windows and furniture points are made
// by the maker that subsystem registers here, so the mind can ask for them without seeing it.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "content/AnimalEnums.h"
#include "content/master/RoomParams.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "save/AnimalDataAccessor.h"

namespace Morvane {

class AnimalMoveManager;
class SmallInteriorLocatorParent;
class SmallInteriorRouteGroup;

class Interior_Base : public engine::Behaviour {
public:
    enum class InteriotType : int {
        CAGE = 0, CARDBOARD = 1, CATSCRATCHER = 2, CATTOWER = 3, HURDLE = 4, JACKINTHEBOX = 5, BED = 6,
        CUSHION = 7, SLIDER = 8, PLANT = 9, TREADMILL = 10, WINDOW = 11, FURNITURE = 12, NUM = 13
    };

    struct LocationSetting {
        engine::Ref<engine::Transform> Location;  // empty: the furniture's own position
        glm::vec3 UpOffset{0.0f};
        glm::vec3 DownOffset{0.0f};
    };

    std::vector<LocationSetting> StepSettings;

    virtual InteriotType MyType() const { return InteriotType::NUM; }
    virtual void ForceStop() {}
    virtual bool IsUsable(Animal animalType) const;
    virtual void StartAnimalMove(AnimalMoveManager* animalMove, std::function<void(Interior_Base*)> startNotify);
    virtual void SetAnimalAccessor(AnimalDataAccessorPtr accessor) { (void)accessor; }
    virtual void SetAutomatic(std::function<void()> autoNotify) { (void)autoNotify; }
    // Whether the piece is in use by that pet's behaviour (the base installs none: never).
    virtual bool IsUsedBy(const engine::GameObject* pet) const {
        (void)pet;
        return false;
    }
    virtual glm::vec3 GetStepPosition(int step, float scale) const;
    virtual glm::vec3 GetStepUpPosition(int step, float scale) const;
    virtual glm::vec3 GetStepDownPosition(int step, float scale) const;
    virtual bool IsTopStep(int step) const { return step >= GetMaxStep(); }
    virtual int GetMaxStep() const { return static_cast<int>(StepSettings.size()); }

    void Monopolized(bool set) { _isMonopolize = set; }
    bool IsMonopolized() const { return _isMonopolize; }

    // Makes the run-time interiors (through the furniture subsystem's maker; nothing without one).
    static void CreateNoLayoutInterior(SmallInteriorLocatorParent* smallInterior, SmallInteriorRouteGroup* routeGroup);
    template <class T>
    static T* GetNoLayoutInterior() {
        CreateNoLayoutInterior(nullptr, nullptr);
        if (!_noLayoutInteriors) return nullptr;
        std::vector<T*> found = _noLayoutInteriors->GetComponents<T>();
        if (found.empty()) return nullptr;
        return found[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(found.size())))];
    }

    using NoLayoutMaker = std::function<void(SmallInteriorLocatorParent*, SmallInteriorRouteGroup*)>;
    static void SetNoLayoutMaker(NoLayoutMaker maker) { _noLayoutMaker = std::move(maker); }

    // The active room's theme row, or null.
    static std::optional<RoomThemeParam> ActiveTheme();

    // Test reset of the class-wide state.
    static void Reset() {
        _noLayoutInteriors = nullptr;
        _furnitureRoomID = -1;
    }

    static inline engine::Ref<engine::GameObject> _noLayoutInteriors;
    static inline int _furnitureRoomID = -1;

protected:
    int ClampStep(int step) const;
    glm::vec3 Rotate(const glm::vec3& v) const;
    // The base step position of a clamped step, never through an override.
    glm::vec3 BaseStepPosition(int step) const;

    bool _isMonopolize = false;

private:
    static inline NoLayoutMaker _noLayoutMaker;
};

}  // namespace Morvane
