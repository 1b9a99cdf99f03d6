// The clothes shop on a packed cat, as the room opens it (DressShopping on "Shopping"): the menu's
// designs and colours from the buyable records, the NEW marks, try-ons on the pet, buying with the
// exact money and the wear-it question, the refusals, the preview camera's limits, and what
// leaving gives back.
#include <gtest/gtest.h>

#include <string>

#include "core/AndroidBackKey.h"
#include "core/EventNotifier.h"
#include "dressup/DressUpFixture.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "pet/body/AnimalController.h"
#include "pet/mind/AnimalThinkBase.h"
#include "save/UserData.h"
#include "shop/DressShopping.h"
#include "shop/OverrideDisplay.h"
#include "ui/PinchInOut.h"
#include "ui/SwipeInput.h"
#include "support/Frames.h"

using namespace Morvane;
using Pos = AccesoryPosition;
using Part = ClothShopController::Part;
using MenuState = ClothShopController::State;

namespace {

constexpr int32_t kOnSale = static_cast<int32_t>(ItemFlags::IsBuyable);
constexpr int32_t kNew = static_cast<int32_t>(ItemFlags::IsBuyable) | static_cast<int32_t>(ItemFlags::IsNew);

class ClothesShop : public dressuptest::DressUp {
protected:
    void SetUp() override {
        DressUp::SetUp();
        Master::Achievement::Init(Language::en, "achievement", nullptr, false);
        NewPlayer();
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->tag("MainCamera");
        cam->AddComponent<engine::Camera>();
        popups = EventNotifier::WeakDelegate::Bind(std::weak_ptr<int>(alive), [this](const std::any& text) {
            if (auto* s = std::any_cast<std::string>(&text)) popupTexts.push_back(*s);
        });
        questions = EventNotifier::WeakDelegate::Bind(std::weak_ptr<int>(alive), [this](const std::any& text) {
            if (auto* s = std::any_cast<std::string>(&text)) questionTexts.push_back(*s);
        });
        EventNotifier::AddListener(EventNotifier::Type::UI_DispPopUpDialog, popups);
        EventNotifier::AddListener(EventNotifier::Type::UI_DispYesNoDialog, questions);
    }
    void TearDown() override {
        EventNotifier::RemoveListener(EventNotifier::Type::UI_DispPopUpDialog, popups);
        EventNotifier::RemoveListener(EventNotifier::Type::UI_DispYesNoDialog, questions);
        if (shopping) engine::Object::Destroy(shopping);
        engine::Engine::Tick();
    }
    // One cat in the first room; the first-visit shop message seen, so the shop opens at once.
    void NewPlayer() {
        UserData::Init();
        record = UserData::AddAnimalData(-1);
        ASSERT_TRUE(record);
        record->Data().SetDefault();
        record->Data().SetPersonalData("Mike", Animal::Cat, 0, 1, Sex::Female, AnimalCharacter{}, AnimalCharacterDetail{},
                                       AnimalTail::Long, 0, 0);
        UserData::GetUserData().AddEventFlag(Bits(EventFlags::TutorialFirstShop));
        popupTexts.clear();
        questionTexts.clear();
        finished = loadedResources = 0;
    }
    static void Sell(void (*set)(const AccesorySaveData&), std::initializer_list<std::array<int32_t, 3>> items) {
        for (auto [id, count, flags] : items) set(AccesorySaveData(id, count, flags));
    }
    // The room's part: the shop on "Shopping" with the room's one pet; true once the menu is up.
    bool Open(std::array<int32_t, 6> worn = {-1, -1, -1, -1, -1, -1}) {
        record->Data().accesories = worn;
        pet = LoadPet(Animal::Cat, 0);
        if (!pet) return false;
        DressChanger::Loader room(nullptr, false);  // the room dresses its pet before any shop
        room.LoadClothData(View(), *record, nullptr);
        shopping = engine::GameObject::Create("Shopping");
        shop = shopping->AddComponent<DressShopping>();
        shop->_animals = {pet};
        shop->_animalIds = {record->Id()};
        shop->_accesoryIdsList = {&record->Data().accesories};
        shop->OnFinished = [this] { ++finished; };
        shop->OnLoadedResources = [this] { ++loadedResources; };
        const bool open = FramesUntil([this] {
            return Fsm() && Fsm()->CurrentState() == ShoppingFSMBase::State::Shop && Menu() &&
                   Menu()->CurrentState() == MenuState::Window && Fsm()->DressLoader();
        });
        LoadsLand();  // what the pet wears
        return open;
    }
    DressShoppingFSM* Fsm() const { return shop ? shop->GetFsm() : nullptr; }
    ClothShopController* Menu() const { return Fsm() ? Fsm()->Controller() : nullptr; }
    AnimalController* View() const { return pet->GetComponent<AnimalController>(); }
    // n frames of the game's own work: frames while a load (a try-on, a template) is still under
    // way do not count.
    void Frames(int n) {
        testsupport::FramesUntil([] { return false; }, n, [] { engine::Engine::Tick(); });
    }
    // Frames until what the last press started (try-ons, worn items) is on the pet.
    static void LoadsLand() {
        testsupport::FramesUntilIdle([] { engine::Engine::Tick(); });
    }
    // The player's presses, as the menu's buttons run them.
    void PartButton(Part part) {
        Menu()->OnMainMenuButton(static_cast<int>(part));
        LoadsLand();
    }
    void DesignAt(int index) {
        Menu()->tabWindow()->ExecMove(index, false);
        Menu()->OnDecideGroup();
        LoadsLand();
    }
    void ColourAt(int index) {
        Menu()->subWindow()->ExecMove(index, false);
        LoadsLand();
    }
    static std::vector<int> Shown(MenuWindowBase* window) {
        std::vector<int> ids;
        for (const auto& p : window->_iconParamList) ids.push_back(p->id);
        return ids;
    }
    static std::vector<bool> ShownNew(MenuWindowBase* window) {
        std::vector<bool> marks;
        for (const auto& p : window->_iconParamList) marks.push_back(p->isNew);
        return marks;
    }
    static ClothShopIcon* Icon(MenuWindowBase* window, int index) {
        return dynamic_cast<ClothShopIcon*>(window->_menuScrollRect->IconParamList().at(static_cast<size_t>(index)));
    }
    static std::string WornMaterial(AnimalController* view, bool is_tmp) {
        engine::GameObject* item = view->Accesory(Pos::Dress, is_tmp);
        auto* renderer = item ? item->GetComponentInChildren<engine::Renderer>(true) : nullptr;
        return renderer && renderer->sharedMaterial() ? renderer->sharedMaterial()->name() : "";
    }
    const AccesorySaveData& Dress(int id) const {
        for (const auto& r : UserData::GetDressDataList())
            if (r.id == id) return r;
        throw std::runtime_error("no dress record " + std::to_string(id));
    }
    int& Points() { return UserData::GetUserData().Data().point; }

