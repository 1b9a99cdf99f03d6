#pragma once
// The furniture test scenes' components: one per kind of furniture, all of one family. When the
// component starts it loads its extra scenes next to the test scene and switches off every camera
// but the main one (LoadAdditionScene), then runs its test routine. The settings mirror the
// kind's furniture move: the pet, up to four pieces of the kind, the move's override switches and
// the automatic flag. The test routine hands the pet to the first piece set (the window and the
// cage tests, which list no pieces: the first of their kind in the open scenes), copies the
// switches the move has onto it as the move starts, and asks for the automatic stay when set;
// without a pet or a piece it does nothing. The component never saves and keeps nothing between
// frames.
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "furniture/Interiors.h"

namespace Morvane {

class FurnitureTestBase : public engine::Behaviour {
public:
    std::vector<std::string> AdditionScenes = {""};
    engine::Ref<engine::GameObject> TargetAnimal;
    bool Automatic = false;

    engine::Routine LoadAdditionScene();

protected:
    bool _isChangeDebugFlags = true;

    void Start() override;
    engine::Routine StartTest();
    engine::Routine UpdateTest();
    engine::Routine UpdateAnimalTest();

    // The piece the pet is handed to; null when the scene sets none.
    virtual Interior_Base* TestPiece() const = 0;
    // Copies the switches onto the move the piece installed.
    virtual void ApplySwitches(AnimalInteriorMoveBase& move) const = 0;

    template <class Piece>
    static Interior_Base* FirstSet(const std::vector<engine::Ref<Piece>>& pieces) {
        for (const auto& piece : pieces)
            if (piece) return piece.get();
        return nullptr;
    }
    // The first piece of the kind on an active object of the open scenes.
    template <class Piece>
    static Interior_Base* FirstInScenes() {
        return engine::Object::FindObjectOfType<Piece>(false);
    }

private:
    void HandOver();
};

class EnterCardboardTest : public FurnitureTestBase {
public:
    std::vector<engine::Ref<Interior_Cardboard>> CardboardObjects = std::vector<engine::Ref<Interior_Cardboard>>(4);
    bool ApproachFix = false;
    bool AroundFix = false;
    bool StayFix = false;
    int StayPattern = 0;
    bool ExitFix = false;
    bool StretchFix = false;

    engine::Routine StartEnterCardboardTest() { return StartTest(); }
    engine::Routine UpdateEnterCardboardTest() { return UpdateTest(); }
    engine::Routine UpdateEnterCardboardAnimalTest() { return UpdateAnimalTest(); }

protected:
    Interior_Base* TestPiece() const override { return FirstSet(CardboardObjects); }
    void ApplySwitches(AnimalInteriorMoveBase& move) const override;
};

class CatScratherTest : public FurnitureTestBase {
public:
    std::vector<engine::Ref<Interior_CatScratcher>> ScratcherObjects = std::vector<engine::Ref<Interior_CatScratcher>>(4);
    bool ActionFix = false;
    bool AroundScratcher = false;

    engine::Routine StartCatScratcherTest() { return StartTest(); }
    engine::Routine UpdateCatScratcherTest() { return UpdateTest(); }
    engine::Routine UpdateCatScratcherAnimalTest() { return UpdateAnimalTest(); }

protected:
    Interior_Base* TestPiece() const override { return FirstSet(ScratcherObjects); }
    void ApplySwitches(AnimalInteriorMoveBase& move) const override;
};

class MountCatTowerTest : public FurnitureTestBase {
public:
    std::vector<engine::Ref<Interior_CatTower>> TowerObjects = std::vector<engine::Ref<Interior_CatTower>>(4);

    engine::Routine StartMountCatTowerTest() { return StartTest(); }
    engine::Routine UpdateMountCatTowerTest() { return UpdateTest(); }
    engine::Routine UpdateMountCatTowerAnimalTest() { return UpdateAnimalTest(); }

protected:
    Interior_Base* TestPiece() const override { return FirstSet(TowerObjects); }
    void ApplySwitches(AnimalInteriorMoveBase& move) const override;
};

class JumpHurdleTest : public FurnitureTestBase {
public:
    std::vector<engine::Ref<Interior_Hurdle>> HurdleObjects = std::vector<engine::Ref<Interior_Hurdle>>(4);
    bool NextJumpFix = false;
    bool NextJumpAround = false;

    engine::Routine StartJumpHurdleTest() { return StartTest(); }
    engine::Routine UpdateJumpHurdleTest() { return UpdateTest(); }
    engine::Routine UpdateJumpHurdleAnimalTest() { return UpdateAnimalTest(); }

protected:
    Interior_Base* TestPiece() const override { return FirstSet(HurdleObjects); }
    void ApplySwitches(AnimalInteriorMoveBase& move) const override;
};

class JackintheBoxTest : public FurnitureTestBase {
public:
    std::vector<engine::Ref<Interior_JackintheBox>> JackintheBoxObjects = std::vector<engine::Ref<Interior_JackintheBox>>(4);
    bool ApproachFix = false;
    bool ApproachSmell = false;
    bool AroundBox = false;
    bool SurprisedFix = false;
    bool Surprised = false;

