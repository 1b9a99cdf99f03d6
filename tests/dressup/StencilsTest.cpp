// The charm-point mode on a packed cat with the packed content: the shapes offered, what each
// choice paints on the pet's materials and keeps in its record, the camera's turn per part, and
// the editor's states driven through its buttons and the back key.
#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "content/text/TextData.h"
#include "core/AndroidBackKey.h"
#include "core/EventNotifier.h"
#include "dressup/CStencilsController.h"
#include "dressup/CStencilsParameterManager.h"
#include "dressup/UIStencil.h"
#include "engine/Log.h"
#include "engine/MathUtil.h"
#include "engine/ui/UIScreen.h"
#include "pet/PetFixture.h"
#include "pet/body/AnimalController.h"
#include "pet/camera/OffsetRotationCamera.h"
#include "save/UserData.h"
#include "ui/UICommon.h"

using namespace Morvane;
using Ev = EventNotifier::Type;
using Parts = EStencilsParts;
using Shape = EStencilsShape;

namespace {

// Drives the charm-point editor on one cat and checks what it leaves in the pet's record, on its
// base and fur materials and in the editor's state machine. SetUp loads the parameters, placement
// tables and texts and creates an empty pet record; Open then brings up the cat and the editor and
// hands both to the controller. What the editor should open with, such as a saved part or owned
// shapes, has to be written before Open. After that a test acts either through real button presses
// or by sending the selection events straight to the controller, runs some frames, and reads the
// results back.
class Stencils : public pettest::PackedPets {
protected:
    void SetUp() override {
        PackedPets::SetUp();
        bool loaded = false;
        // The parameters arrive through a callback that writes a local by reference, so the wait
        // has to end inside this function. A failed assertion here makes gtest skip the test body.
        GameParam::LoadParams([&] { loaded = true; }, false);
        ASSERT_TRUE(FramesUntil([&] { return loaded; }));
        CStencilsParameterManager::LoadParameters();
        if (auto table = AssetBundleLoader::LoadAsset<engine::TableAsset>("text_param", "TextParam")) {
            TextParamSO texts;
            texts.ReadJson(table->data());
            TextData::Init(Language::en, texts);
        }
        UICommon::CreateEventSystem();
        UserData::Init();
        record = UserData::AddAnimalData(-1);
        record->Data().SetDefault();
        UserData::PlayTutorial(TutorialType::CharmPoint);  // seen: no tutorial over the editor
    }

    // A player's shape record by item id.
    static void Own(int itemId, bool counted) {
        // The number and the flag go together: an uncounted record has 0 and no Counted flag.
        // Records are appended without a check for duplicates, so two calls with the same id leave
        // two records in call order.
        StencilsPurchaseSaveData d(itemId, counted ? 1 : 0, 0);
        if (counted) d.FlagOn(ItemFlags::Counted);
        UserData::GetUserData().Data().purcahseUserSaveData.billingStencilsShapeDataList.push_back(d);
    }
    // Swaps the default items for an empty table, which leaves the player's own records as the
    // only source of offered shapes.
    static void NoDefaultShapes() { StoreTable("DefaultItemsParam", Json::array()); }

    // The mode as the room starts it, on a cat named like its model.
    void Open() {
        pet = LoadPet(Animal::Cat, 0);
        ASSERT_TRUE(pet);
        view = pet->GetComponent<AnimalController>();
        pet->transform()->position({1.0f, 0.0f, 2.0f});  // the mode puts it at the origin
        // The template comes in through a callback, so frames run until the pointer is set;
        // instantiating before that would have nothing to copy.
        std::shared_ptr<engine::TemplateAsset> tree;
        AssetBundleLoader::LoadAssetAsync<engine::TemplateAsset>("ui_stencil", "Stencils", [&](auto t) { tree = t; });
        ASSERT_TRUE(FramesUntil([&] { return tree != nullptr; }));
        mode = engine::Instantiate(tree);
        controller = mode->GetComponent<CStencilsController>();
        ui = mode->GetComponent<UIStencil>();
        ASSERT_TRUE(controller && ui);
        // The callback counts instead of setting a flag, so a mode that ended twice would show as
        // 2. The frames afterwards let the editor reach its first state before a test looks at it.
        controller->StartStencils([this] { ++finished; }, pet, record);
        Frames(30);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Tick();
    }
    // A failed assertion in a helper returns from the helper only. The test records the failure
    // with the driver's error text and then carries on with its next line.
    void Press(const std::string& path) {
        std::string error;
        ASSERT_TRUE(driver.Press(path, &error)) << error;
        Frames(30);
    }
    // Sends the part straight to the listeners without touching the part list, so the editor's
    // state and its decided entry are not driven by this, unlike with Press.
    void Choose(Parts part) {
        EventNotifier::Notify(Ev::UI_OnPartSelected, part);
        Frames(5);
    }
    // A reference to the live record, not a snapshot: values read through it change with the next
    // choice. A test that compares before and after has to copy it first.
    const SStencilsParamSaveData& Saved() const { return record->Data().stencilData; }
    Stencil::States State() const { return ui->_fsm->State(); }
    float Base(const char* property) const { return view->baseMaterial()->GetFloat(property); }
    float Fur(const char* property) const { return view->furMaterial()->GetFloat(property); }
    // Charm points counted so far (the counter itself is capped by the achievement table).
    int CharmPoints() const { return log.Count("Add Achivement:SetCharmPoint"); }
    // The shapes the shape list shows, in order.
    std::vector<Shape> ShapeList() const {
        std::vector<Shape> out;
        for (const auto& d : ui->_fsm->_shapeItemDatas) out.push_back(d.Shape);
        return out;
    }