    AnimalDataAccessorPtr record;
    engine::GameObject* pet = nullptr;
    engine::GameObject* shopping = nullptr;
    DressShopping* shop = nullptr;
    int finished = 0, loadedResources = 0;
    std::shared_ptr<int> alive = std::make_shared<int>(0);
    EventNotifier::WeakDelegate popups, questions;
    std::vector<std::string> popupTexts, questionTexts;
};

}  // namespace

// Only buyable records are listed; a design is made by its first buyable colour and is new when
// any colour is. Designs show neither price nor sold-out text; an owned colour is sold out.
TEST_F(ClothesShop, TheMenuListsBuyableDesignsAndColoursWithTheirMarks) {
    Sell(&UserData::SetDressData, {{{1, 1, kOnSale}}, {{2, 0, kNew}}, {{3, 0, kOnSale}}, {{4, 0, 0}}, {{8, 0, kNew}}});
    Sell(&UserData::SetNeckAcceData, {{{1, 0, kOnSale}}, {{3, 0, kOnSale}}, {{5, 0, kOnSale}}});
    ASSERT_TRUE(Open());
    EXPECT_EQ(loadedResources, 1);
    ClothShopController* menu = Menu();
    EXPECT_EQ(Shown(menu->tabWindow()), (std::vector<int>{1, 3, 8}));  // border, hoodie, flower
    EXPECT_EQ(ShownNew(menu->tabWindow()), (std::vector<bool>{true, false, true}));
    ASSERT_EQ(menu->ColorsOf(Part::Dress).size(), 4u);  // dress 4 is not on sale
    for (int i = 0; i < 3; ++i) {
        ClothShopIcon* design = Icon(menu->tabWindow(), i);
        EXPECT_FALSE(design->_priceObj->activeSelf());
        EXPECT_FALSE(design->_soldOutText->gameObject()->parent()->activeSelf());
    }
    DesignAt(0);
    ASSERT_EQ(menu->CurrentState(), MenuState::SubWindow);
    EXPECT_EQ(Shown(menu->subWindow()), (std::vector<int>{1, 2}));
    EXPECT_FALSE(Icon(menu->subWindow(), 0)->_priceObj->activeSelf());  // owned
    EXPECT_TRUE(Icon(menu->subWindow(), 0)->_soldOutText->gameObject()->parent()->activeSelf());
    EXPECT_TRUE(Icon(menu->subWindow(), 1)->_priceObj->activeSelf());
    EXPECT_EQ(Icon(menu->subWindow(), 1)->_price->text(), "400");
    menu->OnBackColor();

    // Neck: the collar (basic) only under tab 0.
    PartButton(Part::Neck);
    EXPECT_EQ(Shown(menu->tabWindow()), (std::vector<int>{1, 3, 5}));
    const std::vector<std::vector<int>> tabs = {{5}, {3}, {}};  // Neck, Bandana, Unique
    for (const auto& expected : tabs) {
        menu->tabWindow()->MoveTab(1, true);
        EXPECT_EQ(Shown(menu->tabWindow()), expected);
    }
}

