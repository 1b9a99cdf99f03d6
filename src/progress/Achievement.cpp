/*
 * Runs the achievement window as a state machine: loading, tutorial, an optional notice, display,
 * finish. Build instantiates the window, fills the first page and wires the buttons; from then on
 * page, cursor, experience bar and advert lock are driven by clicks and by routines started on the
 * parent. The saved playerExp chases playerTargetExp one level at a time, each level-up stopping
 * at a popup whose closing resumes the chase. _backHandler records who owns the Android back key,
 * and _finishing shuts out late answers once leaving has begun. Callbacks that may outlive the
 * machine test _life first.
 */
#include "progress/Achievement.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "content/AssetBundleLoader.h"
#include "content/master/Master.h"
#include "content/param/GameParam.h"
#include "content/text/TextData.h"
#include "core/AndroidBackKey.h"
#include "core/CAdService.h"
#include "core/EventNotifier.h"
#include "core/sound/Audio.h"
#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/assets/ObjectTree.h"
#include "engine/ui/UIScreen.h"
#include "progress/tutorial/Tutorial.h"
#include "save/UserData.h"

namespace Morvane {

// ---- UIAchievementIcon

void UIAchievementIcon::Awake() {
    if (!_animator) _animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
}

// Also runs when a page is shown again, so both marks follow the saved state rather than the
// moment of creation.
void UIAchievementIcon::Init(const std::string& countText, bool isNew, bool isCleared) {
    if (_countText) _countText->text(countText);
    SetBool("New", isNew);
    SetBool("Clear", isCleared);
}

void UIAchievementIcon::StartButtonAnimation(AnimationUtil::ButtonAnimStates state) {
    // An icon on a hidden page is left alone; states other than Highlighted and Normal change
    // nothing.
    if (!gameObject()->activeInHierarchy()) return;
    if (state == AnimationUtil::ButtonAnimStates::Highlighted) SetBool("Select", true);
    else if (state == AnimationUtil::ButtonAnimStates::Normal) SetBool("Select", false);
}

void UIAchievementIcon::SetBool(const char* name, bool on) {
    if (_animator) _animator->SetBool(name, on);
}

bool UIAchievementIcon::GetBool(const char* name) const { return _animator && _animator->GetBool(name); }

void UIAchievementIcon::RegisterType() {
    using C = UIAchievementIcon;
    engine::ComponentRegistry::Register<C>("UIAchievementIcon")
        .Field("_countText", &C::_countText)
        .Field("_button", &C::_button)
        .Field("_animator", &C::_animator);
}

void UIAchievementParam::RegisterType() {
    using C = UIAchievementParam;
    engine::ComponentRegistry::Register<C>("UIAchievementParam")
        .Field("rewardAdValue", &C::rewardAdValue)
        .Field("waitTime", &C::waitTime)
        .Field("window", &C::window)
        .Field("categoryText", &C::categoryText)
        .Field("achivementDescriptionText", &C::achivementDescriptionText)
        .Field("achivementDescriptionText2", &C::achivementDescriptionText2)
        .Field("achivementDescriptionText2_value", &C::achivementDescriptionText2_value)
        .Field("countText", &C::countText)
        .Field("clearIcon", &C::clearIcon)
        .Field("iconOrgs", &C::iconOrgs)
        .Field("tabIcons", &C::tabIcons)
        .Field("tabNewIcons", &C::tabNewIcons)
        .Field("scrollView", &C::scrollView)
        .Field("backButton", &C::backButton)
        .Field("ownerText", &C::ownerText)
        .Field("playerLevel", &C::playerLevel)
        .Field("playerPoint", &C::playerPoint)
        .Field("playerExp", &C::playerExp)
        .Field("rewardADTitle", &C::rewardADTitle)
        .Field("rewardADGroup", &C::rewardADGroup)
        .Field("rewardADLimitTimeGroup", &C::rewardADLimitTimeGroup)
        .Field("rewardAD", &C::rewardAD)
        .Field("rewardADText1", &C::rewardADText1)
        .Field("rewardADText2", &C::rewardADText2)
        .Field("rewardADLimitTime", &C::rewardADLimitTime)
        .Field("SkipButton", &C::SkipButton)
        .Field("RewardPopGroup", &C::RewardPopGroup)
        .Field("RewardPopGroup2", &C::RewardPopGroup2)
        .Field("RewardPopLevelUpText", &C::RewardPopLevelUpText)
        .Field("RewardPopOwnerText", &C::RewardPopOwnerText)
        .Field("PrevLevelText", &C::PrevLevelText)
        .Field("NextLevelText", &C::NextLevelText)
        .Field("RewardPopItems", &C::RewardPopItems)
        .Field("RewardPopItemImages", &C::RewardPopItemImages)
        .Field("RewardPopItemSprites", &C::RewardPopItemSprites)
        .Field("RewardPopItemTexts", &C::RewardPopItemTexts)
        .Field("RewardPopButton", &C::RewardPopButton);
}

// ---- the level rules

namespace {

using Buttons = AnimationUtil::ButtonAnimStates;

// Returns a reference, so assignments made through it change the player's data itself and not a
// copy.
UserSaveData& Player() { return UserData::GetUserData().Data(); }

// The three helpers from here skip an unset reference, so a window that lacks one of these
// controls does not stop the caller.
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text(value);
}

void Show(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetAlpha(const engine::Ref<engine::CanvasGroup>& group, float alpha) {
    if (group) group->alpha = alpha;
}

// "{0:#,0}": a whole number with thousands separators.
std::string Grouped(int value) {
    // Widened before the sign is dropped, as the lowest int has no positive counterpart.
    std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
    // Commas go in from the right: 1234567 becomes 1234,567 and then 1,234,567. Stopping above
    // zero keeps 123 free of a leading comma.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<size_t>(i), ",");
    return value < 0 ? "-" + digits : digits;
}

std::string Rounded(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.0f", value);
    return buffer;
}

// The counter an achievement row watches; the walk distance is kept as the bits of a float.
int CounterOf(AchievementType type) {
    const auto& counters = Player().achievementCounters;
    const auto i = static_cast<size_t>(type);
    // A type beyond the saved counters reads as zero instead of indexing past the end.
    if (i >= counters.size()) return 0;
    // Cut off rather than rounded, so 999.9 shows as 999 and a goal is not displayed before it is
    // reached.
    if (UserData::IsFloatTypeAchievement(type)) return static_cast<int>(std::trunc(std::bit_cast<float>(counters[i])));
    return counters[i];
}

void Click(const engine::Ref<engine::Button>& button, std::function<void()> action) {
    if (!button) return;
    // Dropped first so that binding a button again replaces its action instead of running both.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

}  // namespace

// Finds the last row whose threshold is not above exp, relying on rows sorted by rising exp. With
// thresholds 0, 100 and 250, an exp of 120 gives the second row. An exp below the first threshold
// falls back to the first row; null means no table or no rows.
const PlayerPointParam* AchievementFSM::LevelOf(int exp) {
    auto table = GameParam::PlayerPointParam();
    if (!table) return nullptr;
    const PlayerPointParam* level = nullptr;
    for (const PlayerPointParam& row : table->Params()) {
        if (row.exp > exp) break;
        level = &row;
    }
    if (!level && !table->Params().empty()) level = &table->Params().front();
    return level;
}

// Matches by level number, not by position in the table. A null for the top level is what callers
// take as a full bar.
const PlayerPointParam* AchievementFSM::NextLevelOf(const PlayerPointParam& row) {
    auto table = GameParam::PlayerPointParam();
    if (!table) return nullptr;
    for (const PlayerPointParam& next : table->Params())
        if (next.lv == row.lv + 1) return &next;
    return nullptr;
}

std::array<std::vector<AchievementParam>, AchievementFSM::PAGE_CNT> AchievementFSM::ListedRows() {
    std::array<std::vector<AchievementParam>, PAGE_CNT> pages;
    for (const auto& [id, holder] : Master::Achievement::Map()) {
        const AchievementParam& row = holder->_;
        const auto page = static_cast<size_t>(row.page);
        // The cast turns a negative page into a huge one, so a single comparison rejects both
        // ends.
        if (row.id < 0 || row.targetAnimal == Animal::Dog || page >= pages.size()) continue;
        pages[page].push_back(row);
    }
    // Rows with equal positions keep the order of the master map.
    for (auto& rows : pages)
        std::stable_sort(rows.begin(), rows.end(), [](const AchievementParam& a, const AchievementParam& b) { return a.pos < b.pos; });
    return pages;
}

float AchievementFSM::ContentHeight(int rows) {
    // Rounds up, so a partly filled last line counts. Three lines give 250 + 450 = 700: 125 before
    // the first line of icons and after the last, matching the grid in ShowPage.
    const int lines = (rows + COLUMN_CNT - 1) / COLUMN_CNT;
    return 2.0f * 125.0f + 225.0f * static_cast<float>(lines - 1);
}

// ---- AchievementFSM

AchievementFSM::AchievementFSM(Achievement* parent, std::function<void()> onFinished)
    : FSM(this), _parent(parent), _onFinished(std::move(onFinished)) {}

// The back key handler is bound to this object, so it must go before the object does.
AchievementFSM::~AchievementFSM() {
    DeregisterBack();
    _objMng.Terminate();
}

const std::vector<std::pair<AchievementParam, engine::Ref<UIAchievementIcon>>>& AchievementFSM::PageIcons(int page) const {
    // Lets a page that has not been opened yet return a reference that stays valid.
    static const std::vector<std::pair<AchievementParam, engine::Ref<UIAchievementIcon>>> none;
    auto it = _achievementList.find(page);
    return it == _achievementList.end() ? none : it->second;
}

void AchievementFSM::RegisterBack(void (AchievementFSM::*handler)()) {
    // Keeps one handler at most on the back key, so a press cannot reach both the window and the
    // popup.
    DeregisterBack();
    _backHandler = handler;
    AndroidBackKey::AndroidBackKeyEvent.Add(AndroidBackKey::Handler::Bind(this, handler));
}

void AchievementFSM::DeregisterBack() {
    // Removal binds the same object and method again to match the entry that was added, hence the
    // stored _backHandler.
    if (_backHandler) AndroidBackKey::AndroidBackKeyEvent.Remove(AndroidBackKey::Handler::Bind(this, _backHandler));
    _backHandler = nullptr;
}

void AchievementFSM::InitLoading() {
    _cursorPos = 0;
    // No page yet: with 0 here, ShowPage(0) in Build would return at once as if the page were
    // already open.
    _page = -1;
    _masterData = ListedRows();
    // Expires together with this object; the load may finish after the machine has gone, and Build
    // must not run then.
    std::weak_ptr<int> life = _life;
    AssetBundleLoader::LoadAssetAsync<engine::TemplateAsset>("ui_achievement", "UIAchievement", [this, life](auto tree) {
        if (!life.expired()) Build(tree);
    });
}

void AchievementFSM::Build(const std::shared_ptr<engine::TemplateAsset>& windowTemplate) {
    engine::GameObject* window = windowTemplate ? _objMng.Instantiate(windowTemplate) : nullptr;
    auto* ui = window ? window->GetComponent<UIAchievementParam>() : nullptr;
    if (!ui) {
        engine::Log::Error("Achievement: the window could not be built");
        // Reports the end straight away, as no window exists that the player could close.
        Finished();
        return;
    }
    _controlParam = engine::Ref<UIAchievementParam>(ui);
    SEAudioSource = engine::Ref<engine::AudioSource>(window->GetComponent<engine::AudioSource>());
    AnimationUtil::ChangeFadeAnim(ui->window.get(), AnimationUtil::FadeAnimStates::Init);
    AnimationUtil::ChangeFadeAnim(ui->window.get(), AnimationUtil::FadeAnimStates::FadeIn);
    for (size_t page = 0; page < ui->tabIcons.size(); ++page)
        if (engine::Animator* tab = ui->tabIcons[page].get()) {
            tab->SetBool("Tab_Active", false);
            // A tab shows its page's picture: it is read by the page's name.
            if (page < PAGE_TEXT_IDS.size())
                engine::UIScreen::NameControl(*tab->gameObject(), TextData::GetText(PAGE_TEXT_IDS[page]));
        }
    _achievementList.clear();
    // Opens the page through the same path as a tab click, so _masterData and _controlParam must
    // be in place by now.
    ShowPage(0);
    UpdatePageBadges();
    UpdateCursor(0, true);
    NextStateInt(static_cast<int>(State::Tutorial));
    SetupControls();
    DispBar();
}

void AchievementFSM::SetupControls() {
    UIAchievementParam& ui = *_controlParam;
    std::weak_ptr<int> life = _life;
    // Wraps a method for a button; the click tests life before it touches this.
    auto guarded = [this, life](void (AchievementFSM::*method)()) {
        return [this, life, method] {
            if (!life.expired()) (this->*method)();
        };
    };
    Click(ui.rewardAD, guarded(&AchievementFSM::OnRewardAD));
    SetText(ui.rewardADTitle, TextData::GetText("PlayerPointAD_Title"));
    SetText(ui.rewardADText1, std::to_string(ui.rewardAdValue) + "P");
    SetText(ui.rewardADText2, TextData::GetText("PlayerPoint_Get"));
    StartLock();
    for (size_t p = 0; p < ui.tabIcons.size(); ++p) {
        if (!ui.tabIcons[p]) continue;
        auto* tabButton = ui.tabIcons[p]->GetComponent<engine::Button>();
        if (!tabButton) continue;
        Click(engine::Ref<engine::Button>(tabButton), [this, life, p] {
            if (!life.expired()) ShowPage(static_cast<int>(p));
        });
    }
    Click(ui.backButton, guarded(&AchievementFSM::OnBack));
    SetText(ui.ownerText, TextData::GetText("PlayerPoint_OwnerLV"));
    Click(ui.RewardPopButton, guarded(&AchievementFSM::OnCloseRewardPop));
    SetText(ui.RewardPopLevelUpText, TextData::GetText("PlayerPoint_LevelUp"));
    SetText(ui.RewardPopOwnerText, TextData::GetText("PlayerPoint_OwnerLV"));
    AnimationUtil::ChangeFadeAnim(ui.RewardPopGroup.get(), AnimationUtil::FadeAnimStates::Init);
    // The skip button is a flag as well as a control: clicking just hides it, and BarAnimation
    // takes the hidden button as the order to stop. It starts hidden because no bar is moving yet.
    if (ui.SkipButton) {
        ui.SkipButton->gameObject()->SetActive(false);
        engine::Ref<engine::Button> skip = ui.SkipButton;
        Click(skip, [skip] {
            if (skip) skip->gameObject()->SetActive(false);
        });
    }
}

// Switches tabs: hides the old page's icons, creates or refreshes the new ones, lays them out and
// selects the first. Calls for the open page, an index out of range or a missing window return
// without effect.
void AchievementFSM::ShowPage(int p) {
    if (p == _page || p < 0 || p >= PAGE_CNT || !_controlParam) return;
    UIAchievementParam& ui = *_controlParam;
    _prevPage = _page;
    _page = p;
    // On the first call _prevPage is -1, which just adds an empty list under that key.
    for (auto& [row, icon] : _achievementList[_prevPage])
        if (icon) icon->gameObject()->SetActive(false);
    const std::vector<AchievementParam>& rows = _masterData[static_cast<size_t>(p)];
    engine::RectTransform* content = ui.scrollView ? ui.scrollView->content.get() : nullptr;
    if (ui.scrollView) ui.scrollView->verticalNormalizedPosition(1.0f);
    if (content) content->sizeDelta({content->sizeDelta().x, ContentHeight(static_cast<int>(rows.size()))});

    // The second value tells whether the page is opened for the first time. Its icons are created
    // then; later visits switch them on and update them, so going back to a tab instantiates
    // nothing.
    auto [entry, first] = _achievementList.try_emplace(p);
    auto& list = entry->second;
    if (first) {
        std::weak_ptr<int> life = _life;
        for (const AchievementParam& row : rows) {
            // Rows with a negative position, and rows whose icon name matches no template, get no
            // icon. Therefore k below counts the list and not the rows.
            if (row.pos < 0) continue;
            auto org = std::find_if(ui.iconOrgs.begin(), ui.iconOrgs.end(),
                                    [&](const auto& o) { return o && o->gameObject()->name() == row.icon; });
            if (org == ui.iconOrgs.end()) continue;
            engine::GameObject* copy = _objMng.Instantiate((*org)->gameObject(), content ? content->gameObject() : nullptr);
            auto* icon = copy ? copy->GetComponent<UIAchievementIcon>() : nullptr;
            if (!icon) continue;
            const int k = static_cast<int>(list.size());
            copy->name("Icon_" + std::to_string(k));
            // The icon shows a picture and its count: it is read by the achievement it stands for.
            engine::UIScreen::NameControl(*copy, row.description);
            copy->SetActive(true);
            icon->Init(std::to_string(row.count), UserData::DispNewAchievement(row.id), UserData::IsCleardAchievement(row.id));
            list.emplace_back(row, engine::Ref<UIAchievementIcon>(icon));
            // k stays valid because the list gets no further entries once the page is built.
            Click(icon->_button, [this, life, k] {
                if (!life.expired()) OnIconClick(k);
            });
        }
    } else {
        for (auto& [row, icon] : list) {
            if (!icon) continue;
            icon->gameObject()->SetActive(true);
            icon->Init(std::to_string(row.count), UserData::DispNewAchievement(row.id), UserData::IsCleardAchievement(row.id));
        }
    }
    // Fills line by line: icon 0 sits at (140, -125), columns are 235 apart and each new line is
    // 225 lower. ContentHeight uses the same line spacing, so change both together.
    for (size_t k = 0; k < list.size(); ++k) {
        auto* rect = list[k].second ? dynamic_cast<engine::RectTransform*>(list[k].second->transform()) : nullptr;
        if (rect)
            rect->anchoredPosition({140.0f + 235.0f * static_cast<float>(k % COLUMN_CNT),
                                    -125.0f - 225.0f * static_cast<float>(k / COLUMN_CNT)});
    }
    // Forced because _cursorPos still belongs to the previous page.
    UpdateCursor(0, true);
    SetText(ui.categoryText, TextData::GetText(PAGE_TEXT_IDS[static_cast<size_t>(p)]));
    Audio::PlaySE(Audio::SystemSE().changeCategory);
    // Yields null for the -1 of the first call and for a page without a tab.
    auto tab = [&](int page) -> engine::Animator* {
        return page >= 0 && page < static_cast<int>(ui.tabIcons.size()) ? ui.tabIcons[static_cast<size_t>(page)].get() : nullptr;
    };
    if (auto* previous = tab(_prevPage)) previous->SetBool("Tab_Active", false);
    if (auto* current = tab(p)) current->SetBool("Tab_Active", true);
}

// Looks at the master rows, so the answer is also right for pages whose icons have not been
// created yet.
bool AchievementFSM::PageHasNew(int page) const {
    if (page < 0 || page >= PAGE_CNT) return false;
    const auto& rows = _masterData[static_cast<size_t>(page)];
    return std::any_of(rows.begin(), rows.end(), [](const AchievementParam& row) { return UserData::DispNewAchievement(row.id); });
}

void AchievementFSM::UpdatePageBadges() {
    const auto& badges = _controlParam->tabNewIcons;
    for (size_t p = 0; p < badges.size(); ++p) Show(badges[p], PageHasNew(static_cast<int>(p)));
}

// Moves the selection and fills the detail texts. With force, the old icon is looked up on
// _prevPage because the page has just changed; otherwise it is on the open page and HideNewMask is
// called on it as the selection moves away.
void AchievementFSM::UpdateCursor(int c, bool force) {
    UIAchievementParam& ui = *_controlParam;
    auto& list = _achievementList[_page];
    auto iconAt = [this](int page, int pos) -> UIAchievementIcon* {
        auto it = _achievementList.find(page);
        if (it == _achievementList.end() || pos < 0 || pos >= static_cast<int>(it->second.size())) return nullptr;
        return it->second[static_cast<size_t>(pos)].second.get();
    };
    if (force) {
        if (UIAchievementIcon* old = iconAt(_prevPage, _cursorPos)) old->StartButtonAnimation(Buttons::Normal);
    } else {
        if (UIAchievementIcon* old = iconAt(_page, _cursorPos)) {
            old->StartButtonAnimation(Buttons::Normal);
            old->HideNewMask();
        }
        if (c == _cursorPos) return;
    }
    _cursorPos = c;
    // A page without any icon has nothing to select.
    if (c < 0 || c >= static_cast<int>(list.size())) return;
    if (UIAchievementIcon* icon = list[static_cast<size_t>(c)].second.get()) icon->StartButtonAnimation(Buttons::Highlighted);
    const AchievementParam& row = list[static_cast<size_t>(c)].first;
    const int target = row.Count();
    // A counter past its goal is capped: 1500 of 1000 shows 1,000/1,000.
    SetText(ui.countText, Grouped(std::min(CounterOf(row.type), target)) + "/" + Grouped(target));
    SetText(ui.achivementDescriptionText, row.description);
    SetText(ui.achivementDescriptionText2, TextData::GetText("Achievement_Description2"));
    SetText(ui.achivementDescriptionText2_value, "+" + std::to_string(row.playerPoint) + "P");
    const auto page = static_cast<size_t>(row.page);
    // Comes before HideNewAchievement, so the badge still reflects the row as it was before it was
    // selected.
    if (page < ui.tabNewIcons.size()) Show(ui.tabNewIcons[page], PageHasNew(static_cast<int>(page)));
    UserData::HideNewAchievement(row.id);
    Show(ui.clearIcon, UserData::IsCleardAchievement(row.id));
}

void AchievementFSM::OnIconClick(int index) {
    // Clicking the selected icon again does nothing, not even the sound.
    if (index == _cursorPos || index >= static_cast<int>(PageIcons(_page).size())) return;
    UpdateCursor(index, false);
    Audio::PlaySE(Audio::SystemSE().select);
}

// ---- Tutorial, Notify, Disp

void AchievementFSM::InitTutorial() {
    UserDataAccessor& user = UserData::GetUserData();
    State next = State::Disp;
    if (user.IsOnEventFlag(Bits(EventFlags::AchievementNotify))) {
        UserData::ReserveAutoSave();
        // Cleared as soon as it is seen, so that the notice is not repeated on the next visit.
        user.ClearEventFlag(Bits(EventFlags::AchievementNotify));
        next = State::Notify;
    }
    // A tutorial holds the chosen state back until its callback; without one the state changes at
    // once.
    if (UserData::PlayTutorial(TutorialType::Achievement)) {
        std::weak_ptr<int> life = _life;
        Tutorial::Play(
            TutorialType::Achievement,
            [this, life, next] {
                if (!life.expired()) NextStateInt(static_cast<int>(next));
            },
            {}, "Button_Minus_HowToPlay");
    } else {
        NextStateInt(static_cast<int>(next));
    }
}

void AchievementFSM::InitNotify() {
    std::weak_ptr<int> life = _life;
    // Added before the dialog is requested, so its closing cannot be missed.
    EventNotifier::AddOneListener(EventNotifier::Type::UI_OnOutDialog, [this, life](const std::any&) {
        if (!life.expired()) NextStateInt(static_cast<int>(State::Disp));
    });
    EventNotifier::Notify(EventNotifier::Type::UI_DispPopUpDialog, TextData::GetText("Achievement_NotifyNew"));
}

void AchievementFSM::InitDisp() {
    RegisterBack(&AchievementFSM::OnBack);
    // Takes the back key away again until the shown experience has caught up with the target.
    ExpUpdate();
}

// ---- the exp bar and the levels

bool AchievementFSM::DispBar() {
    UIAchievementParam& ui = *_controlParam;
    const UserSaveData& player = Player();
    const PlayerPointParam* cur = LevelOf(player.playerExp);
    // A result of true means there is nothing to animate: no level row, or the top level with its
    // full bar.
    if (!cur) return true;
    SetText(ui.playerLevel, std::to_string(cur->lv));
    const PlayerPointParam* next = NextLevelOf(*cur);
    if (!next) {
        if (ui.playerPoint) ui.playerPoint->fillAmount = 1.0f;
        SetText(ui.playerExp, TextData::GetText("PlayerPoint_MAX"));
        return true;
    }
    // An exp of 120 between thresholds 100 and 250 shows 20/150 and fills the bar by about 0.13.
    const int have = player.playerExp - cur->exp, span = next->exp - cur->exp;
    if (ui.playerPoint) ui.playerPoint->fillAmount = span > 0 ? static_cast<float>(have) / static_cast<float>(span) : 1.0f;
    SetText(ui.playerExp, std::to_string(have) + "/" + std::to_string(span));
    return false;
}

// Performs one step of the chase. With thresholds 0, 100, 250 and 450, going from 80 to 270 runs
// the bar from 80 to 100, after the popup from 0 to 150, and after the next popup from 0 to 20 of
// 200. LevelUp leaves playerExp on the new threshold, and closing the popup calls this again.
void AchievementFSM::ExpUpdate() {
    // The back key is off while the bar runs; the window's own back button still reaches OnBack,
    // and InitFinish then stops the bar.
    DeregisterBack();
    const UserSaveData& player = Player();
    const PlayerPointParam* cur = LevelOf(player.playerExp);
    const PlayerPointParam* tgt = LevelOf(player.playerTargetExp);
    if (!cur || !tgt) {
        RegisterBack(&AchievementFSM::OnBack);
        return;
    }
    const PlayerPointParam* next = NextLevelOf(*cur);
    const float from = static_cast<float>(player.playerExp - cur->exp);
    std::weak_ptr<int> life = _life;
    if (cur->lv < tgt->lv && next) {
        const float span = static_cast<float>(next->exp - cur->exp);
        // prev and up are copies of the rows, since the callback may run many frames later.
        _barRoutine = _parent->StartRoutine(BarAnimation(cur->lv, from, span, span, [this, life, prev = *cur, up = *next] {
            if (!life.expired()) LevelUp(prev, up);
        }));
        return;
    }
    // At the top level span is 0, but BarAnimation returns through DispBar before dividing by it.
    const float span = next ? static_cast<float>(next->exp - cur->exp) : 0.0f;
    const float to = static_cast<float>(player.playerTargetExp - cur->exp);
    _barRoutine = _parent->StartRoutine(BarAnimation(cur->lv, from, to, span, [this, life] {
        if (life.expired()) return;
        Player().playerExp = Player().playerTargetExp;
        RegisterBack(&AchievementFSM::OnBack);
    }));
}

engine::Routine AchievementFSM::BarAnimation(int level, float from, float to, float outOf, std::function<void()> completed) {
    // Nothing to animate, yet completed must run: for the last step it writes the final experience
    // and registers the back key.
    if (DispBar()) {
        completed();
        co_return;
    }
    UIAchievementParam& ui = *_controlParam;
    if (ui.SkipButton) ui.SkipButton->gameObject()->SetActive(true);
    SetText(ui.playerLevel, std::to_string(level));
    engine::AudioSource* sound = SEAudioSource.get();
    if (sound) {
        sound->clip = Audio::SystemSE().snd_se_0039;
        // Starts the sound as far in as the bar is filled: 30 of 120 begins at a quarter of the
        // clip.
        if (sound->clip && outOf > 0.0f) sound->time(from / outOf * sound->clip->length());
        sound->Play();
    }
    float v = from;
    // Ends when the goal is reached or the skip button is hidden; a window without that button
    // goes directly to the result.
    while (v < to && ui.SkipButton && ui.SkipButton->gameObject()->activeSelf()) {
        if (ui.playerPoint) ui.playerPoint->fillAmount = v / outOf;
        SetText(ui.playerExp, Rounded(v) + "/" + Rounded(outOf));
        co_await engine::NextFrame();
        v += GAUGE_SPEED * engine::Time::deltaTime();
    }
    // Runs before DispBar, which then draws from the updated player data, so a skipped bar ends in
    // the same state as one left to finish.
    completed();
    DispBar();
    if (ui.SkipButton) ui.SkipButton->gameObject()->SetActive(false);
    if (sound) sound->Stop();
}

void AchievementFSM::LevelUp(PlayerPointParam prev, PlayerPointParam next) {
    UserSaveData& player = Player();
    // Set to the exact threshold even when the target lies further on; playerTargetExp is
    // untouched, so ExpUpdate can go on from here.
    player.playerExp = next.exp;
    player.gachaBone += next.bone;
    player.roomExpandCount += next.room;
    // One call for each added room, in step with roomExpandCount.
    for (int i = 0; i < next.room; ++i) UserData::AddRoomData(-1);
    ShowRewardPop(prev, next);
    UserData::GetUserData().AddEventFlag(Bits(EventFlags::MenuInfoKennel) | Bits(EventFlags::MenuInfoKennelDialog));
    engine::Log::Info("owner level " + std::to_string(next.lv) + ": exp " + std::to_string(player.playerExp) + ", bones " +
                      std::to_string(player.gachaBone) + ", rooms " + std::to_string(player.roomExpandCount));
}

void AchievementFSM::ShowRewardPop(const PlayerPointParam& prev, const PlayerPointParam& next) {
    UIAchievementParam& ui = *_controlParam;
    SetText(ui.PrevLevelText, std::to_string(prev.lv));
    SetText(ui.NextLevelText, std::to_string(next.lv));
    size_t lines = 0;
    auto line = [&](size_t k, const std::string& label) {
        if (k < ui.RewardPopItems.size()) Show(ui.RewardPopItems[k], true);
        if (k < ui.RewardPopItemImages.size() && k < ui.RewardPopItemSprites.size() && ui.RewardPopItemImages[k])
            ui.RewardPopItemImages[k]->sprite = ui.RewardPopItemSprites[k];
        if (k < ui.RewardPopItemTexts.size()) SetText(ui.RewardPopItemTexts[k], label);
    };
    if (next.bone > 0) line(lines++, TextData::GetText(PLAYER_POINT_ITEM_ARRAY[0]));
    if (next.room > 0)
        line(lines++, TextData::Fill(TextData::GetText(PLAYER_POINT_ITEM_ARRAY[1]),
                                     {std::to_string(Player().roomExpandCount + next.room)}));
    if (ui.RewardPopGroup2 && lines > 0) {
        // The panel is 916 tall for two rewards and 677 for one, where the second item is hidden;
        // line() shows that item again when a later level gives both.
        ui.RewardPopGroup2->sizeDelta({ui.RewardPopGroup2->sizeDelta().x, lines == 2 ? 916.0f : 677.0f});
        if (lines == 1 && ui.RewardPopItems.size() > 1) Show(ui.RewardPopItems[1], false);
    }
    AnimationUtil::ChangeFadeAnim(ui.RewardPopGroup.get(), AnimationUtil::FadeAnimStates::FadeIn);
    Audio::PlaySE(Audio::SystemSE().snd_se_0040);
    // From here the back key closes the popup, and OnCloseRewardPop uses this registration to tell
    // that the popup is open.
    RegisterBack(&AchievementFSM::OnCloseRewardPop);
}

void AchievementFSM::OnCloseRewardPop() {
    // Only the popup on screen answers: it owns the back key while it is shown.
    if (_backHandler != &AchievementFSM::OnCloseRewardPop || _finishing) return;
    DeregisterBack();
    AnimationUtil::ChangeFadeAnim(_controlParam->RewardPopGroup.get(), AnimationUtil::FadeAnimStates::FadeOut);
    Audio::PlaySE(Audio::SystemSE().back);
    // Continues with the next level, or with the rest of the points within this one.
    ExpUpdate();
}

// ---- the advert

void AchievementFSM::OnRewardAD() {
    if (_finishing || !_controlParam) return;
    // Off during dialog and advert. A refusal or an unwatched advert registers it again; after a
    // reward, ExpUpdate does so once the bar has caught up.
    DeregisterBack();
    std::weak_ptr<int> life = _life;
    EventNotifier::AddOneListener(EventNotifier::Type::UI_OnOutYesNoDialog, [this, life](const std::any& answer) {
        if (life.expired() || _finishing) return;
        // An answer that holds no bool gives null and counts as a no.
        const bool* yes = std::any_cast<bool>(&answer);
        if (!yes || !*yes) {
            RegisterBack(&AchievementFSM::OnBack);
            return;
        }
        CAdService::ShowRewardedVideoAd([this, life](bool watched) {
            if (life.expired() || _finishing) return;
            if (!watched) {
                RegisterBack(&AchievementFSM::OnBack);
                return;
            }
            const UIAchievementParam& ui = *_controlParam;
            UserData::GetUserData().AddPlayerPoint(ui.rewardAdValue);
            // Entries are hours, minutes and seconds, missing ones zero: {4, 30} means four and a
            // half hours.
            const auto wait = std::chrono::hours(ui.waitTime.size() > 0 ? ui.waitTime[0] : 0) +
                              std::chrono::minutes(ui.waitTime.size() > 1 ? ui.waitTime[1] : 0) +
                              std::chrono::seconds(ui.waitTime.size() > 2 ? ui.waitTime[2] : 0);
            UserData::GetUserData().PlayerExpFromADLimitTime(engine::Clock::UtcNow() + wait);
            // The lock survives a restart: written with the next save, even at the point cap.
            UserData::ReserveAutoSave();
            // Must follow the new end time, which AdvertLock reads on its first pass.
            StartLock();
            ExpUpdate();
        });
    });
    EventNotifier::Notify(EventNotifier::Type::UI_DispYesNoDialog, TextData::GetText("PlayerPointAD_Confirm"));
}

void AchievementFSM::StartLock() {
    // Ends the earlier countdown so that two do not write the same controls.
    _parent->StopRoutine(_lockRoutine);
    _lockRoutine = _parent->StartRoutine(AdvertLock());
}

engine::Routine AchievementFSM::AdvertLock() {
    UIAchievementParam& ui = *_controlParam;
    // Begins locked; if the end time has already passed, the first pass through the loop unlocks
    // without waiting a frame.
    if (ui.rewardAD) ui.rewardAD->interactable(false);
    SetAlpha(ui.rewardADGroup, 0.0f);
    SetAlpha(ui.rewardADLimitTimeGroup, 1.0f);
    for (;;) {
        // Read afresh on each pass and compared with UTC, so the countdown follows the stored time
        // instead of adding up frames.
        const engine::TimePoint end = UserData::GetUserData().PlayerExpFromADLimitTime();
        const engine::TimePoint now = engine::Clock::UtcNow();
        if (now >= end) {
            SetAlpha(ui.rewardADGroup, 1.0f);
            SetAlpha(ui.rewardADLimitTimeGroup, 0.0f);
            if (ui.rewardAD) ui.rewardAD->interactable(true);
            co_return;
        }
        // Whole seconds, fractions dropped: 3725 shows as 01:02:05.
        const long long left = std::chrono::duration_cast<std::chrono::seconds>(end - now).count();
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", left / 3600 % 24, left / 60 % 60, left % 60);
        SetText(ui.rewardADLimitTime, buffer);
        co_await engine::NextFrame();
    }
}

// ---- leaving

void AchievementFSM::OnBack() {
    // Refused while loading, and on a second press while the window fades out.
    if (_finishing || StateInt() == static_cast<int>(State::Loading)) return;
    _finishing = true;
    DeregisterBack();
    Audio::PlaySE(Audio::SystemSE().cancel);
    NextStateInt(static_cast<int>(State::Finish));
}

void AchievementFSM::InitFinish() {
    // A level animation left unfinished is abandoned: the shown exp stays where it started.
    _parent->StopRoutine(_barRoutine);
    // The stopped routine no longer reaches its own Stop call.
    if (SEAudioSource) SEAudioSource->Stop();
    engine::Animator* window = _controlParam ? _controlParam->window.get() : nullptr;
    AnimationUtil::ChangeFadeAnim(window, AnimationUtil::FadeAnimStates::FadeOut);
    std::weak_ptr<int> life = _life;
    auto done = [this, life] {
        if (!life.expired()) Finished();
    };
    // Without a window no animation would report back, so the end is reported directly.
    if (window) _parent->WaitForDesignatedAnim(window, 0, OUT_STATE, done);
    else done();
}

void AchievementFSM::Finished() {
    // Moved out first, so a second call finds nothing to run, and no member is touched after the
    // callback.
    auto onFinished = std::move(_onFinished);
    _onFinished = nullptr;
    if (onFinished) onFinished();
}

// ---- Achievement

Achievement::~Achievement() = default;

void Achievement::Start() {
    engine::Ref<Achievement> self(this);
    // OnFinished is looked up when the machine ends, so it can still be assigned after Start.
    _fsm = std::make_unique<AchievementFSM>(this, [self] {
        if (self && self->OnFinished) self->OnFinished();
    });
}

void Achievement::Update() {
    if (_fsm) _fsm->Update();
}

void Achievement::RegisterTypes() {
    UIAchievementParam::RegisterType();
    UIAchievementIcon::RegisterType();
}

}  // namespace Morvane