    AnimalDataAccessorPtr record;
    engine::GameObject* pet = nullptr;
    AnimalController* view = nullptr;
    engine::GameObject* mode = nullptr;
    CStencilsController* controller = nullptr;
    UIStencil* ui = nullptr;
    engine::UIDriver driver;
    // Capturing starts when the fixture is constructed, ahead of SetUp, so CharmPoints gives a
    // running total for the whole test.
    engine::LogCapture log;
    int finished = 0;
};

}  // namespace

// The placement tables are looked up by the bare model name, such as Cat_Mike, while an
// instantiated pet carries the (Clone) suffix; a name without the suffix has to pass unchanged.
TEST(StencilRules, NamesYawsAndFurMasks) {
    engine::GameObject* clone = engine::GameObject::Create("Cat_Mike(Clone)");
    engine::GameObject* plain = engine::GameObject::Create("Cat_Bengal");
    EXPECT_EQ(CStencilsController::AnimalNameConverter(clone), "Cat_Mike");
    EXPECT_EQ(CStencilsController::AnimalNameConverter(plain), "Cat_Bengal");
    const std::pair<Parts, float> yaws[] = {{Parts::None, 0}, {Parts::HeadLeft, 0},   {Parts::HeadRight, 0},
                                            {Parts::BodyLeft, 270}, {Parts::BodyRight, 90}, {Parts::TailLeft, 180},
                                            {Parts::TailRight, 180}};
    for (const auto& [part, yaw] : yaws) EXPECT_EQ(CStencilsController::PreviewYaw(part), yaw) << static_cast<int>(part);
    // The layer's opacity is 0..1: the table's 255 is an opaque layer.
    EXPECT_STREQ(CStencilsController::FurMaskName(255.0f / 255.0f), "Fur_default");
    // 200 / 255 is about 0.78, a layer that is not fully opaque, and it selects the cut mask
    // instead of the default one.
    EXPECT_STREQ(CStencilsController::FurMaskName(200.0f / 255.0f), "Fur_cut");
}

// Player records by item id (offered once counted), default shapes (CharmPoint rows: Heart,
// Spade, Clover in the content) always offered, the list in shape order.
TEST_F(Stencils, OfferedShapesFollowThePlayersRecordsAndTheDefaults) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, bool>> records;  // item id, counted
        std::vector<Shape> offered;
    };
    // Id 7 stands for Star and 18 for Rose. The second case stores 18 before 7 and still expects
    // Star before Rose, so the order comes from the shape and not from the records. In the last
    // case the uncounted record comes first and hides the counted one behind it, so Star is not
    // offered.
    const Case cases[] = {
        {"defaults only", {}, {Shape::Heart, Shape::Spade, Shape::Clover}},
        {"a counted record", {{18, true}, {7, true}}, {Shape::Heart, Shape::Spade, Shape::Clover, Shape::Star, Shape::Rose}},
        {"an uncounted record", {{7, false}}, {Shape::Heart, Shape::Spade, Shape::Clover}},
        {"an uncounted default", {{2, false}}, {Shape::Heart, Shape::Spade, Shape::Clover}},
        {"an unknown id", {{999, true}}, {Shape::Heart, Shape::Spade, Shape::Clover}},
        {"the first record of a shape wins", {{7, false}, {7, true}}, {Shape::Heart, Shape::Spade, Shape::Clover}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one user data object; without the clear, each case would also see the
        // records of those before it.
        UserData::GetUserData().Data().purcahseUserSaveData.billingStencilsShapeDataList.clear();
        for (const auto& [id, counted] : c.records) Own(id, counted);
        // A new controller per case keeps the owned shapes of the previous case out. The rules
        // need no pet and no opened editor.
        CStencilsController rules;
        rules.SetDictionary();
        EXPECT_EQ(CStencilsController::OfferedShapes(rules.m_OwnShapes), c.offered);
    }
}