// The cursor clears a colour's saved NEW flag when it arrives and its mark when it leaves; the
// design keeps its mark until the cursor has reached its last new colour.
TEST_F(ClothesShop, ADesignKeepsItsNewMarkUntilItsLastNewColourHasBeenSeen) {
    Sell(&UserData::SetDressData, {{{1, 0, kNew}}, {{2, 0, kNew}}, {{3, 0, kNew}}});
    ASSERT_TRUE(Open());
    ClothShopController* menu = Menu();
    const auto& design = *menu->groupIcons().at(0);
    DesignAt(0);  // border: the cursor on colour 1
    EXPECT_FALSE(Dress(1).IsNew());
    EXPECT_TRUE(menu->ColorsOf(Part::Dress)[0]->isNew);  // its mark stays while the cursor is on it
    EXPECT_TRUE(design.isNew);
    ColourAt(1);
    EXPECT_FALSE(menu->ColorsOf(Part::Dress)[0]->isNew);
    EXPECT_FALSE(Dress(2).IsNew());
    EXPECT_FALSE(design.isNew);  // colour 2 was the last new one of the border
    menu->OnBackColor();
    EXPECT_FALSE(menu->ColorsOf(Part::Dress)[1]->isNew);  // leaving the colours clears the last one
    EXPECT_TRUE(menu->groupIcons().at(1)->isNew);         // the hoodie is not touched
    EXPECT_TRUE(Dress(3).IsNew());
}

