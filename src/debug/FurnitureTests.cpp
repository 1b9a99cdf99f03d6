/*
 * Runs the furniture tests: a pet is handed to one piece, and the move that piece starts receives
 * the component's settings. Start, StartTest, UpdateTest and HandOver are the shared path; a kind
 * supplies only its piece and ApplySwitches. Control comes back through the callback given to
 * SetInterior, which looks up the installed move, lets ApplySwitches copy onto it, and then asks
 * for the automatic stay. The registration at the end binds the settings to scene data by name.
 */
#include "debug/FurnitureTests.h"

#include "debug/AdditionScenes.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "furniture/AnimalCatScratcher.h"
#include "furniture/AnimalEnterCardboard.h"
#include "furniture/AnimalJackintheBox.h"
#include "furniture/AnimalJumpHurdle.h"
#include "furniture/AnimalJumpWindow.h"
#include "furniture/AnimalMountCatTower.h"
#include "furniture/AnimalMountRest.h"
#include "furniture/AnimalRubAgainst.h"
#include "furniture/AnimalSlideSlider.h"
#include "furniture/AnimalSmellPlant.h"
#include "furniture/AnimalTreadmill.h"
#include "pet/body/motion/AnimalMoveManager.h"

namespace Morvane {

engine::Routine FurnitureTestBase::LoadAdditionScene() { return LoadAdditionScenes(AdditionScenes); }

void FurnitureTestBase::Start() { StartRoutine(StartTest()); }

engine::Routine FurnitureTestBase::StartTest() {
    engine::Routine scenes = LoadAdditionScene();
    // The scenes must be in place first: the window and cage tests search the open scenes, and a
    // piece in an extra scene could not be found before.
    co_await scenes;
    StartRoutine(UpdateTest());
}

engine::Routine FurnitureTestBase::UpdateTest() {
    // The whole test is one hand-over, with no frame loop; the co_return below is what makes this
    // function a coroutine.
    HandOver();
    co_return;
}

// Repeats the hand-over one frame later in a routine of its own, so this one ends without waiting
// for it.
engine::Routine FurnitureTestBase::UpdateAnimalTest() {
    engine::WaitFrames frame(1);
    co_await frame;
    StartRoutine(UpdateTest());
}

void FurnitureTestBase::HandOver() {
    engine::GameObject* pet = TargetAnimal.get();
    Interior_Base* piece = TestPiece();
    if (pet == nullptr || piece == nullptr) return;
    // The callback may run after this component is gone, so it holds a reference it can test
    // instead of a raw this; the pet's name is copied so that the later log line needs no pet.
    engine::Ref<FurnitureTestBase> self(this);
    const std::string name = pet->name();
    AnimalMoveManager::GetMoveManager(pet)->SetInterior(piece, [self, name](Interior_Base* used) {
        // Pieces outside the Interior_Kind family get neither the switches nor the automatic stay.
        auto* kind = dynamic_cast<Interior_Kind*>(used);
        if (!self || kind == nullptr) return;
        // The settings are read now, not at the hand-over, so edits made in between count. Without
        // a move the switches are skipped, but the automatic stay is still requested.
        if (AnimalInteriorMoveBase* move = kind->MyAnimalMove()) self->ApplySwitches(*move);
        if (self->Automatic) kind->SetAutomatic([name] { engine::Log::Info(name + " finished with the furniture"); });
    });
}

// The pattern for the kinds with switches: a move of another class is left untouched, and
// otherwise the values are assigned unconditionally. A false therefore replaces a true on the
// move, and StayPattern is copied even while StayFix is false, without a range check.
void EnterCardboardTest::ApplySwitches(AnimalInteriorMoveBase& base) const {
    auto* move = dynamic_cast<AnimalEnterCardboard*>(&base);
    if (move == nullptr) return;
    move->ApproachFix = ApproachFix;
    move->AroundFix = AroundFix;
    move->StayFix = StayFix;
    move->StayPattern = StayPattern;
    move->ExitFix = ExitFix;
    move->StretchFix = StretchFix;
}

void CatScratherTest::ApplySwitches(AnimalInteriorMoveBase& base) const {
    auto* move = dynamic_cast<AnimalCatScratcher*>(&base);
    if (move == nullptr) return;
    move->ActionFix = ActionFix;
    move->AroundScratcher = AroundScratcher;
}

// Defined although empty because the base declares it pure; without it the class could not be
// created.
void MountCatTowerTest::ApplySwitches(AnimalInteriorMoveBase& base) const {
    (void)base;  // the move has none of the switches
}

void JumpHurdleTest::ApplySwitches(AnimalInteriorMoveBase& base) const {
    (void)base;  // the move has none of the switches
}

// Only the two surprise settings go across; ApproachFix, ApproachSmell and AroundBox stay on the
// component.
void JackintheBoxTest::ApplySwitches(AnimalInteriorMoveBase& base) const {
    auto* move = dynamic_cast<AnimalJackintheBox*>(&base);
    if (move == nullptr) return;
    move->SurprisedFix = SurprisedFix;
    move->Surprised = Surprised;
}

void MountBedTest::ApplySwitches(AnimalInteriorMoveBase& base) const {
    auto* move = dynamic_cast<AnimalMountBed*>(&base);
    if (move == nullptr) return;
    move->RelaxFix = RelaxFix;
    move->RelaxPattern = RelaxPattern;
}

// Same settings as the bed test but another move class, so a switch added to one kind has to be
// added to the other separately.
void MountCushionTest::ApplySwitches(AnimalInteriorMoveBase& base) const {
    auto* move = dynamic_cast<AnimalMountCushion*>(&base);
    if (move == nullptr) return;
    move->RelaxFix = RelaxFix;
    move->RelaxPattern = RelaxPattern;
}

void SlideSliderTest::ApplySwitches(AnimalInteriorMoveBase& base) const {
    auto* move = dynamic_cast<AnimalSlideSlider*>(&base);
    if (move == nullptr) return;
    move->DirectionFix = DirectionFix;
    move->DirectionNegative = DirectionNegative;
}

void SmellPlantTest::ApplySwitches(AnimalInteriorMoveBase& base) const {
    auto* move = dynamic_cast<AnimalSmellPlant*>(&base);
    if (move == nullptr) return;
    move->ActionFix = ActionFix;
    move->ActionSmell = ActionSmell;
}

void TreadmillTest::ApplySwitches(AnimalInteriorMoveBase& base) const {
    auto* move = dynamic_cast<AnimalTreadmill*>(&base);
    if (move == nullptr) return;
    move->RunTypeFix = RunTypeFix;
    move->Running = Running;
}

// Five of the seven settings go across; WindowFix and WindowRight do not steer the choice of
// window, which TestPiece makes on its own.
void JumpWindowTest::ApplySwitches(AnimalInteriorMoveBase& base) const {
    auto* move = dynamic_cast<AnimalJumpWindow*>(&base);
    if (move == nullptr) return;
    move->JumpFix = JumpFix;
    move->JumpRight = JumpRight;
    move->ActionFix = ActionFix;
    move->ActionSit = ActionSit;
    move->AroundInRoom = AroundInRoom;
}

void RubAgainstTest::ApplySwitches(AnimalInteriorMoveBase& base) const {
    auto* move = dynamic_cast<AnimalRubAgainst*>(&base);
    if (move == nullptr) return;
    move->LocationFix = LocationFix;
    move->DirectionRight = DirectionRight;
}

namespace {

// Starts a kind's registration as an extension of FurnitureTestBase, so each block below lists
// only the kind's own fields. The returned builder lets the Field calls chain.
template <class T>
engine::ComponentTypeBuilder<T> Member(const std::string& name) {
    return engine::ComponentRegistry::Register<T>(name).template Extends<FurnitureTestBase>();
}

}  // namespace

// The strings are the keys scene data uses: a C++ member may be renamed while its string stays,
// but changing a string cuts off the values stored under it. The base is registered ahead of the
// kinds that extend it.
void RegisterFurnitureTestTypes() {
    engine::ComponentRegistry::Register<FurnitureTestBase>("FurnitureTestBase")
        .Field("AdditionScenes", &FurnitureTestBase::AdditionScenes)
        .Field("TargetAnimal", &FurnitureTestBase::TargetAnimal)
        .Field("Automatic", &FurnitureTestBase::Automatic);
    Member<EnterCardboardTest>("EnterCardboardTest")
        .Field("CardboardObjects", &EnterCardboardTest::CardboardObjects)
        .Field("ApproachFix", &EnterCardboardTest::ApproachFix)
        .Field("AroundFix", &EnterCardboardTest::AroundFix)
        .Field("StayFix", &EnterCardboardTest::StayFix)
        .Field("StayPattern", &EnterCardboardTest::StayPattern)
        .Field("ExitFix", &EnterCardboardTest::ExitFix)
        .Field("StretchFix", &EnterCardboardTest::StretchFix);
    Member<CatScratherTest>("CatScratherTest")
        .Field("ScratcherObjects", &CatScratherTest::ScratcherObjects)
        .Field("ActionFix", &CatScratherTest::ActionFix)
        .Field("AroundScratcher", &CatScratherTest::AroundScratcher);
    Member<MountCatTowerTest>("MountCatTowerTest")
        .Field("TowerObjects", &MountCatTowerTest::TowerObjects);
    Member<JumpHurdleTest>("JumpHurdleTest")
        .Field("HurdleObjects", &JumpHurdleTest::HurdleObjects)
        .Field("NextJumpFix", &JumpHurdleTest::NextJumpFix)
        .Field("NextJumpAround", &JumpHurdleTest::NextJumpAround);
    Member<JackintheBoxTest>("JackintheBoxTest")
        .Field("JackintheBoxObjects", &JackintheBoxTest::JackintheBoxObjects)
        .Field("ApproachFix", &JackintheBoxTest::ApproachFix)
        .Field("ApproachSmell", &JackintheBoxTest::ApproachSmell)
        .Field("AroundBox", &JackintheBoxTest::AroundBox)
        .Field("SurprisedFix", &JackintheBoxTest::SurprisedFix)
        .Field("Surprised", &JackintheBoxTest::Surprised);
    Member<MountBedTest>("MountBedTest")
        .Field("BedObjects", &MountBedTest::BedObjects)
        .Field("RelaxFix", &MountBedTest::RelaxFix)
        .Field("RelaxPattern", &MountBedTest::RelaxPattern);
    Member<MountCushionTest>("MountCushionTest")
        .Field("CushionObjects", &MountCushionTest::CushionObjects)
        .Field("RelaxFix", &MountCushionTest::RelaxFix)
        .Field("RelaxPattern", &MountCushionTest::RelaxPattern);
    Member<SlideSliderTest>("SlideSliderTest")
        .Field("SliderObjects", &SlideSliderTest::SliderObjects)
        .Field("DirectionFix", &SlideSliderTest::DirectionFix)
        .Field("DirectionNegative", &SlideSliderTest::DirectionNegative);
    Member<SmellPlantTest>("SmellPlantTest")
        .Field("PlantObjects", &SmellPlantTest::PlantObjects)
        .Field("ActionFix", &SmellPlantTest::ActionFix)
        .Field("ActionSmell", &SmellPlantTest::ActionSmell);
    Member<TreadmillTest>("TreadmillTest")
        .Field("TreadmillObjects", &TreadmillTest::TreadmillObjects)
        .Field("RunTypeFix", &TreadmillTest::RunTypeFix)
        .Field("Running", &TreadmillTest::Running);
    // There is no piece list here or in RubAgainstTest: both find their piece by type in the open
    // scenes.
    Member<JumpWindowTest>("JumpWindowTest")
        .Field("WindowFix", &JumpWindowTest::WindowFix)
        .Field("WindowRight", &JumpWindowTest::WindowRight)
        .Field("JumpFix", &JumpWindowTest::JumpFix)
        .Field("JumpRight", &JumpWindowTest::JumpRight)
        .Field("ActionFix", &JumpWindowTest::ActionFix)
        .Field("ActionSit", &JumpWindowTest::ActionSit)
        .Field("AroundInRoom", &JumpWindowTest::AroundInRoom);
    Member<RubAgainstTest>("RubAgainstTest")
        .Field("LocationFix", &RubAgainstTest::LocationFix)
        .Field("LocationSide", &RubAgainstTest::LocationSide)
        .Field("DirectionRight", &RubAgainstTest::DirectionRight);
}

}  // namespace Morvane