TEST_F(Stencils, TheFirstPartPaintsAHeartInTheFirstColourAndKeepsIt) {
    Open();
    ASSERT_EQ(State(), Stencil::States::Top);
    UserData::DoReserveAutoSave();
    Choose(Parts::HeadLeft);
    const SStencilsParamSaveData& s = Saved();
    EXPECT_EQ(s.PartsIndex, static_cast<int>(Parts::HeadLeft));
    EXPECT_EQ(s.ShapeIndex, static_cast<int>(Shape::Heart));
    EXPECT_EQ(s.ColorIndex, 0);
    EXPECT_EQ(glm::vec3(s.Color_R, s.Color_G, s.Color_B), glm::vec3(ui->_colors.at(0)));
    // The table's placement of Cat_Mike / HeadLeft / Heart on both layers, in the record and on the materials.
    auto base = CStencilsParameterManager::GetParameters("Cat_Mike", Shape::Heart, Parts::HeadLeft, EStencilsShader::Base);
    auto fur = CStencilsParameterManager::GetParameters("Cat_Mike", Shape::Heart, Parts::HeadLeft, EStencilsShader::Fur);
    ASSERT_TRUE(base && fur);
    // Index 0 of the saved parameters is the base layer and index 1 the fur layer.
    EXPECT_EQ(s.GetParam(0), *base);
    EXPECT_EQ(s.GetParam(1), *fur);
    EXPECT_FLOAT_EQ(Base("_scale"), base->m_Scale);
    EXPECT_FLOAT_EQ(Base("_rotator"), base->m_Rotator);
    EXPECT_FLOAT_EQ(Base("_transform_x"), base->m_TransformX);
    EXPECT_FLOAT_EQ(Fur("_transform_y"), fur->m_TransformY);
    EXPECT_EQ(view->baseMaterial()->GetTexture("_Custompatten"), "Heart");
    // The two materials spell the pattern property differently, and the names are case-sensitive.
    // The base layer gets the shape's own texture, while the fur layer gets a mask picked by its
    // opacity.
    EXPECT_EQ(view->furMaterial()->GetTexture("_custompatten"), CStencilsController::FurMaskName(fur->m_Alpha));
    // Red, green and blue come from the chosen colour but the alpha comes from the placement
    // table, so the palette entry's own alpha plays no part.
    EXPECT_EQ(view->baseMaterial()->GetColor("_Color0"), glm::vec4(glm::vec3(ui->_colors.at(0)), base->m_Alpha));
    EXPECT_TRUE(UserData::IsReservedAutoSave());
}

TEST_F(Stencils, PartNoneHidesAndAPartAgainRestoresTheTablePlacement) {
    Open();
    Choose(Parts::BodyRight);
    // Taken by value, because the record behind Saved is overwritten by the choices that follow.
    const SStencilsParamSaveData painted = Saved();
    // None hides the stencil by setting the scale of both layers to 0. Shape and colour stay in
    // the record, so a later part can bring them back.
    Choose(Parts::None);
    EXPECT_EQ(Saved().BaseScale, 0.0f);
    EXPECT_EQ(Saved().FurScale, 0.0f);
    EXPECT_EQ(Base("_scale"), 0.0f);
    EXPECT_EQ(Fur("_scale"), 0.0f);
    EXPECT_EQ(Saved().ShapeIndex, painted.ShapeIndex);
    EXPECT_EQ(Saved().ColorIndex, painted.ColorIndex);

    // A shape or colour chosen with part None stays in the working copy only.
    EventNotifier::Notify(Ev::UI_OnShapeSelected, Shape::Star);
    StencilColorData blue;
    blue.Index = 5;
    blue.Color = ui->_colors.at(5);
    EventNotifier::Notify(Ev::UI_OnColorSelected, blue);
    Frames(5);
    EXPECT_EQ(Saved().ShapeIndex, painted.ShapeIndex);
    EXPECT_EQ(Saved().ColorIndex, painted.ColorIndex);
    EXPECT_EQ(controller->m_CurrentSetting.ShapeIndex, static_cast<int>(Shape::Star));

    // Choosing a part again commits the working copy: the Star and colour 5 picked under None now
    // reach the record, with the table's placement for Star on this part, not the earlier shape's.
    Choose(Parts::BodyRight);
    auto base = CStencilsParameterManager::GetParameters("Cat_Mike", Shape::Star, Parts::BodyRight, EStencilsShader::Base);
    ASSERT_TRUE(base);
    EXPECT_EQ(Saved().GetParam(0), *base);
    EXPECT_EQ(Saved().ColorIndex, 5);
    EXPECT_EQ(view->baseMaterial()->GetTexture("_Custompatten"), "Star");
    EXPECT_EQ(view->baseMaterial()->GetColor("_Color0"), glm::vec4(glm::vec3(blue.Color), base->m_Alpha));
}

