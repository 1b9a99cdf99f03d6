// The older disc menu over the packed content: the disc rows, the text table, the item-menu and
// disc-icon templates; the player owns three kinds of disc and one used up.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <map>

#include "content/AssetBundleLoader.h"
#include "content/master/Master.h"
#include "content/text/TextData.h"
#include "core/EventNotifier.h"
#include "core/sound/Audio.h"
#include "disc/DiscMenu.h"
#include "engine/Engine.h"
#include "engine/Paths.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/UIBuilder.h"
#include "save/UserData.h"
#include "startup/GameRegistration.h"
#include "support/ShippedContent.h"
#include "support/TestEnvironment.h"
#include "ui/UICommon.h"
#include "ui/menu/MenuWindowBase.h"

using namespace Morvane;
using engine::AudioPlayLog;
using Type = EventNotifier::Type;
using State = MenuCommonBase::State;

namespace {

using testsupport::FramesUntil;

// Fixture for cases that start from a menu which has already listed its discs. `owned` keeps the
// ids in the order of the master table, `kinds` maps each kind to the one id owned of it, and
// `raised` collects the menu's events in the order they come, so a case can compare all three
// directly.
class OlderDiscMenu : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testsupport::UsePackedContent());
        Master::Disc::Init(Language::en, "disc", nullptr, false);
        ASSERT_TRUE(testsupport::UseShippedTexts());
        audio = testsupport::SystemSounds({"decide", "cancel", "select"});
        Audio::Init();
        UICommon::CreateEventSystem();
        UserData::Init();
        // One disc of each kind that has one, and a used-up one.
        for (int id : Master::Disc::GetIds()) {
            const DiscType type = Master::Disc::GetParam(id)->_.discType;
            // Only the first disc of a kind is taken: with ids of kinds A, A, B the first and
            // third are owned. The tab checks rely on this, as each kind's tab must then list
            // exactly one id.
            if (type == DiscType::Games || kinds.count(type)) continue;
            kinds[type] = id;
            // The 5 + id is the number the button must show for a selected disc. It differs from
            // disc to disc, so a number taken from the wrong disc is noticed: id 3 gives "8", id 4
            // gives "9".
            UserData::SetDiscData(ToySaveData(id, 2, 5 + id, 0));
            owned.push_back(id);
        }
        // With two or more discs `owned.front()` and `owned.back()` differ, and a tab of one kind
        // cannot be mistaken for the full list.
        ASSERT_GE(owned.size(), 2u);
        for (int id : Master::Disc::GetIds())
            if (std::find(owned.begin(), owned.end(), id) == owned.end()) {
                UserData::SetDiscData(ToySaveData(id, 0, 3, 0));
                usedUp = id;
                break;
            }
        // Were every id in the table owned, `usedUp` would still be -1 and the check that a
        // used-up disc is left out would prove nothing.
        ASSERT_GE(usedUp, 0);
        // The lambda captures the fixture, so each delegate is bound to a weak pointer to `owner`,
        // which expires when the fixture is destroyed.
        for (Type t : {Type::UI_OnOutDiscUI, Type::UI_OnOutDiscConventionUI, Type::UI_OnFadeDiscMenu})
            EventNotifier::AddListener(t, EventNotifier::WeakDelegate::Bind(std::weak_ptr<int>(owner), [this, t](const std::any&) {
                                           raised.push_back(t);
                                       }));
        menu = MakeMenu();
        // The window and its icons appear in the menu's own frames, so the cases may use
        // `_menuWindow` without a null check only after this wait.
        ASSERT_TRUE(FramesUntil([this] { return menu->_menuWindow && !menu->_menuWindow->_iconParamList.empty(); }));
        // Sounds from the set-up are dropped here, so that a case compares just the ones it
        // causes.
        AudioPlayLog::Clear();
    }

    // Makes a blocking load out of the asynchronous one by running frames, at most 4000, until the
    // callback has come. `done` is kept apart from the pointer, so a load that ends with null also
    // stops the wait and is then reported by name. ASSERT cannot be used in a function that
    // returns a value, hence EXPECT.
    static std::shared_ptr<engine::TemplateAsset> Template(const std::string& package, const std::string& name) {
        std::shared_ptr<engine::TemplateAsset> t;
        bool done = false;
        AssetBundleLoader::LoadAssetAsync<engine::TemplateAsset>(package, name, [&](std::shared_ptr<engine::TemplateAsset> a) {
            t = std::move(a);
            done = true;
        });
        FramesUntil([&] { return done; }, 4000);
        EXPECT_NE(t, nullptr) << name;
        return t;
    }
    // Gives the object an animator with the shared fade controller. The cases later ask such
    // animators for "ui_menu_group_idle" and "ui_menu_group_outidle".
    static engine::Animator* Fading(engine::GameObject* object) {
        auto* anim = object->AddComponent<engine::Animator>();
        anim->runtimeAnimatorController(
            AssetBundleLoader::LoadAsset<engine::AnimatorControllerAsset>("ui_animator", "ui_fade")->controller());
        return anim;
    }

    // Puts the menu together by hand: the component first, then the templates, sprites and objects
    // it refers to. From AddComponent on no frame may run until the last field is set, so
    // `Template` must not be called further down.
    DiscMenu* MakeMenu() {
        // Loaded first: the loads run frames, and the menu starts at its first frame.
        auto window = Template("ui_item_menu", "UIMenuWindow");
        auto icon = Template("flying_disk_manager", "UIDiscMenuIcon");
        auto cursor = Template("ui_cursor_group", "UI_cursor_group");
        engine::Canvas* canvas = engine::UIBuilder::CreateCanvas("Menu", 0);
        auto* m = canvas->gameObject()->AddComponent<DiscMenu>();
        m->_menuWindowPrefab = window;
        m->_iconPrefab = icon;
        m->_cursorPrefab = cursor;
        for (const char* tab : {"ui_submenu_tab_00", "ui_submenu_tab_01", "ui_submenu_tab_02", "ui_submenu_tab_03"})
            m->_tabSprites.push_back(AssetBundleLoader::LoadAsset<engine::Sprite>("ui_item_menu", tab));
        for (int id : owned)
            m->_iconSprites.push_back(
                AssetBundleLoader::LoadAsset<engine::Sprite>("flying_disk_manager", Master::Disc::GetParam(id)->_.GetIconSpriteName()));
        m->_defaultSprite = AssetBundleLoader::LoadAsset<engine::Sprite>("flying_disk_manager", "toy_disc_default");
        engine::GameObject* buttons = engine::GameObject::Create("Buttons", canvas->gameObject());
        m->_buttonParent = Fading(buttons);
        engine::GameObject* game = engine::GameObject::Create("GameButton", buttons);
        m->_gameButton = Fading(game);
        m->_buttonImage = engine::GameObject::Create("Image", game)->AddComponent<engine::Image>();
        m->_buttonDurable = engine::GameObject::Create("Durable", game)->AddComponent<engine::Text>();
        engine::GameObject* mainMenu = engine::GameObject::Create("MainMenu", canvas->gameObject());
        Fading(mainMenu);
        // "Disc" has to come first: `FirstMainMenuImage` looks at the front button, and the
        // selected disc's sprite is expected there.
        for (const char* name : {"Disc", "Other"})
            m->_mainMenuButtons.emplace_back(engine::UIBuilder::CreateButton(name, mainMenu, name, {0, 800}, {200, 100})->gameObject());
        engine::GameObject* cards = engine::GameObject::Create("PetInfo", canvas->gameObject());
        Fading(cards);
        m->_petInfoParent = cards;
        return m;
    }
    // The ids come in list order, so comparing them with `owned` checks the sorting as well as the
    // contents.
    std::vector<int> Shown() const {
        std::vector<int> ids;
        for (const auto& p : menu->_menuWindow->_iconParamList) ids.push_back(p->id);
        return ids;
    }
    // The cases count on each read giving just the sounds since the read before; one calls it
    // merely to drop earlier ones.
    static std::vector<std::string> Played() { return testsupport::PlayedSounds(); }
    static bool InState(engine::Animator* anim, const char* state) { return anim->GetCurrentAnimatorStateInfo(0).IsName(state); }
    // An image on the button's own object wins over one on a child. The result is null when there
    // is neither, which the case asserts on before using it.
    engine::Image* FirstMainMenuImage() const {
        engine::GameObject* first = menu->_mainMenuButtons.front().get();
        auto* image = first->GetComponent<engine::Image>();
        return image ? image : first->GetComponentInChildren<engine::Image>(true);
    }

    std::shared_ptr<AudioSettingSO> audio;
    std::shared_ptr<int> owner = std::make_shared<int>(0);
    std::map<DiscType, int> kinds;
    std::vector<int> owned;
    int usedUp = -1;
    std::vector<Type> raised;
    DiscMenu* menu = nullptr;
};

}  // namespace