// Exactly the money held buys the colour; "yes" puts it on: the worn dress goes into the try-on
// set, the new id is written into the pet's own record; after the shop only the new dress is worn.
// "no" keeps it bought and not worn.
TEST_F(ClothesShop, BuyingWithTheExactMoneyAndAnsweringTheQuestion) {
    for (bool wear : {true, false}) {
        SCOPED_TRACE(wear ? "yes" : "no");
        NewPlayer();
        Sell(&UserData::SetDressData, {{{1, 1, kOnSale}}, {{2, 0, kNew}}});
        Points() = 400;
        ASSERT_TRUE(Open({-1, -1, -1, -1, -1, 1}));
        ASSERT_EQ(WornMaterial(View(), false), "mt_cos_cloth_border_001");
        ClothShopController* menu = Menu();
        DesignAt(0);
        ColourAt(1);
        EXPECT_EQ(WornMaterial(View(), true), "mt_cos_cloth_border_002");  // tried on
        menu->OnDecideColor();
        ASSERT_EQ(menu->CurrentState(), MenuState::Game);
        const int handlers = AndroidBackKey::AndroidBackKeyEvent.Count();
        menu->OnBuy();
        EXPECT_EQ(Points(), 0);
        EXPECT_EQ(Dress(2).count, 1);
        EXPECT_EQ(menu->CurrentState(), MenuState::SubWindow);
        ASSERT_EQ(questionTexts.size(), 1u);
        EXPECT_EQ(AndroidBackKey::AndroidBackKeyEvent.Count(), handlers - 1);  // the question has the back key
        EventNotifier::Notify(EventNotifier::Type::UI_OnOutYesNoDialog, wear);
        LoadsLand();
        EXPECT_EQ(AndroidBackKey::AndroidBackKeyEvent.Count(), handlers);
        EXPECT_EQ(record->Data().accesories[static_cast<size_t>(Pos::Dress)], wear ? 2 : 1);
        EXPECT_TRUE(Icon(menu->subWindow(), 1)->_soldOutText->gameObject()->parent()->activeSelf());

        AndroidBackKey::AndroidBackKeyEvent.Invoke();  // colours -> designs
        AndroidBackKey::AndroidBackKeyEvent.Invoke();  // designs -> closing
        ASSERT_TRUE(FramesUntil([this] { return finished == 1; }));
        engine::Object::Destroy(shopping);  // as the room does on the close
        shopping = nullptr;
        LoadsLand();
        EXPECT_EQ(WornMaterial(View(), false), wear ? "mt_cos_cloth_border_002" : "mt_cos_cloth_border_001");
        EXPECT_FALSE(View()->Accesory(Pos::Dress, true));
        engine::Object::Destroy(pet);
        Frames(1);
    }
}

// One point short the amount window refuses the buy and stays open; an owned colour opens no
// amount window; an id that is not in the colour list is priced and sold never.
TEST_F(ClothesShop, RefusalsChangeNothing) {
    Sell(&UserData::SetDressData, {{{1, 1, kOnSale}}, {{2, 0, kOnSale}}});
    Points() = 399;
    ASSERT_TRUE(Open());
    ClothShopController* menu = Menu();
    DesignAt(0);
    ColourAt(1);
    menu->OnDecideColor();
    ASSERT_EQ(menu->CurrentState(), MenuState::Game);
    EXPECT_TRUE(menu->payment()->PriceOver());
    menu->OnBuy();
    EXPECT_EQ(menu->CurrentState(), MenuState::Game);
    EXPECT_EQ(Points(), 399);
    EXPECT_EQ(Dress(2).count, 0);
    EXPECT_TRUE(questionTexts.empty());
    AndroidBackKey::AndroidBackKeyEvent.Invoke();  // the amount window closes
    EXPECT_EQ(menu->CurrentState(), MenuState::SubWindow);

    ColourAt(0);  // owned
    menu->OnDecideColor();
    EXPECT_EQ(menu->CurrentState(), MenuState::SubWindow);
    EXPECT_EQ(popupTexts.size(), 1u);
    AndroidBackKey::AndroidBackKeyEvent.Invoke();  // the back key still leaves the colours
    EXPECT_EQ(menu->CurrentState(), MenuState::Window);

    DesignAt(0);
    menu->subWindow()->SetSelectId(99);  // not a listed colour
    menu->SwitchPayment(true, false);
    EXPECT_EQ(menu->CurrentState(), MenuState::SubWindow);
    EXPECT_EQ(popupTexts.size(), 1u);
}

