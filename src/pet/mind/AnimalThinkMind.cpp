// The per-pet part of AnimalThinkBase: attaching, the three thinks, the neglect countdown and the
// anger check; and the AR mind.
#include <memory>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "pet/body/AnimalController.h"
#include "pet/body/AnimalUtils.h"
#include "pet/body/motion/Interior_Base.h"
#include "engine/Scene.h"
#include "pet/body/motion/AnimalMoveManager.h"
#include "pet/body/motion/AnimalMoves.h"
#include "pet/mind/AnimalThinkBase.h"
#include "pet/mind/AnimalThinkDispatch.h"
#include "pet/mind/FreeActionTables.h"
#include "pet/mind/actions/AnimalFreeOneshotAction.h"
#include "pet/mind/walk/AnimalLocationMoves.h"

namespace Morvane {

namespace {

// Gives a pet object a mind component and runs its behaviour as frame-by-frame routines. The
// static calls find the mind through MindOf, then attach, stop, restart or redirect it. DoCall and
// DoNeglect both go through ChangeCurrentThink, which keeps one think routine, named by
// _currentThink so that OnEnable can begin it anew. A think draws a stance or action, installs a
// move through the pet's move manager and waits for the move's end or a timer. The neglect
// countdown and the anger check run beside it and switch the think. The AR class idles instead of
// drawing stances.
AnimalThinkBase* MindOf(engine::GameObject* animal) { return animal ? animal->GetComponent<AnimalThinkBase>() : nullptr; }

// Stops the routines first so that none resumes on a destroyed component. The destroy is immediate
// because AttachThink adds the next mind to the same object right afterwards, and MindOf must not
// find the old one.
void DestroyMind(AnimalThinkBase* mind) {
    mind->StopAllRoutines();
    engine::Object::DestroyImmediate(mind);
}

// Changes the pet's move to `MoveClass` (no cancel callback) and waits until it has been created.
template <class MoveClass>
engine::Routine ChangeAndWait(engine::GameObject* pet, std::shared_ptr<MoveClass*> created) {
    AnimalMoveManager* manager = AnimalMoveManager::GetMoveManager(pet);
    if (!manager) co_return;
    manager->ChangeAnimalMove<MoveClass>([created](MoveClass* move) { *created = move; });
    while (!*created) co_await engine::NextFrame();
}

}  // namespace

// ---- static API -----------------------------------------------------------------------------

AnimalThinkBase* AnimalThinkBase::AttachThink(engine::GameObject* animal, AnimalDataAccessorPtr accessor, bool isAR) {
    if (!animal) return nullptr;
    if (AnimalThinkBase* mind = MindOf(animal)) {
        engine::Log::Info("name : " + mind->gameObject()->name());
        // An existing mind is kept and restarted when no data is given, or when id and character
        // both match. An AR request goes past this and gets a new component.
        if (!isAR && (!accessor || mind->IsSameCharacter(accessor))) {
            mind->StartThink(true);
            return mind;
        }
        DestroyMind(mind);
    }
    AnimalThinkBase* mind = nullptr;
    if (isAR) {
        mind = animal->AddComponent<AnimalThinkAR>();
    } else if (!accessor) {
        mind = animal->AddComponent<AnimalThinkBase>();
    } else {
        switch (accessor->Data().character) {
            case AnimalCharacter::Mild: mind = animal->AddComponent<AnimalThinkMild>(); break;
            case AnimalCharacter::Honest: mind = animal->AddComponent<AnimalThinkHonest>(); break;
            default: mind = animal->AddComponent<AnimalThinkFine>(); break;  // Fine, and any value out of range
        }
    }
    mind->SetAnimalDataAccessor(std::move(accessor));
    // Set after the accessor is in place: OnEnable returns early while _attached is false, so an
    // enable during AddComponent starts no think on a mind without data.
    mind->_attached = true;
    mind->StartThink(false);
    return mind;
}

bool AnimalThinkBase::DetachThink(engine::GameObject* animal) {
    AnimalThinkBase* mind = MindOf(animal);
    if (!mind) return false;
    DestroyMind(mind);
    return true;
}

// Halts the routines but keeps the component, its data and the name of its think, unlike
// DetachThink.
bool AnimalThinkBase::StopThink(engine::GameObject* animal) {
    AnimalThinkBase* mind = MindOf(animal);
    if (!mind) return false;
    mind->StopAll();
    return true;
}

void AnimalThinkBase::RestartThink(engine::GameObject* animal) {
    if (!animal) return;
    if (AnimalMoveManager* manager = AnimalMoveManager::GetMoveManager(animal))
        manager->ChangeAnimalMoveForce<AnimalMoveForceIdle>();
    if (AnimalThinkBase* mind = MindOf(animal)) mind->StartThink(true);
}

void AnimalThinkBase::ResetMove(engine::GameObject* animal) {
    if (!animal) return;
    if (AnimalMoveManager* manager = AnimalMoveManager::GetMoveManager(animal)) manager->DestroyMove();
    if (AnimalThinkBase* mind = MindOf(animal)) mind->StartThink(true);
}

void AnimalThinkBase::AnimalCall(engine::GameObject* animal) {
    if (AnimalThinkBase* mind = MindOf(animal)) mind->DoCall(true);
}

void AnimalThinkBase::AnimalAway(engine::GameObject* animal) {
    if (AnimalThinkBase* mind = MindOf(animal)) mind->DoNeglect();
}

// Tells the stance, not possession: OnInteriorAction sets Interior before it looks for a piece, so
// this can be true while the pet has none.
bool AnimalThinkBase::IsInteriorAction(engine::GameObject* animal) {
    AnimalThinkBase* mind = MindOf(animal);
    return mind && mind->_currentStance == StanceType::Interior;
}

// The character counts as well as the id because it picks the mind's class in AttachThink: the
// same pet with a changed character needs a new component. A missing accessor on either side
// counts as different.
bool AnimalThinkBase::IsSameCharacter(const AnimalDataAccessorPtr& accessor) const {
    return _animalAccessor && accessor && _animalAccessor->Id() == accessor->Id() &&
           _animalAccessor->Data().character == accessor->Data().character;
}

// Position is the only link between a weight and its action. Dogs have non-zero entries at indices
// 1, 4, 5, 7 and 8, cats at 1, 4 and 8.
const std::vector<float>& AnimalThinkBase::AppealStandWeights(bool dog) {
    static const std::vector<float> dogWeights = {0, 1, 0, 0, 1, 1, 0, 1, 1};
    static const std::vector<float> catWeights = {0, 1, 0, 0, 1, 0, 0, 0, 1};
    return dog ? dogWeights : catWeights;
}

const std::vector<float>& AnimalThinkBase::AppealSitWeights() {
    static const std::vector<float> weights = {0, 0, 0, 1, 1, 1};
    return weights;
}

// ---- life cycle -----------------------------------------------------------------------------

void AnimalThinkBase::OnEnable() {
    if (!_attached) return;
    // A think named before the disable begins again from its start, as a routine's place inside
    // its loop is not kept. With no name yet, StartThink chooses one.
    if (!_currentThink.empty()) {
        StopRoutine(_thinkRoutine);
        StartCurrentThink();
    } else {
        StartThink(false);
    }
    if (_isMindHost && !_neglectCountdown.IsRunning()) _neglectCountdown = StartRoutine(OnCheckNeglect());
    if (!_angerCheck.IsRunning()) _angerCheck = StartRoutine(CheckAngerMood());
}

void AnimalThinkBase::OnDisable() { _orderedReaction = engine::Routine(); }

// Stops the handles that other methods test or replace, then whatever has no handle. _currentThink
// keeps its value, so asking ChangeCurrentThink for the same name starts nothing until
// StartThink(true) clears it.
void AnimalThinkBase::StopAll() {
    StopRoutine(_thinkRoutine);
    StopRoutine(_neglectCountdown);
    StopRoutine(_angerCheck);
    StopRoutine(_orderRoutine);
    StopAllRoutines();
}

void AnimalThinkBase::StartThink(bool restart) {
    // A disabled mind takes the new think; its routines start when it is enabled again.
    if (!gameObject()->activeInHierarchy()) return;
    if (restart) {
        // Clearing the name is what makes a restart work, since ChangeCurrentThink returns early
        // when the requested think equals the current one.
        StopRoutine(_thinkRoutine);
        _currentThink.clear();
    }
    if (_animalAccessor && engine::Random::Range(-1.0f, 1.0f) < 0.0f) {
        DoCall(true);
    } else {
        DoNeglect();
    }
    if (!restart && !_angerCheck.IsRunning() && isActiveAndEnabled()) _angerCheck = StartRoutine(CheckAngerMood());
}

bool AnimalThinkBase::IsVeryBad() const { return _animalAccessor && _animalAccessor->Data().mood == AnimalMood::VeryBad; }

Animal AnimalThinkBase::Species() const { return _animalAccessor ? _animalAccessor->Data().animal : Animal::Count; }

// Every species but Cat counts as a dog here. The accessor test has to stay: without data
// Species() gives Count, which is not Cat either, yet the answer is false and leads to the cat
// weights.
bool AnimalThinkBase::AppealsAsDog() const { return _animalAccessor && _animalAccessor->Data().animal != Animal::Cat; }

// ---- thinks ---------------------------------------------------------------------------------

void AnimalThinkBase::ChangeCurrentThink(const std::string& nextThink) {
    // Very bad mood overrides whatever was asked for, so DoCall and DoNeglect end in the same
    // think while it lasts.
    const std::string next = IsVeryBad() ? std::string(kVeryBadMoodThink) : nextThink;
    if (next == _currentThink) return;
    StopRoutine(_thinkRoutine);
    _currentThink = next;
    StartCurrentThink();
}

void AnimalThinkBase::StartCurrentThink() {
    if (_currentThink.empty() || !isActiveAndEnabled()) return;
    engine::Routine think = ThinkRoutine(_currentThink);
    if (think.valid()) _thinkRoutine = StartRoutine(std::move(think));
}

// Builds a fresh routine from the name each time, so a think can be begun again after a disable.
// An unknown name gives an empty routine, and StartCurrentThink then starts nothing.
engine::Routine AnimalThinkBase::ThinkRoutine(const std::string& name) {
    if (name == kPeripheralThink) return OnPeripheralAction();
    if (name == kAttentionThink) return OnAttentionAction();
    if (name == kVeryBadMoodThink) return OnVeryBadMoodAction();
    return {};
}

void AnimalThinkBase::DoCall(bool refresh) {
    // A repeated call can lengthen the attention but not shorten it: with 40 seconds left, a draw
    // of 35 changes nothing and a draw of 55 raises it to 55. A running countdown sees the new
    // value, as it reads this member each frame.
    if (refresh) _mindHostTime = std::max(_mindHostTime, engine::Random::Range(30.0f, 60.0f));
    ChangeCurrentThink(kAttentionThink);
    if (!_isMindHost) {
        _isMindHost = true;
        if (!_neglectCountdown.IsRunning() && isActiveAndEnabled()) _neglectCountdown = StartRoutine(OnCheckNeglect());
    }
}

void AnimalThinkBase::DoNeglect() {
    ChangeCurrentThink(kPeripheralThink);
    _isMindHost = false;
}

engine::Routine AnimalThinkBase::OnCheckNeglect() {
    while (_mindHostTime > 0.0f) {
        _mindHostTime -= engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    DoNeglect();
}

// Looks at the mood every 5 seconds and acts on a change into or out of VeryBad. DoNeglect serves
// both directions, because ChangeCurrentThink turns its request into the very bad mood think while
// that mood lasts. A mood that flips and flips back between two looks goes unnoticed here.
engine::Routine AnimalThinkBase::CheckAngerMood() {
    if (!_animalAccessor) co_return;
    bool wasVeryBad = IsVeryBad();
    for (;;) {
        co_await engine::WaitSeconds(5.0);
        const bool veryBad = IsVeryBad();
        if (veryBad != wasVeryBad) {
            wasVeryBad = veryBad;
            DoNeglect();
        }
    }
}

engine::Routine AnimalThinkBase::CountDown(float seconds) {
    while (seconds > 0.0f) {
        seconds -= engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
}

// The MoveWait is shared so that a late callback still has somewhere to write if the waiting
// routine was stopped. passed is kept apart from move because InstallThinkMove reports a null move
// when the pet has no manager.
std::function<void(AnimalThinkStanceBase*)> AnimalThinkBase::PassBack(const std::shared_ptr<MoveWait>& wait) {
    return [wait](AnimalThinkStanceBase* move) {
        wait->move = move;
        wait->passed = true;
    };
}

// Waits first for the move to be handed over, then for its finish report. With pausable set,
// _isCalled() turning true ends the second wait early, without stopping the move itself.
engine::Routine AnimalThinkBase::WaitThinkFinish(std::shared_ptr<MoveWait> wait, bool pausable) {
    while (!wait->passed) co_await engine::NextFrame();
    if (wait->move) wait->move->RegisterThinkFinish([wait] { wait->finished = true; });
    while (!wait->finished && !(pausable && _isCalled())) co_await engine::NextFrame();
}

engine::Routine AnimalThinkBase::OnVeryBadMoodAction() {
    for (;;) {
        if (!_tableAngerParam) {  // tables not loaded: nothing to draw
            co_await engine::NextFrame();
            continue;
        }
        int count = 0;
        float param0 = 0.0f;
        auto state = _tableAngerParam->Lottery(count, param0);
        auto wait = std::make_shared<MoveWait>();
        AnimalThinkStand::ChangeStandThinkAnimal(gameObject(), state, count, param0, PassBack(wait));
        co_await WaitThinkFinish(wait, false);
    }
}

// The present stance chooses the table, so the odds of the next one depend on where the pet is
// now, including a stance left by an ordered action. NUM means nothing was drawn, and
// OnPeripheralAction tries again a frame later.
AnimalThinkBase::StanceType AnimalThinkBase::LotteryNextStance() const {
    auto draw = [](const auto& table) { return table ? table->Lottery() : StanceType::NUM; };
    switch (_currentStance) {
        case StanceType::Stand: return draw(_stanceStandParam);
        case StanceType::Sit: return draw(_stanceSitParam);
        case StanceType::Lie: return draw(_stanceLieParam);
        case StanceType::Sleep: return draw(_stanceSleepParam);
        case StanceType::Interior: return draw(_stanceInterorParam);
        case StanceType::NUM: break;
    }
    return StanceType::NUM;
}

engine::Routine AnimalThinkBase::OnPeripheralAction() {
    for (;;) {
        while (_isCalled()) co_await engine::NextFrame();
        switch (LotteryNextStance()) {
            case StanceType::Stand: co_await OnStandAction(); break;
            case StanceType::Sit: co_await OnSitAction(); break;
            case StanceType::Lie: co_await OnLieAction(); break;
            case StanceType::Sleep: co_await OnSleepAction(); break;
            case StanceType::Interior: co_await OnInteriorAction(); break;
            case StanceType::NUM: break;
        }
        // Needed on each pass: a stance action may return without having waited, for a missing
        // table or a refused state, and the loop would then not give the frame back.
        co_await engine::NextFrame();
    }
}

// The caller names Dispatcher and Table is deduced. The table comes by value, so this share keeps
// it alive across the waits.
template <class Dispatcher, class Table>
engine::Routine AnimalThinkBase::OnStanceAction(StanceType stance, std::shared_ptr<Table> table) {
    // Recorded before the checks below, so even a refused state moves the mind on and the next
    // draw uses this stance's table.
    _currentStance = stance;
    if (!table) co_return;  // tables not loaded: nothing to draw
    int count = 0;
    float param0 = 0.0f;
    auto state = table->Lottery(count, param0);
    if (!Dispatcher::IsChange(state, Species())) co_return;
    auto wait = std::make_shared<MoveWait>();
    // The dispatchers' functions have different names, so the branch is chosen at compile time and
    // the others are discarded.
    if constexpr (std::is_same_v<Dispatcher, AnimalThinkStand>) {
        Dispatcher::ChangeStandThinkAnimal(gameObject(), state, count, param0, PassBack(wait));
    } else if constexpr (std::is_same_v<Dispatcher, AnimalThinkSit>) {
        Dispatcher::ChangeSitThinkAnimal(gameObject(), state, count, param0, PassBack(wait));
    } else if constexpr (std::is_same_v<Dispatcher, AnimalThinkLie>) {
        Dispatcher::ChangeLieThinkAnimal(gameObject(), state, count, param0, PassBack(wait));
    } else {
        Dispatcher::ChangeSleepThinkAnimal(gameObject(), state, count, param0, PassBack(wait));
    }
    co_await WaitThinkFinish(wait, true);
}

engine::Routine AnimalThinkBase::OnStandAction() { return OnStanceAction<AnimalThinkStand>(StanceType::Stand, _tableStandParam); }
engine::Routine AnimalThinkBase::OnSitAction() { return OnStanceAction<AnimalThinkSit>(StanceType::Sit, _tableSitParam); }
engine::Routine AnimalThinkBase::OnLieAction() { return OnStanceAction<AnimalThinkLie>(StanceType::Lie, _tableLieParam); }
engine::Routine AnimalThinkBase::OnSleepAction() { return OnStanceAction<AnimalThinkSleep>(StanceType::Sleep, _tableSleepParam); }

// One pass takes about 15 to 22 seconds plus the time to create the moves: 5 to 7 on the appeal
// object, then 10 to 15 in OnAppealBody. It loops until ChangeCurrentThink stops it, for instance
// when the neglect countdown runs out.
engine::Routine AnimalThinkBase::OnAttentionAction() {
    for (;;) {
        while (_isCalled()) co_await engine::NextFrame();
        auto created = std::make_shared<AnimalAttentionLocation*>(nullptr);
        co_await ChangeAndWait(gameObject(), created);
        engine::GameObject* appeal = AnimalUtils::GetFreeActionAppealObject();
        if (appeal && *created) (*created)->SetAttentionLocation(appeal->transform());
        co_await CountDown(engine::Random::Range(5.0f, 7.0f));
        co_await OnAppealBody();
    }
}

AnimalThinkBase::StanceType AnimalThinkBase::LotteryAppealStance() {
    if (AppealsAsDog() && engine::Random::Range(0.0f, 100.0f) >= 50.0f) return StanceType::Sit;
    return StanceType::Stand;
}

engine::Routine AnimalThinkBase::OnAppealBody() {
    switch (LotteryAppealStance()) {
        case StanceType::Sit: co_await OnAppealSitAction(); break;
        case StanceType::Stand: co_await OnAppealStandAction(); break;
        default: break;
    }
    co_await CountDown(engine::Random::Range(10.0f, 15.0f));
}

engine::Routine AnimalThinkBase::OnAppealStandAction() {
    auto created = std::make_shared<AnimalFreeOneshotAction_Stand*>(nullptr);
    co_await ChangeAndWait(gameObject(), created);
    if (*created) (*created)->SetActionWeights(AppealStandWeights(AppealsAsDog()));
}

engine::Routine AnimalThinkBase::OnAppealSitAction() {
    auto created = std::make_shared<AnimalFreeOneshotAction_Sit*>(nullptr);
    co_await ChangeAndWait(gameObject(), created);
    if (*created) (*created)->SetActionWeights(AppealSitWeights());
}

// ---- furniture ------------------------------------------------------------------------------

void AnimalThinkBase::SetInteriorList(const std::vector<engine::GameObject*>& interiorList) {
    _interiorReferecne.assign(interiorList.begin(), interiorList.end());
}

void AnimalThinkBase::ResetInteriors() {
    _interiorReferecne.clear();
    _smallInteriorReferecne.reset();
    _routeGroupReferecne.reset();
    GetFavoriteInteriorList = nullptr;
    GetFavoriteSmallInteriorLocator = nullptr;
}

// Candidates come from a search of the whole scene; the stored references serve to ask the
// callbacks for favourites. A favourite is entered twice, which doubles its chance: with three
// usable pieces and one favourite there are four entries, so the favourite has 50 percent and the
// others 25 each. Without an accessor the list stays empty.
void AnimalThinkBase::AccumulationInterior() {
    _interiorList.clear();
    if (!_animalAccessor) return;
    SmallInteriorLocatorParent* smallInterior = _smallInteriorReferecne.get();
    Interior_Base::CreateNoLayoutInterior(smallInterior, _routeGroupReferecne.get());
    std::vector<engine::GameObject*> interiors;
    for (const auto& ref : _interiorReferecne) interiors.push_back(ref.get());
    std::vector<engine::GameObject*> favoriteLarge, favoriteSmall;
    if (!_interiorReferecne.empty() && GetFavoriteInteriorList) favoriteLarge = GetFavoriteInteriorList(interiors);
    if (smallInterior && GetFavoriteSmallInteriorLocator) favoriteSmall = GetFavoriteSmallInteriorLocator(smallInterior);
    auto marked = [](const std::vector<engine::GameObject*>& set, engine::GameObject* object) {
        return std::find(set.begin(), set.end(), object) != set.end();
    };
    const Animal species = Species();
    for (Interior_Base* piece : engine::Object::FindObjectsOfType<Interior_Base>()) {
        if (!piece || !piece->IsAlive() || !piece->IsUsable(species)) continue;
        _interiorList.push_back(piece);
        const bool small = piece->MyType() == Interior_Base::InteriotType::FURNITURE;
        if (marked(small ? favoriteSmall : favoriteLarge, piece->gameObject())) _interiorList.push_back(piece);
    }
}

// Gives each entry an equal share of 100 and walks down the list. With four entries a draw of 60
// goes to 35, 10 and then -15, so the third is taken.
Interior_Base* AnimalThinkBase::LotteryInterior() const {
    if (_interiorList.empty()) return nullptr;
    float r = engine::Random::Range(0.0f, 100.0f);
    const float share = 100.0f / static_cast<float>(_interiorList.size());
    for (Interior_Base* piece : _interiorList) {
        r -= share;
        if (r <= 0.0f) return piece;
    }
    // Reached when rounding leaves r just above zero after the last entry; OnInteriorAction treats
    // it like an empty list.
    return nullptr;
}

namespace {

// Pets in the kennel keep out of the furniture: its references still name the last home room's.
bool InKennel() { return engine::SceneManager::GetActiveScene().name().starts_with("kennel"); }

}  // namespace

// The stance never waits on a piece that cannot end the wait: one that has let the pet go (its
// use over, or the pet taken over) makes the stance take a piece anew, and one whose hand-over
// was dropped or that no behaviour took makes it go on without one.
engine::Routine AnimalThinkBase::OnInteriorAction() {
    auto released = std::make_shared<bool>(false);
    auto release = [released] { *released = true; };
    auto inUse = [this] { return _currentInterior && _currentInterior->IsUsedBy(gameObject()); };
    // Interior was drawn again while the pet still uses its piece, so it stays there. The piece
    // gets a new release callback because the earlier one sets the flag of an earlier run.
    if (_currentStance == StanceType::Interior && inUse()) {
        _currentInterior->SetAutomatic(release);
        while (!*released && !_isCalled() && inUse()) co_await engine::NextFrame();
        co_return;
    }
    _currentInterior = nullptr;
    // Set before the checks below, so if no piece is found the next stance is still drawn from the
    // Interior table.
    _currentStance = StanceType::Interior;
    auto* controller = gameObject()->GetComponent<AnimalController>();
    if (!controller || controller->IsArrangingInterior() || InKennel()) co_return;
    AccumulationInterior();
    Interior_Base* chosen = LotteryInterior();
    if (!chosen) co_return;
    // The flag tells a hand-over that passed null from one that has not happened yet.
    auto handed = std::make_shared<std::pair<bool, engine::Ref<Interior_Base>>>(false, nullptr);
    engine::Ref<Interior_Base> asked(chosen);
    AnimalMoveManager::GetMoveManager(gameObject())->SetInterior(chosen, [handed](Interior_Base* piece) {
        handed->first = true;
        handed->second = piece;
    });
    // A hand-over replaced before it started frees the piece and never starts.
    while (!handed->first && asked && asked->IsMonopolized()) co_await engine::NextFrame();
    Interior_Base* piece = handed->second.get();
    if (!piece || !piece->IsUsedBy(gameObject())) co_return;
    _currentInterior = piece;
    piece->SetAnimalAccessor(_animalAccessor);
    piece->SetAutomatic(release);
    while (!*released && !_isCalled() && inUse()) co_await engine::NextFrame();
}

// ---- AR mind --------------------------------------------------------------------------------

void AnimalThinkAR::StartThink(bool) {}

// Replaces the stance lottery with idling alone, held off while _isCalled() is true. The wait
// after OnIdle keeps the loop from spinning when the idle state is refused.
engine::Routine AnimalThinkAR::OnPeripheralAction() {
    engine::Log::Info("start peripheral");
    for (;;) {
        if (_isCalled()) {
            co_await engine::NextFrame();
            continue;
        }
        co_await OnIdle();
        co_await engine::NextFrame();
    }
}

engine::Routine AnimalThinkAR::OnIdle() {
    using S = AnimalThinkStand::ThinkState;
    _currentStance = StanceType::Stand;
    if (!AnimalThinkStand::IsChange(S::Stand_Idle, Species())) co_return;
    auto wait = std::make_shared<MoveWait>();
    AnimalThinkStand::ChangeStandThinkAnimal(gameObject(), S::Stand_Idle, 1, 1.0f, PassBack(wait));
    co_await WaitThinkFinish(wait, true);
}

// Runs one pass and ends, where the base version loops and goes on to the appeal actions.
engine::Routine AnimalThinkAR::OnAttentionAction() {
    while (_isCalled()) co_await engine::NextFrame();
    auto created = std::make_shared<AnimalAttentionLocation*>(nullptr);
    co_await ChangeAndWait(gameObject(), created);
    // A found object is kept for later passes; while there is none, each pass looks again.
    if (!_appealObject) _appealObject = AnimalUtils::GetFreeActionAppealObject();
    if (_appealObject && *created) (*created)->SetAttentionLocation(_appealObject->transform());
    co_await CountDown(engine::Random::Range(5.0f, 7.0f));
    engine::Log::Info("end attention");
}

}  // namespace Morvane