TEST_F(OlderDiscMenu, ItListsTheOwnedDiscsByKindAndStartsInGameWithTheSelectedDiscButtonIn) {
    EXPECT_EQ(Shown(), owned) << "the used-up disc is not listed";
    EXPECT_EQ(menu->CurrentState(), State::Game);
    EXPECT_EQ(menu->_emptyText, TextData::GetText("Meal_DoNotHaveItem"));
    for (const auto& [type, id] : kinds) {
        // Tab 0 lists all kinds, so a kind sits one tab after its enum value: the kind of value 2
        // is on tab 3.
        menu->OnChangeTab(static_cast<int>(type) + 1);
        EXPECT_EQ(Shown(), std::vector<int>{id}) << "tab " << static_cast<int>(type) + 1;
    }
    menu->OnChangeTab(0);
    EXPECT_EQ(Shown(), owned);
    ASSERT_TRUE(FramesUntil([this] { return InState(menu->_gameButton.get(), "ui_menu_group_idle"); }, 120));
}

TEST_F(OlderDiscMenu, OpeningGoesBackToTheStateBeforeAndClosingReturnsToGameWithoutStateChecks) {
    const State before = menu->_prevState;
    // The argument tells whether the list is closed: false opens it with "decide", true closes it
    // with "cancel".
    menu->SwitchFade(false);
    EXPECT_EQ(menu->CurrentState(), before);
    EXPECT_EQ(Played(), std::vector<std::string>{"decide"});
    ASSERT_TRUE(FramesUntil([this] { return InState(menu->_gameButton.get(), "ui_menu_group_outidle"); }, 120))
        << "the selected-disc button leaves while the list shows";
    menu->SwitchFade(true);
    EXPECT_EQ(menu->CurrentState(), State::Game);
    EXPECT_EQ(menu->_prevState, before) << "closing keeps the state to go back to";
    EXPECT_EQ(Played(), std::vector<std::string>{"cancel"});
    ASSERT_TRUE(FramesUntil([this] { return InState(menu->_gameButton.get(), "ui_menu_group_idle"); }, 120));
    EXPECT_TRUE(InState(menu->_petInfoParent->GetComponent<engine::Animator>(), "ui_menu_group_outidle"));
    menu->SwitchFade(true);
    EXPECT_EQ(menu->CurrentState(), State::Game) << "a second close is carried out again";
    EXPECT_EQ(Played(), std::vector<std::string>{"cancel"});
}