// A try-on still loading when the cursor goes back to the designs is dropped when it arrives; one
// that has arrived is taken off.
TEST_F(ClothesShop, AGroupChangeDropsTheTryOn) {
    Sell(&UserData::SetDressData, {{{1, 0, kOnSale}}, {{2, 0, kOnSale}}});
    ASSERT_TRUE(Open());
    ClothShopController* menu = Menu();
    DesignAt(0);
    ASSERT_TRUE(View()->Accesory(Pos::Dress, true));
    menu->OnBackColor();
    LoadsLand();
    EXPECT_FALSE(View()->Accesory(Pos::Dress, true));
    DesignAt(0);
    menu->subWindow()->ExecMove(1, false);  // colour 2 starts loading
    menu->OnBackColor();                    // and the cursor is back on the designs at once
    LoadsLand();
    EXPECT_FALSE(View()->Accesory(Pos::Dress, true));
}

// The preview camera zooms within -1.5 .. -0.8 and turns by swipe x 50, not while a pinch goes on.
TEST_F(ClothesShop, ThePreviewCameraKeepsItsLimits) {
    Sell(&UserData::SetDressData, {{{1, 0, kOnSale}}});
    ASSERT_TRUE(Open());
    DressShoppingFSM* fsm = Fsm();
    ASSERT_TRUE(fsm->Swipe() && fsm->Pinch());
    engine::Camera* camera = fsm->Display()->BgCamera();
    engine::GameObject* rig = fsm->Display()->CameraParent();
    ASSERT_TRUE(camera && rig);
    fsm->Swipe()->enabled(false);  // the test steps them
    fsm->Pinch()->enabled(false);
    using engine::TouchPhase;
    auto pinch = [&](float apart, TouchPhase phase) {
        fsm->Pinch()->Step({{0, TouchPhase::Stationary, {100, 500}, {}}, {1, phase, {100 + apart, 500}, {}}});
    };
    pinch(100, TouchPhase::Began);
    pinch(500, TouchPhase::Moved);  // scale +4
    fsm->ExecShop();
    EXPECT_FLOAT_EQ(camera->transform()->localPosition().z, -0.8f);
    pinch(10, TouchPhase::Moved);  // scale -4.9
    const float yaw = rig->transform()->localEulerAngles().y;
    engine::PointerEventData e;
    e.position = {500, 900};
    fsm->Swipe()->OnPointerDown(e);
    e.position = {700, 900};
    fsm->Swipe()->OnDrag(e);
    fsm->Swipe()->Update();
    ASSERT_NE(fsm->Swipe()->Delta().x, 0.0f);
    fsm->ExecShop();
    EXPECT_FLOAT_EQ(camera->transform()->localPosition().z, -1.5f);
    EXPECT_FLOAT_EQ(rig->transform()->localEulerAngles().y, yaw);  // pinching: no turn
    fsm->Pinch()->Step({});                                           // the pinch ends
    fsm->ExecShop();
    EXPECT_NEAR(rig->transform()->localEulerAngles().y, yaw + fsm->Swipe()->Delta().x * 50.0f, 1e-3);
}

