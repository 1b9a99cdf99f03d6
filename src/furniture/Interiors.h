/*
 * Lets a pet take a piece of furniture and lets the move that then drives the pet ask the piece
 * about itself. A caller checks IsUsable and calls StartAnimalMove; HandOver marks the piece taken
 * at once, but the move exists only when the manager has created it, which startNotify reports.
 * Calls that pass something on to the move belong after that report, since they do nothing without
 * a move. Step points, usability and the top step are virtual, so a kind overrides just those in
 * which it departs from Interior_Base. NoLayoutInteriors adds the pieces that no layout places.
 */
#pragma once
// The furniture kinds. Each piece installs its own pet move when a pet is handed to it; the kinds
// differ in who may use them, in their step points and in what the piece itself animates.
#include <functional>
#include <map>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "furniture/AnimalInteriorMove.h"
#include "furniture/SmallInterior.h"
#include "pet/body/motion/AnimalMoveManager.h"
#include "pet/body/motion/Interior_Base.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace Morvane {

// What every kind shares: the pet move it installed and the hand-over to that move.
class Interior_Kind : public Interior_Base {
public:
    // Null from the start of a hand-over until the manager has created the move.
    AnimalInteriorMoveBase* MyAnimalMove() const { return _myAnimalMove.get(); }
    // Without a move the accessor is dropped, not kept for later, so it has to be set after
    // startNotify.
    void SetAnimalAccessor(AnimalDataAccessorPtr accessor) override {
        if (_myAnimalMove) _myAnimalMove->SetAnimalAccessor(std::move(accessor));
    }
    // Like the accessor, autoNotify is lost when there is no move yet, and is then not called.
    void SetAutomatic(std::function<void()> autoNotify) override {
        if (_myAnimalMove) _myAnimalMove->SetAutomatic(std::move(autoNotify));
    }
    // The flag alone does not tell whose piece it is, so the object carrying the move is compared
    // with the pet. Between the hand-over and the move's creation the answer is false for every
    // pet, although the piece is taken.
    bool IsUsedBy(const engine::GameObject* pet) const override {
        return _isMonopolize && _myAnimalMove && _myAnimalMove->gameObject() == pet;
    }

    engine::Ref<AnimalInteriorMoveBase> _myAnimalMove;

protected:
    // Marks the piece taken and swaps in Move; a change replaced before it starts frees the piece.
    template <class Move, class Self>
    void HandOver(Self* self, AnimalMoveManager* animalMove, std::function<void(Interior_Base*)> startNotify) {
        // Forgets the previous pet's move first, so that IsUsedBy cannot name that pet while the
        // new move is pending.
        _myAnimalMove = nullptr;
        // Set before the manager is asked, because the move may come later and IsUsable has to
        // turn other pets away in the meantime.
        _isMonopolize = true;
        if (!animalMove) return;
        // The callbacks hold a Ref and not the bare pointer, since the piece may be destroyed
        // before the manager gets to them; each checks it first.
        engine::Ref<Self> piece(self);
        animalMove->ChangeAnimalMove<Move>(
            [piece, startNotify](Move* move) {
                if (!piece) return;
                piece->_myAnimalMove = move;
                // Both links, piece to move and move to piece, are in place before startNotify, so
                // the caller can use either from inside it.
                move->SetInterior(piece.get());
                if (startNotify) startNotify(piece.get());
            },
            [piece] {
                // The move was never created here, so nothing else would clear the mark set above
                // and the piece would stay closed to other pets.
                if (piece) piece->Monopolized(false);
            });
    }
};

class Interior_Cage : public Interior_Kind {
public:
    InteriotType MyType() const override { return InteriotType::CAGE; }
    // Turns down every pet, so a caller that asks first does not use a cage. StartAnimalMove does
    // not ask and still hands the pet over.
    bool IsUsable(Animal) const override { return false; }
    void StartAnimalMove(AnimalMoveManager* animalMove, std::function<void(Interior_Base*)> startNotify) override;
};

// The pieces only cats use.
class Interior_CatOnly : public Interior_Kind {
public:
    // The window has the same two conditions but adds one on the room, so it overrides IsUsable
    // itself and does not derive from this class.
    bool IsUsable(Animal animalType) const override { return animalType == Animal::Cat && !_isMonopolize; }
};