    engine::Routine StartJackintheBoxTest() { return StartTest(); }
    engine::Routine UpdateJackintheBoxTest() { return UpdateTest(); }
    engine::Routine UpdateJackintheBoxAnimalTest() { return UpdateAnimalTest(); }

protected:
    Interior_Base* TestPiece() const override { return FirstSet(JackintheBoxObjects); }
    void ApplySwitches(AnimalInteriorMoveBase& move) const override;
};

class MountBedTest : public FurnitureTestBase {
public:
    std::vector<engine::Ref<Interior_MountBed>> BedObjects = std::vector<engine::Ref<Interior_MountBed>>(4);
    bool RelaxFix = false;
    int RelaxPattern = 0;

    engine::Routine StartMountBedTest() { return StartTest(); }
    engine::Routine UpdateMountBedTest() { return UpdateTest(); }
    engine::Routine UpdateMountBedAnimalTest() { return UpdateAnimalTest(); }

protected:
    Interior_Base* TestPiece() const override { return FirstSet(BedObjects); }
    void ApplySwitches(AnimalInteriorMoveBase& move) const override;
};

class MountCushionTest : public FurnitureTestBase {
public:
    std::vector<engine::Ref<Interior_MountCushion>> CushionObjects = std::vector<engine::Ref<Interior_MountCushion>>(4);
    bool RelaxFix = false;
    int RelaxPattern = 0;

    engine::Routine StartMountCushionTest() { return StartTest(); }
    engine::Routine UpdateMountCushionTest() { return UpdateTest(); }
    engine::Routine UpdateMountCushionAnimalTest() { return UpdateAnimalTest(); }

protected:
    Interior_Base* TestPiece() const override { return FirstSet(CushionObjects); }
    void ApplySwitches(AnimalInteriorMoveBase& move) const override;
};

class SlideSliderTest : public FurnitureTestBase {
public:
    std::vector<engine::Ref<Interior_Slider>> SliderObjects = std::vector<engine::Ref<Interior_Slider>>(4);
    bool DirectionFix = false;
    bool DirectionNegative = false;

    engine::Routine StartSlideSliderTest() { return StartTest(); }
    engine::Routine UpdateSlideSliderTest() { return UpdateTest(); }
    engine::Routine UpdateSlideSliderAnimalTest() { return UpdateAnimalTest(); }

protected:
    Interior_Base* TestPiece() const override { return FirstSet(SliderObjects); }
    void ApplySwitches(AnimalInteriorMoveBase& move) const override;
};

class SmellPlantTest : public FurnitureTestBase {
public:
    std::vector<engine::Ref<Interior_SmellPlant>> PlantObjects = std::vector<engine::Ref<Interior_SmellPlant>>(4);
    bool ActionFix = false;
    bool ActionSmell = false;

    engine::Routine StartSmellPlantTest() { return StartTest(); }
    engine::Routine UpdateSmellPlantTest() { return UpdateTest(); }
    engine::Routine UpdateSmellPlantAnimalTest() { return UpdateAnimalTest(); }

protected:
    Interior_Base* TestPiece() const override { return FirstSet(PlantObjects); }
    void ApplySwitches(AnimalInteriorMoveBase& move) const override;
};

class TreadmillTest : public FurnitureTestBase {
public:
    std::vector<engine::Ref<Interior_Treadmill>> TreadmillObjects = std::vector<engine::Ref<Interior_Treadmill>>(4);
    bool RunTypeFix = false;
    bool Running = false;

    engine::Routine StartTreadmillTest() { return StartTest(); }
    engine::Routine UpdateTreadmillTest() { return UpdateTest(); }
    engine::Routine UpdateTreadmillAnimalTest() { return UpdateAnimalTest(); }

protected:
    Interior_Base* TestPiece() const override { return FirstSet(TreadmillObjects); }
    void ApplySwitches(AnimalInteriorMoveBase& move) const override;
};

class JumpWindowTest : public FurnitureTestBase {
public:
    bool WindowFix = false;
    bool WindowRight = false;
    bool JumpFix = false;
    bool JumpRight = false;
    bool ActionFix = false;
    bool ActionSit = false;
    bool AroundInRoom = false;

    engine::Routine StartJumpWindowTest() { return StartTest(); }
    engine::Routine UpdateJumpWindowTest() { return UpdateTest(); }
    engine::Routine UpdateJumpWindowAnimalTest() { return UpdateAnimalTest(); }

protected:
    Interior_Base* TestPiece() const override { return FirstInScenes<Interior_Window>(); }
    void ApplySwitches(AnimalInteriorMoveBase& move) const override;
};

class RubAgainstTest : public FurnitureTestBase {
public:
    bool LocationFix = false;
    bool LocationSide = false;
    bool DirectionRight = false;

    engine::Routine StartRubAgainstTest() { return StartTest(); }
    engine::Routine UpdateRubAgainstTest() { return UpdateTest(); }
    engine::Routine UpdateRubAgainstAnimalTest() { return UpdateAnimalTest(); }

protected:
    Interior_Base* TestPiece() const override { return FirstInScenes<Interior_Cage>(); }
    void ApplySwitches(AnimalInteriorMoveBase& move) const override;
};

// Registers the twelve components for scene data.
void RegisterFurnitureTestTypes();

}  // namespace Morvane