// Opening clears only the clothes shop's notice flag; leaving gives the pets back: off the preview
// layer, their minds no longer controlled, the chaser gone.
TEST_F(ClothesShop, OpeningClearsItsOwnNoticeAndLeavingGivesThePetBack) {
    const int32_t notices = Bits(EventFlags::MenuInfoDressShop) | Bits(EventFlags::MenuInfoFoodShop) |
                            Bits(EventFlags::MenuInfoToyShop) | Bits(EventFlags::MenuInfoInteriorShop);
    UserData::GetUserData().AddEventFlag(notices);
    Sell(&UserData::SetDressData, {{{1, 0, kOnSale}}});
    ASSERT_TRUE(Open());
    UserDataAccessor& user = UserData::GetUserData();
    EXPECT_FALSE(user.IsOnEventFlag(Bits(EventFlags::MenuInfoDressShop)));
    for (EventFlags other : {EventFlags::MenuInfoFoodShop, EventFlags::MenuInfoToyShop, EventFlags::MenuInfoInteriorShop})
        EXPECT_TRUE(user.IsOnEventFlag(Bits(other)));
    auto* think = pet->GetComponent<AnimalThinkBase>();
    if (think) {
        EXPECT_TRUE(think->IsControlled());
    }
    EXPECT_EQ(pet->transform()->position(), glm::vec3(0.0f));
    engine::GameObject* body = View()->gameObject()->GetComponentInChildren<engine::SkinnedMeshRenderer>(true)->gameObject();
    EXPECT_EQ(body->layer(), OverrideDisplay::GetOverrideLayer());
    ASSERT_TRUE(engine::GameObject::Find(DressShoppingFSM::CHASER_NAME));

    AndroidBackKey::AndroidBackKeyEvent.Invoke();
    ASSERT_TRUE(FramesUntil([this] { return finished == 1; }));
    engine::Object::Destroy(shopping);
    shopping = nullptr;
    Frames(2);
    EXPECT_EQ(body->layer(), 0);
    if (think) {
        EXPECT_FALSE(think->IsControlled());
    }
    EXPECT_FALSE(engine::GameObject::Find(DressShoppingFSM::CHASER_NAME));
}

// Preview, colours, designs: the back key leaves one state at a time with one handler registered
// at each step; the part buttons answer only on the designs; the last step closes the shop once.
TEST_F(ClothesShop, TheBackKeyStepsOutStateByStateAndClosesTheShopOnce) {
    Sell(&UserData::SetBodyAcceData, {{{1, 0, kOnSale}}});
    ASSERT_TRUE(Open());
    ClothShopController* menu = Menu();
    auto handlers = [] { return AndroidBackKey::AndroidBackKeyEvent.Count(); };
    const int base = handlers() - 1;
    PartButton(Part::Body);
    menu->OnPreviewButton();  // nothing outside the colours
    EXPECT_EQ(menu->CurrentState(), MenuState::Window);
    DesignAt(0);
    ASSERT_EQ(menu->CurrentState(), MenuState::SubWindow);
    menu->OnMainMenuButton(static_cast<int>(Part::Dress));
    EXPECT_EQ(menu->mainMenuIndex(), static_cast<int>(Part::Body));
    engine::RectTransform* image = menu->_renderImageLayout.get();
    ASSERT_TRUE(image);
    const glm::vec2 home = image->anchoredPosition();
    menu->OnPreviewButton();
    ASSERT_EQ(menu->CurrentState(), MenuState::Preview);
    EXPECT_EQ(handlers(), base + 1);
    EXPECT_TRUE(FramesUntil([&] { return image->anchoredPosition() == glm::vec2(0.0f); }, 200));  // slid to the middle
    menu->OnPreviewBackButton();
    EXPECT_TRUE(FramesUntil([&] { return image->anchoredPosition() == home; }, 200));
    menu->OnPreviewButton();
    for (MenuState next : {MenuState::SubWindow, MenuState::Window, MenuState::Finish}) {
        AndroidBackKey::AndroidBackKeyEvent.Invoke();
        Frames(2);
        EXPECT_EQ(menu->CurrentState(), next);
        EXPECT_EQ(handlers(), base + (next == MenuState::Finish ? 0 : 1));
    }
    ASSERT_TRUE(FramesUntil([this] { return finished > 0; }));
    Frames(5);
    EXPECT_EQ(finished, 1);
}