class Interior_Cardboard : public Interior_CatOnly {
public:
    InteriotType MyType() const override { return InteriotType::CARDBOARD; }
    void StartAnimalMove(AnimalMoveManager* animalMove, std::function<void(Interior_Base*)> startNotify) override;
};

class Interior_CatScratcher : public Interior_CatOnly {
public:
    InteriotType MyType() const override { return InteriotType::CATSCRATCHER; }
    void StartAnimalMove(AnimalMoveManager* animalMove, std::function<void(Interior_Base*)> startNotify) override;
};

class Interior_CatTower : public Interior_CatOnly {
public:
    InteriotType MyType() const override { return InteriotType::CATTOWER; }
    void StartAnimalMove(AnimalMoveManager* animalMove, std::function<void(Interior_Base*)> startNotify) override;
};

class Interior_Hurdle : public Interior_Kind {
public:
    // Pets strictly below this scale use the shifted steps.
    static constexpr float SMALL_SCALE = 0.8f;
    // Step 4 shifts to 7, so a hurdle meant for small pets too needs StepSettings up to index 7,
    // eight entries in all.
    static constexpr int SMALL_STEP_SHIFT = 3;

    InteriotType MyType() const override { return InteriotType::HURDLE; }
    void StartAnimalMove(AnimalMoveManager* animalMove, std::function<void(Interior_Base*)> startNotify) override;
    glm::vec3 GetStepPosition(int step, float scale) const override;
    glm::vec3 GetStepUpPosition(int step, float scale) const override;
};

class Interior_JackintheBox : public Interior_Kind {
public:
    // Seconds from Open to the Close trigger. It is fixed in code, whereas OpenTime can be set in
    // the data.
    static constexpr float AUTO_CLOSE_TIME = 5.0f;

    // The lower bound is x and the upper is y; GetOpenTime draws between them.
    glm::vec2 OpenTime{10.0f, 15.0f};

    InteriotType MyType() const override { return InteriotType::JACKINTHEBOX; }
    void StartAnimalMove(AnimalMoveManager* animalMove, std::function<void(Interior_Base*)> startNotify) override;

    float GetOpenTime() const;
    void StartOpen();
    void Open(std::function<void()> closeNotify);
    // Tells whether the countdown begun by Open is running; StartOpen only plays a sound and does
    // not affect it.
    bool IsAutoClosing() const { return _autoCloseCoroutine.IsRunning(); }

protected:
    void Start() override;
    void OnEnable() override;

private:
    engine::Routine AutoClose(std::function<void()> closeNotify);

    // Looked up in Start and null if the object has no such component; the methods test both, so a
    // box without sound or animation still runs its countdown.
    engine::Ref<engine::Animator> _myAnimator;
    engine::Ref<engine::AudioSource> _audioSource;
    // Kept so that Open can stop an earlier countdown and OnEnable can go on with a parked one.
    engine::RoutineHandle _autoCloseCoroutine;
};

class Interior_MountBed : public Interior_Kind {
public:
    InteriotType MyType() const override { return InteriotType::BED; }
    void StartAnimalMove(AnimalMoveManager* animalMove, std::function<void(Interior_Base*)> startNotify) override;
    // Picks a side at random on each call, so a caller that needs the same side twice has to keep
    // the result.
    glm::vec3 GetBedHorizontal() const;
};

class Interior_MountCushion : public Interior_Kind {
public:
    InteriotType MyType() const override { return InteriotType::CUSHION; }
    void StartAnimalMove(AnimalMoveManager* animalMove, std::function<void(Interior_Base*)> startNotify) override;
};

class Interior_Slider : public Interior_Kind {
public:
    // For pets of about animalScale, multiplies the forward part of the step's UpOffset by
    // rangeScale.
    struct SliderScale {
        int step = 0;
        float animalScale = 1.0f;
        float rangeScale = 1.0f;
    };
    std::vector<SliderScale> SliderScales;

    InteriotType MyType() const override { return InteriotType::SLIDER; }
    void StartAnimalMove(AnimalMoveManager* animalMove, std::function<void(Interior_Base*)> startNotify) override;
    glm::vec3 GetStepUpPosition(int step, float scale) const override;

protected:
    void Start() override;

private:
    // Filled from SliderScales in Start, so later changes to that list have no effect on the step
    // points.
    std::map<int, std::vector<SliderScale>> _scaleDictionary;
};

