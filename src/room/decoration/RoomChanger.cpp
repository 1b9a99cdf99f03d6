/*
 * Runs the pattern editor as a small state machine hosted by a behaviour. The host hands over the
 * room's theme id and pattern array, then Init starts the machine; once both templates are loaded,
 * the window's callbacks drive everything until it closes. Two shared fields link those callbacks:
 * _target says which surface ChangePattern paints, and _targetId, set whenever the cursor moves,
 * is the pattern a purchase charges for. Deferred callbacks hold a weak pointer to _life and do
 * nothing once Terminate has released it.
 */
#include "room/decoration/RoomChanger.h"

#include <cstdio>

#include "content/MultiLoader.h"
#include "content/master/Master.h"
#include "core/AnimationUtil.h"
#include "core/EventNotifier.h"
#include "core/analytics/AnalyticsUtility.h"
#include "core/sound/Audio.h"
#include "engine/Log.h"
#include "save/UserData.h"
#include "ui/UITouchEffectManager.h"

namespace Morvane {

using Fade = AnimationUtil::FadeAnimStates;
using Target = RoomChangeUtil::Target;

RoomChangeFSM::RoomChangeFSM(RoomChanger* parent) : FSM(this), _parent(parent) {}

RoomChangeFSM::~RoomChangeFSM() { Terminate(); }

std::vector<FSMHandler<RoomChangeFSM>> RoomChangeFSM::FSMHandlers() {
    using M = RoomChangeFSM;
    // Select has no handler of its own, because the window's callbacks do the work while the
    // player browses.
    return {FSM_HANDLER(M, InitLoading), FSM_HANDLER(M, FinLoading), FSM_HANDLER(M, ExecFin)};
}

void RoomChangeFSM::Init() {
    _changeUtil = std::make_unique<RoomChangeUtil>();
    if (!_changeUtil->Enable()) NextStateInt(static_cast<int>(States::Fin));
    _target = Target::WallPaper;
    // The notifier holds this listener, not the machine, so the weak pointer is tested before this
    // is touched. Closing the window is what moves the machine to Fin.
    EventNotifier::AddOneListener(EventNotifier::Type::UI_OnOutMakeOverUI, [life = std::weak_ptr<int>(_life), this](const std::any&) {
        if (!life.expired()) NextStateInt(static_cast<int>(States::Fin));
    });
    UserData::GetUserData().ClearEventFlag(Bits(EventFlags::MenuInfoRoomPattern));
}

// Runs from RoomChanger::OnDestroy and again from the destructor. Releasing _life expires the weak
// pointer held by every callback handed out, which turns the late ones into no-ops.
void RoomChangeFSM::Terminate() {
    _objMng.Terminate();
    _life.reset();
}

void RoomChangeFSM::InitLoading() {
    MultiLoader loader;
    // The outer shared pointer is a slot that the load callback fills and the final callback
    // reads; both run with it after this function's locals are gone.
    auto ui = std::make_shared<std::shared_ptr<engine::TemplateAsset>>();
    auto money = std::make_shared<std::shared_ptr<engine::TemplateAsset>>();
    loader.Load<engine::TemplateAsset>("ui_change_wallpaper", "UIChangeWallpaper", [ui](auto a) { *ui = std::move(a); });
    loader.Load<engine::TemplateAsset>("ui_money_all", "UI_money_all", [money](auto a) { *money = std::move(a); });
    loader.OnLoaded([life = std::weak_ptr<int>(_life), this, ui, money] {
        if (!life.expired()) OnLoaded(*ui, *money);
    });
    loader.Start();
}

void RoomChangeFSM::OnLoaded(const std::shared_ptr<engine::TemplateAsset>& uiTemplate,
                             const std::shared_ptr<engine::TemplateAsset>& moneyTemplate) {
    engine::GameObject* ui = _objMng.Instantiate(uiTemplate);
    if (ui) ui->transform()->SetParent(_parent->transform(), true);
    _controller = engine::Ref<MakeOverController>(ui ? ui->GetComponent<MakeOverController>() : nullptr);
    // Without the controller there is nothing to browse, so the machine goes straight to Fin and
    // the host still gets its OnFinished.
    if (!_controller) {
        engine::Log::Error("RoomChanger: the pattern window is missing");
        return NextStateInt(static_cast<int>(States::Fin));
    }
    auto theme = Master::RoomTheme::GetParam(_roomDataId);
    std::vector<int> ids;
    if (_idList) ids.assign(_idList->begin(), _idList->end());
    _controller->SetItem(theme ? theme->_.roomId : 0, ids);
    const UserSaveData& player = UserData::GetUserData().Data();
    _controller->Money(player.point);
    for (size_t i = 0; i < player.tickets.size(); ++i) _controller->SetTicketCount(static_cast<int>(i), player.tickets[i]);
    // Each callback below carries its own weak pointer to _life, and a purchase requested after
    // Terminate counts as refused.
    auto alive = std::weak_ptr<int>(_life);
    _controller->OnChangedParentIndex = [alive, this](int prev, int crnt) {
        if (!alive.expired()) OnChangedParentIndex(prev, crnt);
    };
    _controller->OnChangedTarget = [alive, this](int id, bool is_new) {
        if (!alive.expired()) OnChangedTarget(id, is_new);
    };
    _controller->OnReturnParentMenu = [alive, this] {
        if (!alive.expired()) OnReturnParentMenu();
    };
    _controller->OnPurchase = [alive, this](int id, int count) { return !alive.expired() && OnPurchase(id, count); };
    _controller->OnStartFinish([alive, this] {
        if (!alive.expired() && _moneyWindow) AnimationUtil::ChangeFadeAnim(_moneyWindow->gameObject(), Fade::FadeOut);
    });
    if (engine::GameObject* window = _objMng.Instantiate(moneyTemplate)) {
        _moneyWindow = engine::Ref<MoneyWindow>(window->GetComponent<MoneyWindow>());
        // ui cannot be null from here on, since the controller was found on it. The money display
        // moves under the window's adaptive screen when there is one.
        if (auto* screen = ui->GetComponentInChildren<UIAdaptiveScreen>(true)) window->transform()->SetParent(screen->transform(), false);
        AnimationUtil::ChangeFadeAnim(window, Fade::Init);
        AnimationUtil::ChangeFadeAnim(window, Fade::FadeIn);
        if (_moneyWindow) _moneyWindow->UpdateParams();
    }
    // The sprite and image lists must be copied before PaintKindPictures, which reads only
    // _controlParam.
    if (auto* param = ui->GetComponent<UIChangeWallpaper>()) _controlParam = param->ControlParam();
    PaintKindPictures();
    NextStateInt(static_cast<int>(States::Select));
}

// The pattern pictures of the layout: "ui_btn_wall_LL_NN", "ui_btn_floor_LL_NN", "ui_btn_rug_LL_NN".
void RoomChangeFSM::PaintKindPictures() {
    auto theme = Master::RoomTheme::GetParam(_roomDataId);
    const int layout = theme ? theme->_.roomId : 0;
    const std::pair<const char*, const std::vector<engine::Ref<engine::Image>>*> kinds[] = {
        {"wall", &_controlParam.wallIcons}, {"floor", &_controlParam.floorIcons}, {"rug", &_controlParam.ragIcons}};
    for (const auto& [kind, images] : kinds)
        for (size_t i = 0; i < images->size(); ++i) {
            char name[48];
            // Icon numbers start at 1: layout 2 and the first floor icon give
            // "ui_btn_floor_02_01". If no sprite has that name, the picture is set to null.
            std::snprintf(name, sizeof name, "ui_btn_%s_%02d_%02d", kind, layout, static_cast<int>(i) + 1);
            if (engine::Image* image = (*images)[i].get()) image->sprite = GetIconSprite(name);
        }
}

std::shared_ptr<engine::Sprite> RoomChangeFSM::GetIconSprite(const std::string& name) const {
    for (const auto& sprite : _controlParam.sprites)
        if (sprite && sprite->name() == name) return sprite;
    return nullptr;
}

void RoomChangeFSM::FinLoading() {
    if (_parent->OnLoaded) _parent->OnLoaded();
}

void RoomChangeFSM::ExecFin() {
    if (OnFinished) OnFinished();
}

void RoomChangeFSM::ChangePattern(int id) {
    if (_changeUtil) _changeUtil->ChangePattern(_target, _roomDataId, id);
}

// Painting comes first and happens for every pattern reached. The new mark is then cleared on a
// copy of the record, so SetRoomPatternData has to write it back for the change to stay.
void RoomChangeFSM::OnChangedTarget(int id, bool is_new) {
    _targetId = id;
    ChangePattern(id);
    if (!is_new) return;
    for (RoomSaveData record : UserData::GetRoomPatternDataList()) {
        if (record.id != id) continue;
        record.FlagOff(ItemFlags::IsNew);
        UserData::SetRoomPatternData(record);
        break;
    }
}

// The window numbers its kinds in Target order, so the index converts directly.
void RoomChangeFSM::OnChangedParentIndex(int, int crnt) { _target = static_cast<Target>(crnt); }

// Reads the applied patterns from the controller, one entry per kind, and gives -1 when there is
// no controller or no entry. Binding the result to a const reference keeps a temporary vector
// alive until the return.
int RoomChangeFSM::AppliedId(Target target) const {
    const auto& applied = _controller ? _controller->IdMemory() : std::vector<int>{};
    const auto k = static_cast<size_t>(target);
    return k < applied.size() ? applied[k] : -1;
}

// Undoes the browsing on the current kind by painting its applied pattern over the one last shown.
void RoomChangeFSM::OnReturnParentMenu() { ChangePattern(AppliedId(_target)); }

// The pattern bought is the one under the cursor: the arguments are the window's and not read.
bool RoomChangeFSM::OnPurchase(int, int) {
    auto row = Master::RoomPattern::GetParam(_targetId);
    if (!row) return false;
    const int price = row->_.price;
    UserSaveData& player = UserData::GetUserData().Data();
    // Each branch checks the balance before it subtracts, so a refusal leaves the save data as it
    // was. With 5 tickets and a price of 3, 2 remain; with 2 tickets the call returns false.
    switch (row->_.payment) {
        case PaymantType::Ticket: {
            int32_t& tickets = player.tickets[static_cast<size_t>(USE_TICKET)];
            if (tickets < price) return false;
            tickets -= price;
            AnalyticsUtility::EventUserInfoTicketConsume(USE_TICKET, static_cast<uint32_t>(price));
            UserData::AnalyticsUserData().AddTicketConsume(USE_TICKET, static_cast<uint32_t>(price));
            Audio::PlaySE(Audio::SystemSE().useTickt);
            break;
        }
        case PaymantType::Point:
            if (player.point < price) return false;
            player.point -= price;
            AnalyticsUtility::EventUserInfoPointConsume(static_cast<uint32_t>(price));
            UserData::AnalyticsUserData().AddPointConsume(static_cast<uint32_t>(price));
            Audio::PlaySE(Audio::SystemSE().usePoint);
            break;
        default:
            return false;
    }
    UserData::ReserveAutoSave();
    if (_moneyWindow) _moneyWindow->UpdateParams();
    // The slot comes from the pattern's own type, not from _target. The write goes through the
    // host's pointer straight into the room's array.
    const auto kind = static_cast<size_t>(row->_.type);
    if (_idList && kind < _idList->size()) (*_idList)[kind] = _targetId;
    return true;
}

// The fields are copied once and must be set before Init, because loading reads them. A later
// change to the host's fields does not reach the machine, though the array behind _idList stays
// shared.
void RoomChanger::Start() {
    _fsm = std::make_unique<RoomChangeFSM>(this);
    _fsm->_roomDataId = _roomDataId;
    _fsm->_idList = _idList;
    _fsm->OnFinished = OnFinished;
    _fsm->Init();
}

void RoomChanger::Update() {
    if (_fsm) _fsm->Update();
}

void RoomChanger::OnDestroy() {
    if (_fsm) _fsm->Terminate();
}

}  // namespace Morvane