TEST_F(OlderDiscMenu, ASelectedDiscShowsOnTheButtonAndTheFirstMainMenuButton) {
    // The last disc is not the one the cursor starts on, so the sprite and number cannot be right
    // merely because the first disc was shown.
    const int id = owned.back();
    menu->OnChangeSelect(id, true);
    const auto* icon = menu->FindIcon(id);
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->sprite, nullptr);
    EXPECT_EQ(menu->_buttonImage->sprite, icon->sprite);
    ASSERT_NE(FirstMainMenuImage(), nullptr);
    EXPECT_EQ(FirstMainMenuImage()->sprite, icon->sprite);
    EXPECT_EQ(menu->_buttonDurable->text(), std::to_string(5 + id));
    EXPECT_TRUE(icon->selected);
    menu->OnChangeSelect(id, false);
    EXPECT_EQ(menu->_buttonImage->sprite, menu->_defaultSprite);
    EXPECT_EQ(FirstMainMenuImage()->sprite, menu->_defaultSprite);
    EXPECT_EQ(menu->_buttonDurable->text(), "0");
}

TEST_F(OlderDiscMenu, TheWindowsDecideTakesTheCursorDiscAndTheEndReportsTheFreePlayMenuOut) {
    menu->SwitchFade(false);
    menu->_menuWindow->_decideButton->onClick.Invoke();
    EXPECT_EQ(raised, std::vector<Type>{Type::UI_OnFadeDiscMenu});
    EXPECT_EQ(menu->SelectId(), owned.front()) << "the disc under the cursor";
    // Closing the list raises events and plays sounds of its own. Both records are emptied after
    // it, so that what follows comes from `FinishThrowMode`.
    menu->SwitchFade(true);
    raised.clear();
    Played();

    menu->FinishThrowMode();
    EXPECT_EQ(menu->CurrentState(), State::Finish);
    // The state is Finish at once, but the event may take some frames. The fixture listens to the
    // convention variant too, so the comparison below also fails if that one is raised.
    ASSERT_TRUE(FramesUntil([this] { return !raised.empty(); }, 300));
    EXPECT_EQ(raised, std::vector<Type>{Type::UI_OnOutDiscUI});
    const std::vector<std::string> sounds = Played();
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.front(), "cancel");
}
