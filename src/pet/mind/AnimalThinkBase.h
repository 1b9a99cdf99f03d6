#pragma once
// AnimalThinkBase: a pet's autonomous mind, a component on the pet object. While no feature has
// taken the pet over it runs exactly one think: idle life ("OnPeripheralAction": a chain of
// stances and their small actions drawn from the weighted tables), attention ("OnAttentionAction":
// look at the camera, then appeal) or anger ("OnVeryBadMoodAction"). Beside it run the neglect
// countdown that ends attention and the anger check that reads the mood every 5 s. The rule: every
// change of think goes through ChangeCurrentThink, which turns any target into anger while the
// mood is at its lowest. `isCalled` / IsControlled pause the idle life and attention for a feature
// that poses the pet or orders an action (MakeAnimalTo).
// The ten tables of the package "freeaction" are static, shared by all minds and loaded once at
// start-up; a table is prepared (Init) as it is stored, so a stored table is always ready to draw.
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/EActions.h"
#include "content/param/Fields.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "pet/mind/AnimalThinkStates.h"
#include "save/AnimalDataAccessor.h"

namespace Morvane {

class FreeActionStance_StandParamSO;
class FreeActionStance_SitParamSO;
class FreeActionStance_LieParamSO;
class FreeActionStance_SleepParamSO;
class FreeActionStance_InteriorParamSO;
class FreeActionTable_StandParamSO;
class FreeActionTable_SitParamSO;
class FreeActionTable_LieParamSO;
class FreeActionTable_SleepParamSO;
class FreeActionTable_AngerParamSO;

class Interior_Base;
class SmallInteriorLocatorParent;
class SmallInteriorRouteGroup;

class AnimalThinkBase : public engine::Behaviour {
public:
    // NUM: nothing drawn (a stance-table row may name it: the idle life then waits and draws again).
    enum class StanceType : int { Stand = 0, Sit = 1, Lie = 2, Sleep = 3, Interior = 4, NUM = 5 };

    static constexpr const char* kPeripheralThink = "OnPeripheralAction";
    static constexpr const char* kAttentionThink = "OnAttentionAction";
    static constexpr const char* kVeryBadMoodThink = "OnVeryBadMoodAction";

    // ---- the pet's mind, by pet object (a null object or a pet without a mind does nothing) ----
    // Gives the pet a running mind: keeps its mind (restarted) for no record or the same pet and
    // personality, else makes one of the personality's class (the AR class with isAR).
    static AnimalThinkBase* AttachThink(engine::GameObject* animal, AnimalDataAccessorPtr accessor, bool isAR = false);
    static bool DetachThink(engine::GameObject* animal);
    static bool StopThink(engine::GameObject* animal);
    static void RestartThink(engine::GameObject* animal);
    static void ResetMove(engine::GameObject* animal);
    static void AnimalCall(engine::GameObject* animal);
    static void AnimalAway(engine::GameObject* animal);
    static bool IsInteriorAction(engine::GameObject* animal);

    bool IsSameCharacter(const AnimalDataAccessorPtr& accessor) const;
    void SetAnimalDataAccessor(AnimalDataAccessorPtr accessor) { _animalAccessor = std::move(accessor); }
    virtual void StartThink(bool restart);

    // The pause condition: an ordered action runs or a feature poses the pet.
    bool _isCalled() const { return isCalled || isControlled; }
    void _isCalled(bool value) { isCalled = value; }
    bool IsControlled() const { return isControlled; }
    void IsControlled(bool value) { isControlled = value; }

    // ---- ordered actions ----
    void MakeAnimalTo(EActions action);
    void SetLoop(bool flag) { _isLoop = flag; }
    bool SetOrderedAction(EActions action);

    const std::string& CurrentThink() const { return _currentThink; }
    StanceType CurrentStance() const { return _currentStance; }
    bool IsMindHost() const { return _isMindHost; }
    float MindHostTime() const { return _mindHostTime; }
    const AnimalDataAccessorPtr& AnimalAccessor() const { return _animalAccessor; }
    bool IsAngerChecking() const { return _angerCheck.IsRunning(); }
    bool IsNeglectCounting() const { return _neglectCountdown.IsRunning(); }
    bool IsOrderRunning() const { return _orderRoutine.IsRunning(); }

    bool isCalled = false;

    // ---- furniture: the home room's pieces, set when it loads ----
    static void SetInteriorList(const std::vector<engine::GameObject*>& interiorList);
    // Templates so that only the room, which knows the types, makes the weak references.
    template <class Parent>
    static void SetSmallInterior(Parent* smallInterior) { _smallInteriorReferecne = smallInterior; }
    template <class Group>
    static void SetRouteGroup(Group* routeGroup) { _routeGroupReferecne = routeGroup; }
    // The catnip points' answers, given by the room: the catnip-marked objects of a large-interior
    // array, and the objects of the catnip-marked small-interior locators. Unset: none is marked.
    static inline std::function<std::vector<engine::GameObject*>(const std::vector<engine::GameObject*>&)>
        GetFavoriteInteriorList;
    static inline std::function<std::vector<engine::GameObject*>(SmallInteriorLocatorParent*)>
        GetFavoriteSmallInteriorLocator;
    static void ResetInteriors();