TEST_F(Stencils, OpeningWithASavedPartTurnsTheCameraToItsYawInThePreviewFraming) {
    record->Data().stencilData.PartsIndex = static_cast<int>(Parts::BodyLeft);
    record->Data().stencilData.ShapeIndex = static_cast<int>(Shape::Heart);
    Open();
    // The camera turns over a number of frames, so the rig is read only after it has had time to
    // settle.
    Frames(120);
    auto* rig = engine::GameObject::Find("OffsetRotationCamera")->GetComponent<OffsetRotationCamera>();
    ASSERT_TRUE(rig);
    const RotationCameraParameter& p = ui->_cameraParameter;
    const glm::quat want = engine::Euler(p.PreviewRot.at(0) + glm::vec3(0, 270, 0));
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared with 1. This also accepts equal turns written with different angles, such as 270
    // and -90 degrees.
    EXPECT_NEAR(std::abs(glm::dot(engine::Euler(rig->_offsetRot), want)), 1.0f, 1e-4);
    EXPECT_EQ(rig->_offsetPos, p.PreviewPos.at(0));
    EXPECT_EQ(pet->transform()->position(), glm::vec3(0));
    EXPECT_NEAR(pet->transform()->eulerAngles().y, 90.0f, 1e-3);
}

// The editor through its buttons: browsing previews, back restores the decided entry, deciding
// counts the charm point for parts other than None, one back-key handler per state.
TEST_F(Stencils, BrowsingPreviewsBackRestoresAndDecidingCountsTheCharmPoint) {
    Open();
    EXPECT_EQ(AndroidBackKey::AndroidBackKeyEvent.Count(), 1);
    EXPECT_FALSE(ui->_topAdjustmentButton->gameObject()->activeSelf());
    Press("Top/Part");
    ASSERT_EQ(State(), Stencil::States::Part);
    // Still 1 after the change of state: the top state's handler has gone and the part list's has
    // taken its place. A leftover handler would make one back key step out twice.
    EXPECT_EQ(AndroidBackKey::AndroidBackKeyEvent.Count(), 1);
    Press("TailLeft");  // moves the cursor: the pet shows it
    EXPECT_EQ(Saved().PartsIndex, static_cast<int>(Parts::TailLeft));
    EXPECT_GT(Saved().BaseScale, 0.0f);
    // The cursor's part was already written to the record while browsing, so leaving the list has
    // to write the decided part back, not merely close the window.
    driver.Back();
    Frames(30);
    EXPECT_EQ(State(), Stencil::States::Top);
    EXPECT_EQ(Saved().PartsIndex, static_cast<int>(Parts::None));  // the decided part again
    EXPECT_EQ(Saved().BaseScale, 0.0f);
    EXPECT_EQ(CharmPoints(), 0);

    Press("Top/Part");
    Press("HeadRight");
    Press("HeadRight");  // a tap on the entry under the cursor decides
    EXPECT_EQ(State(), Stencil::States::Top);
    EXPECT_EQ(ui->_fsm->_CurrentPartIndex, static_cast<int>(Parts::HeadRight));
    // Entry 0 is None and entry 2 is HeadRight; the check mark has to leave the old entry as well
    // as appear on the new one.
    EXPECT_TRUE(ui->_fsm->_partItemDatas.at(2).IsCheckMark);
    EXPECT_FALSE(ui->_fsm->_partItemDatas.at(0).IsCheckMark);
    EXPECT_EQ(CharmPoints(), 1);
    Press("Top/Part");
    Press("PartWindow/Decide");  // the decided part again: counted again
    EXPECT_EQ(CharmPoints(), 2);
    Press("Top/Part");
    // One press only moves the cursor to None, so the Decide button is needed to settle it. The
    // count stays at 2 because None is not a charm point.
    Press("None");
    Press("PartWindow/Decide");
    EXPECT_EQ(CharmPoints(), 2);
    EXPECT_EQ(Saved().BaseScale, 0.0f);
}