class Interior_SmellPlant : public Interior_Kind {
public:
    InteriotType MyType() const override { return InteriotType::PLANT; }
    void StartAnimalMove(AnimalMoveManager* animalMove, std::function<void(Interior_Base*)> startNotify) override;
};

// The treadmill: its roller animation and its hum follow the belt speed the pet sets.
class Interior_Treadmill : public Interior_Kind {
public:
    // These five are registered as fields, so the values here hold only where the data sets none.
    float MaxSpeed = 1.5f;
    float PitchStep = 0.5f;
    float RollerStep = 1.0f;
    float PitchMin = 0.5f;
    bool FadeType = false;

    InteriotType MyType() const override { return InteriotType::TREADMILL; }
    void StartAnimalMove(AnimalMoveManager* animalMove, std::function<void(Interior_Base*)> startNotify) override;
    // Sets the target only, exactly as StopControl does; _rollerSpeed is not touched here.
    void ForceStop() override { _targetSpeed = 0.0f; }
    // Takes the speed as given, without limiting it to MaxSpeed.
    void StartControl(float spd) { _targetSpeed = spd; }
    void StopControl() { _targetSpeed = 0.0f; }
    float TargetSpeed() const { return _targetSpeed; }
    float RollerSpeed() const { return _rollerSpeed; }

protected:
    void Start() override;
    void OnEnable() override;

private:
    engine::Routine OnRollerControl();
    engine::Routine OnSoundControl();
    engine::Routine OnVolumeControl();
    engine::Routine OnPitchControl();

    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<engine::Animator> _rollerAnimator;
    float _targetSpeed = 0.0f;
    float _rollerSpeed = 0.0f;
    std::vector<engine::RoutineHandle> _stationedList;
};

class Interior_Window : public Interior_Kind {
public:
    // The roomId in which IsUsable refuses the windows; Create still makes them there.
    static constexpr int NO_WINDOW_ROOM = 4;

    InteriotType MyType() const override { return InteriotType::WINDOW; }
    void StartAnimalMove(AnimalMoveManager* animalMove, std::function<void(Interior_Base*)> startNotify) override;
    bool IsUsable(Animal animalType) const override;
    bool IsRight() const { return _isRight; }
    void SetRight(bool right) { _isRight = right; }

private:
    // Both windows sit on the same object, so this flag is what tells them apart. Create sets it
    // as soon as it has added the component.
    bool _isRight = false;
};

class Interior_Furniture : public Interior_Kind {
public:
    InteriotType MyType() const override { return InteriotType::FURNITURE; }
    void StartAnimalMove(AnimalMoveManager* animalMove, std::function<void(Interior_Base*)> startNotify) override;
    bool IsUsable(Animal animalType) const override;
    SmallInteriorRoute* Route() const { return _route.get(); }
    // Null is allowed: the point then reports itself unusable, and the step methods use their
    // values for a point without a route.
    void LinkRoute(SmallInteriorRoute* route) { _route = route; }

    glm::vec3 GetStepPosition(int step, float scale) const override;
    glm::vec3 GetStepUpPosition(int step, float scale) const override;
    glm::vec3 GetStepDownPosition(int step, float scale) const override;
    bool IsTopStep(int step) const override;
    int GetMaxStep() const override;

private:
    engine::Ref<SmallInteriorRoute> _route;
};

// The run-time interiors: the two room windows on "NoLayoutInterior" and a jump-up point on every
// small-interior locator of the loaded room valid for its grade.
struct NoLayoutInteriors {
    // Used when Create makes the holder; later calls find it through the reference in
    // Interior_Base, not by this name.
    static constexpr const char* HOLDER_NAME = "NoLayoutInterior";
    // May be called again at each room load, since it adds only what is lacking. With either
    // argument null it stops after the windows.
    static void Create(SmallInteriorLocatorParent* smallInterior, SmallInteriorRouteGroup* routeGroup);
    // The locator parent furniture points were last made for (the same theme loaded again gets
    // fresh locators, which need their points too).
    static inline engine::Ref<SmallInteriorLocatorParent> _furnitureParent;
};

// Registers the kinds and the run-time interior maker.
void RegisterFurnitureTypes();
// Back to the state before any room (tests).
void ResetFurniture();

}  // namespace Morvane