    // Fills the candidates: every usable piece of the scene, a catnip-marked one twice.
    void AccumulationInterior();
    // One candidate with equal chances per entry; null when none is drawn.
    Interior_Base* LotteryInterior() const;
    const std::vector<Interior_Base*>& InteriorList() const { return _interiorList; }
    Interior_Base* CurrentInterior() const { return _currentInterior.get(); }

    // The appeal weights per action type of the two appeal moves.
    static const std::vector<float>& AppealStandWeights(bool dog);
    static const std::vector<float>& AppealSitWeights();

    static constexpr const char* FREEACTION_PACKAGE = "freeaction";

    struct LoadEntry {
        std::string asset;
        // Reads the asset's data, stores the table and prepares it; false (none stored) when it does not fit.
        std::function<bool(const Json&)> store;
    };
    // The ten tables in load order: the stance tables Stand, Sit, Lie, Sleep, Interior, then the
    // action tables Stand, Sit, Lie, Sleep, Anger.
    static const std::vector<LoadEntry>& LoadList();

    // Loads the ten tables through one join; onLoaded runs once when all are in: before the call
    // returns when blocking, on a later frame when async.
    static void LoadParams(std::function<void()> onLoaded, bool async);

    static std::shared_ptr<FreeActionStance_StandParamSO> StanceStandParam() { return _stanceStandParam; }
    static std::shared_ptr<FreeActionStance_SitParamSO> StanceSitParam() { return _stanceSitParam; }
    static std::shared_ptr<FreeActionStance_LieParamSO> StanceLieParam() { return _stanceLieParam; }
    static std::shared_ptr<FreeActionStance_SleepParamSO> StanceSleepParam() { return _stanceSleepParam; }
    static std::shared_ptr<FreeActionStance_InteriorParamSO> StanceInterorParam() { return _stanceInterorParam; }
    static std::shared_ptr<FreeActionTable_StandParamSO> TableStandParam() { return _tableStandParam; }
    static std::shared_ptr<FreeActionTable_SitParamSO> TableSitParam() { return _tableSitParam; }
    static std::shared_ptr<FreeActionTable_LieParamSO> TableLieParam() { return _tableLieParam; }
    static std::shared_ptr<FreeActionTable_SleepParamSO> TableSleepParam() { return _tableSleepParam; }
    static std::shared_ptr<FreeActionTable_AngerParamSO> TableAngerParam() { return _tableAngerParam; }

    // Back to "nothing loaded".
    static void Reset();

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual engine::Routine OnPeripheralAction();
    virtual engine::Routine OnAttentionAction();
    virtual StanceType LotteryAppealStance();
    virtual engine::Routine OnAppealBody();
    engine::Routine OnVeryBadMoodAction();

    void ChangeCurrentThink(const std::string& nextThink);
    void DoCall(bool refresh);
    void DoNeglect();
    void StopAll();
    engine::Routine OnCheckNeglect();
    engine::Routine CheckAngerMood();
    bool IsVeryBad() const;
    Animal Species() const;
    // Sitting appeals and the dog's appeal weights: a record of any species but the cat.
    bool AppealsAsDog() const;
    // The think of that name, resolved through the (overridable) operation of the same name.
    engine::Routine ThinkRoutine(const std::string& name);
    void StartCurrentThink();

    StanceType LotteryNextStance() const;
    engine::Routine OnStandAction();
    engine::Routine OnSitAction();
    engine::Routine OnLieAction();
    engine::Routine OnSleepAction();
    engine::Routine OnInteriorAction();
    template <class Dispatcher, class Table>
    engine::Routine OnStanceAction(StanceType stance, std::shared_ptr<Table> table);
    // Waits until the installed move has been passed back and has reported its end, or (with
    // `pausable`) until the pause condition holds.
    struct MoveWait {
        AnimalThinkStanceBase* move = nullptr;
        bool passed = false;
        bool finished = false;
    };
    engine::Routine WaitThinkFinish(std::shared_ptr<MoveWait> wait, bool pausable);
    static std::function<void(AnimalThinkStanceBase*)> PassBack(const std::shared_ptr<MoveWait>& wait);
    engine::Routine OnAppealStandAction();
    engine::Routine OnAppealSitAction();
    static engine::Routine CountDown(float seconds);