TEST_F(Stencils, ASavedShapeAmongFewOfferedOpensOnItsEntryAndBackReappliesIt) {
    NoDefaultShapes();
    Own(1, true), Own(7, true), Own(18, true);  // Heart, Star, Rose
    record->Data().stencilData.PartsIndex = static_cast<int>(Parts::HeadLeft);
    record->Data().stencilData.ShapeIndex = static_cast<int>(Shape::Star);
    Open();
    EXPECT_EQ(ShapeList(), (std::vector<Shape>{Shape::Heart, Shape::Star, Shape::Rose}));
    // The index is a position in the offered list, not the shape's number: among Heart, Star and
    // Rose, Star is at 1. With the default shapes present, Star would follow Heart, Spade and
    // Clover at 3.
    EXPECT_EQ(ui->_fsm->_CurrentShapeIndex, 1);
    EXPECT_TRUE(ui->_fsm->_shapeItemDatas.at(1).IsCheckMark);
    Press("Top/Shape");
    EXPECT_EQ(ui->_shapeWindow->CurrentIndex, 1);
    Press("Rose");
    EXPECT_EQ(Saved().ShapeIndex, static_cast<int>(Shape::Rose));
    // Leaves through the window's own button instead of the back key; both have to put the decided
    // shape back in the record and on the material.
    Press("ShapeWindow/Back");
    EXPECT_EQ(Saved().ShapeIndex, static_cast<int>(Shape::Star));
    EXPECT_EQ(view->baseMaterial()->GetTexture("_Custompatten"), "Star");
}

TEST_F(Stencils, APetWithoutAStencilOpensOnNoneTheFirstShapeAndTheFirstColour) {
    Open();
    EXPECT_TRUE(ui->_fsm->_partItemDatas.at(0).IsCheckMark);
    EXPECT_TRUE(ui->_fsm->_shapeItemDatas.at(0).IsCheckMark);
    EXPECT_TRUE(ui->_fsm->_colorItemDatas.at(0).IsCheckMark);
    EXPECT_EQ(controller->m_DefaultColor, ui->_colors.at(0));
}

// The preview shows the part under the cursor from the part list, the decided part from the
// others, and always returns to the list it came from; Top's back ends the mode once.
TEST_F(Stencils, PreviewReturnsToItsListAndTopBackFinishesOnce) {
    // One entry per preview event: the part's number when the preview opens, and an empty value
    // when it closes.
    std::vector<std::optional<int>> previews;
    // The listener is bound to this object through a weak pointer, so it has to stay alive for the
    // whole test. It is declared after the list and therefore destroyed before it, which means the
    // binding expires while the list still exists.
    auto owner = std::make_shared<int>(0);
    EventNotifier::AddListener(Ev::UI_OnPreviewSelected, EventNotifier::WeakDelegate::Bind(std::weak_ptr<int>(owner), [&](const std::any& a) {
        // The pointer form of any_cast gives null for a payload that is not an int, where the
        // reference form would throw.
        const int* part = std::any_cast<int>(&a);
        previews.push_back(part ? std::optional<int>(*part) : std::nullopt);
    }));
    Open();
    Press("Top/Part");
    Press("BodyLeft");
    Press("PartWindow/Preview");
    EXPECT_EQ(State(), Stencil::States::Preview);
    driver.Back();
    Frames(30);
    EXPECT_EQ(State(), Stencil::States::Part);
    Press("PartWindow/Back");
    Press("Top/Color");
    Press("ColorWindow/Preview");
    Press("Preview/Back");
    EXPECT_EQ(State(), Stencil::States::Color);
    // BodyLeft was only under the cursor, and the part list's back button dropped it. The colour
    // list therefore previews the decided part, which is still None.
    EXPECT_EQ(previews, (std::vector<std::optional<int>>{static_cast<int>(Parts::BodyLeft), std::nullopt,
                                                         static_cast<int>(Parts::None), std::nullopt}));
    Press("ColorWindow/Back");
    Press("Top/Back");
    Frames(60);
    EXPECT_EQ(State(), Stencil::States::Finish);
    EXPECT_EQ(AndroidBackKey::AndroidBackKeyEvent.Count(), 0);
    EXPECT_EQ(finished, 1);
    // With no handler registered any more, a further back key must not run the finish callback a
    // second time.
    driver.Back();
    Frames(30);
    EXPECT_EQ(finished, 1);
}