    engine::Routine DoAction(EActions action);
    template <class MoveClass>
    engine::Routine OrderedAction(StanceType stance);

    // The ordered-action routines, one per action that has one.
    engine::Routine Stand_Stand();
    engine::Routine Stand_Shake();
    engine::Routine Stand_Shout();
    engine::Routine Stand_SmellGround();
    engine::Routine Stand_Sneeze();
    engine::Routine Stand_SpinLeft();
    engine::Routine Stand_SpinRight();
    engine::Routine Stand_Stamp();
    engine::Routine Stand_Stretch();
    engine::Routine Stand_TiltHead();
    engine::Routine Sit_Idle();
    engine::Routine Sit_Beg();
    engine::Routine Sit_Paw();
    engine::Routine Sit_PawOther();
    engine::Routine Sit_Lickbody();
    engine::Routine Sit_LickHand();
    engine::Routine Sit_Scratch();
    engine::Routine Sit_Shout();
    engine::Routine Sit_Yawn();
    engine::Routine SitSide_Idle();
    engine::Routine SitSide_Grooming();
    engine::Routine SitSide_Scratch();
    engine::Routine Lie_Idle();
    engine::Routine Lie_FacedUp();
    engine::Routine Lie_FacedUpStretch();
    engine::Routine Lieside_Lickbody();
    engine::Routine Lieside_Lickhand();
    engine::Routine DownC_Idle();
    engine::Routine DownC_Shout();
    engine::Routine Sleep_Side();
    engine::Routine Sleep_Facedup();
    engine::Routine Stand_Touch();
    engine::Routine Anger_VoiceTilt();
    engine::Routine Anger_VoiceDown();
    engine::Routine Stand_Threat();

    AnimalDataAccessorPtr _animalAccessor;
    bool _isMindHost = false;
    float _mindHostTime = 0.0f;
    StanceType _currentStance = StanceType::Stand;
    std::string _currentThink;
    engine::Ref<Interior_Base> _currentInterior;
    std::vector<Interior_Base*> _interiorList;
    bool isControlled = false;
    bool _isLoop = false;
    engine::Routine _orderedReaction;

private:
    // Set by AttachThink before its first StartThink: an enabling before that is the creation's
    // own (AttachThink starts the mind), every later one, also the first one of a mind attached
    // to an inactive pet, starts it again.
    bool _attached = false;
    engine::RoutineHandle _thinkRoutine;
    engine::RoutineHandle _neglectCountdown;
    engine::RoutineHandle _angerCheck;
    engine::RoutineHandle _orderRoutine;

    static inline std::vector<engine::Ref<engine::GameObject>> _interiorReferecne;
    static inline engine::Ref<SmallInteriorLocatorParent> _smallInteriorReferecne;
    static inline engine::Ref<SmallInteriorRouteGroup> _routeGroupReferecne;

    static inline std::shared_ptr<FreeActionStance_StandParamSO> _stanceStandParam;
    static inline std::shared_ptr<FreeActionStance_SitParamSO> _stanceSitParam;
    static inline std::shared_ptr<FreeActionStance_LieParamSO> _stanceLieParam;
    static inline std::shared_ptr<FreeActionStance_SleepParamSO> _stanceSleepParam;
    static inline std::shared_ptr<FreeActionStance_InteriorParamSO> _stanceInterorParam;
    static inline std::shared_ptr<FreeActionTable_StandParamSO> _tableStandParam;
    static inline std::shared_ptr<FreeActionTable_SitParamSO> _tableSitParam;
    static inline std::shared_ptr<FreeActionTable_LieParamSO> _tableLieParam;
    static inline std::shared_ptr<FreeActionTable_SleepParamSO> _tableSleepParam;
    static inline std::shared_ptr<FreeActionTable_AngerParamSO> _tableAngerParam;
};

// The personality minds: the same mind, made for the record's personality.
class AnimalThinkFine : public AnimalThinkBase {};
class AnimalThinkMild : public AnimalThinkBase {};
class AnimalThinkHonest : public AnimalThinkBase {};

// The AR mind: starts nothing by itself, its idle life only stands and its attention only looks
// (once, then keeps looking while attention lasts).
class AnimalThinkAR : public AnimalThinkBase {
public:
    void appealObject(engine::GameObject* value) { _appealObject = value; }
    void StartThink(bool restart) override;

protected:
    engine::Routine OnPeripheralAction() override;
    engine::Routine OnAttentionAction() override;
    engine::Routine OnIdle();

    engine::Ref<engine::GameObject> _appealObject;
};

template <>
inline std::span<const std::string_view> ThinkStateNames<AnimalThinkBase::StanceType>() {
    static constexpr std::array<std::string_view, 6> names = {"Stand", "Sit", "Lie", "Sleep", "Interior", "NUM"};
    return names;
}

}  // namespace Morvane
