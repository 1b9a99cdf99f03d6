/*
 * Runs a shop from loading to closing. InitLoading joins the UI, the money window and any loads
 * added by the concrete shop; OnLoaded then builds the UI, fills its controller from the save data
 * and moves on to the tutorial or the shop state. Purchases go through OnPurchaseImpl, which
 * changes the saved balance and the displayed one together. The _life token guards the delayed
 * callbacks, and Terminate ends it.
 */
#include "shop/ShoppingBaseFSM.h"

#include "core/AnimationUtil.h"
#include "core/ObjectSort.h"
#include "core/sound/Audio.h"
#include "progress/tutorial/TutorialMessage.h"
#include "save/UserData.h"
#include "ui/UITouchEffectManager.h"

namespace Morvane {

using Fade = AnimationUtil::FadeAnimStates;

ShoppingFSMBase::ShoppingFSMBase(WaitingBehaviour* parent, engine::Camera* srcCamera, TicketType ticketType,
                                 std::string uiBundleName, std::string uiAssetName, std::function<void()> onFinished,
                                 EventNotifier::Type closeEvent, std::shared_ptr<ShopOverrideDisplay> overrideDisplay)
    : FSM(this),
      _ticketType(ticketType),
      _uiBundleName(std::move(uiBundleName)),
      _uiAssetName(std::move(uiAssetName)),
      _closeEvent(closeEvent),
      _onFinished(std::move(onFinished)),
      _overrideDisplay(overrideDisplay ? std::move(overrideDisplay)
                                       : std::make_shared<ShopOverrideDisplay>(parent, srcCamera)) {
    // The listener is tied to the life token and its body is wrapped in WhileAlive, so a close
    // event arriving after Terminate does not reach OnClosedUI.
    _closeListener = EventNotifier::WeakDelegate::Bind(std::weak_ptr<int>(_life), WhileAlive([this](const std::any& arg) {
                                                           OnClosedUI(arg);
                                                       }));
    EventNotifier::AddListener(_closeEvent, _closeListener);
}

ShoppingFSMBase::~ShoppingFSMBase() {
    // Terminate removes the listener and resets _life, so this removal runs only when Terminate
    // was never called.
    if (_life) EventNotifier::RemoveListener(_closeEvent, _closeListener);
}

std::vector<FSMHandler<ShoppingFSMBase>> ShoppingFSMBase::FSMHandlers() {
    using M = ShoppingFSMBase;
    return {FSM_HANDLER(M, InitLoading), FSM_HANDLER(M, ExecLoading), FSM_HANDLER(M, InitTutorial),
            FSM_HANDLER(M, ExecTutorial), FSM_HANDLER(M, ExecShop)};
}

void ShoppingFSMBase::InitLoading() {
    MultiLoader loader;
    // These holders outlive this function: the load callbacks fill them and the join callback
    // reads them.
    auto ui = std::make_shared<std::shared_ptr<engine::TemplateAsset>>();
    auto money = std::make_shared<std::shared_ptr<engine::TemplateAsset>>();
    loader.Load<engine::TemplateAsset>(_uiBundleName, _uiAssetName, [ui](auto asset) { *ui = std::move(asset); });
    loader.Load<engine::TemplateAsset>(MONEY_BUNDLE_NAME, MONEY_ASSET_NAME, [money](auto asset) { *money = std::move(asset); });
    // Extra loads join the same loader before it starts, so OnLoaded waits for them as well.
    LoadAppendData(loader);
    // A join that completes after the shop was closed builds nothing.
    loader.OnLoaded(WhileAlive([this, ui, money] { OnLoaded(*ui, *money); }));
    loader.Start();
}

void ShoppingFSMBase::OnLoaded(const std::shared_ptr<engine::TemplateAsset>& uiTemplate,
                               const std::shared_ptr<engine::TemplateAsset>& moneyTemplate) {
    engine::GameObject* ui = _objMng.Instantiate(uiTemplate);
    // Must come before ShopController is asked for the menu, which is looked up from the new UI.
    TakeController(ui);
    IShopController* controller = ShopController();
    FN_FAIL_COND(!controller, "shop UI '" + _uiAssetName + "' has no menu");
    UserDataAccessor& user = UserData::GetUserData();
    controller->UseTicketType(_ticketType);
    // The tutorial runs as long as its event flag is missing from the save; InitTutorial sets the
    // flag when the tutorial ends.
    const bool tutorial = !user.IsOnEventFlag(static_cast<int32_t>(EventFlags::TutorialFirstShop));
    controller->Tutorial(tutorial);
    controller->Money(user.Data().point);
    for (int i = 0; i < 3; ++i) controller->SetTicketCount(i, user.Data().tickets[static_cast<size_t>(i)]);
    controller->OnStarted(WhileAlive([this] { BindStartedController(); }));
    controller->OnStartFinish(WhileAlive([this] { OnStartFinish(); }));

    engine::Transform* image = TransformSearch::SearchTransformFromNameInChildren(ui->transform(), RENDER_IMAGE_NAME);
    // A UI without the named image still initialises the display, with a null image.
    _overrideDisplay->Init(image ? image->gameObject()->GetComponent<engine::RawImage>() : nullptr);

    if (engine::GameObject* money = _objMng.Instantiate(moneyTemplate)) {
        _moneyWindow = engine::Ref<MoneyWindow>(money->GetComponent<MoneyWindow>());
        // Without an adaptive screen in the UI, the money window stays where it was instantiated.
        if (auto* screen = ui->GetComponentInChildren<UIAdaptiveScreen>(true))
            money->transform()->SetParent(screen->transform(), false);
        AnimationUtil::ChangeFadeAnim(money, Fade::Init);
        AnimationUtil::ChangeFadeAnim(money, Fade::FadeIn);
        if (_moneyWindow) _moneyWindow->UpdateParams();
    }
    if (_onLoadedResources) _onLoadedResources();
    NextStateInt(static_cast<int>(tutorial ? State::Tutorial : State::Shop));
    Audio::PlayBGM(Audio::BGM().shop, true);
}

void ShoppingFSMBase::OnStartFinish() {
    if (_moneyWindow) AnimationUtil::ChangeFadeAnim(_moneyWindow->gameObject(), Fade::FadeOut);
}

void ShoppingFSMBase::InitTutorial() {
    // The flag is the player's whatever happened to the shop; the menu and the state only while
    // the shop is still open.
    SimpleTutorial::Play(TutorialMessage::Type::FirstShop, [life = Life(), this] {
        UserData::GetUserData().AddEventFlag(static_cast<int32_t>(EventFlags::TutorialFirstShop));
        // Terminate resets the token, so an expired one means the shop has closed and this must
        // not be touched.
        if (life.expired()) return;
        if (IShopController* controller = ShopController()) controller->Tutorial(false);
        NextStateInt(static_cast<int>(State::Shop));
    });
}

void ShoppingFSMBase::OnClosedUI(const std::any&) {
    if (_onFinished) _onFinished();
}

void ShoppingFSMBase::OnReturnParents() { _overrideDisplay->HideObject(); }

// Returns true only once the item is added and paid for. At a price of 40, buying 3 costs 120: a
// balance of 100 is refused with nothing added, and 150 leaves 30. A count of 0 costs nothing but
// still calls addItem.
bool ShoppingFSMBase::OnPurchaseImpl(int item_id, int count, PaymantType payType, int price,
                                     const std::function<bool()>& addItem) {
    if (count < 0 || price < 0) return false;
    SendPurchaseEvent(item_id, count);
    // Widened before multiplying, since 100000 items at 50000 make 5000000000, more than 32 bits
    // hold.
    const long long total = static_cast<long long>(count) * price;
    UserSaveData& user = UserData::GetUserData().Data();
    IShopController* controller = ShopController();
    engine::AudioClipPtr sound;
    switch (payType) {
        case PaymantType::Ticket: {
            // A reference into the save data, so the subtraction below changes the stored balance
            // itself.
            int32_t& tickets = user.tickets[static_cast<size_t>(_ticketType)];
            // The order of the two tests matters: addItem runs only when the balance covers the
            // total, and the balance drops only when addItem succeeds.
            if (tickets < total || !addItem()) return false;
            tickets -= static_cast<int32_t>(total);
            if (controller) controller->SetTicketCount(static_cast<int>(_ticketType), tickets);
            AnalyticsUtility::EventUserInfoTicketConsume(_ticketType, static_cast<uint32_t>(total));
            UserData::AnalyticsUserData().AddTicketConsume(_ticketType, static_cast<uint32_t>(total));
            sound = Audio::SystemSE().useTickt;
            break;
        }
        case PaymantType::Point:
            if (user.point < total || !addItem()) return false;
            // The cast cannot lose digits, because the total is no larger than the balance just
            // checked.
            user.point -= static_cast<int32_t>(total);
            if (controller) controller->Money(user.point);
            AnalyticsUtility::EventUserInfoPointConsume(static_cast<uint32_t>(total));
            UserData::AnalyticsUserData().AddPointConsume(static_cast<uint32_t>(total));
            sound = Audio::SystemSE().usePoint;
            break;
        default:
            return false;
    }
    // Refused purchases have returned by now, so saving, sound and the money window's refresh
    // follow a completed payment only. OnPurchased comes last and sees the new balance.
    UserData::ReserveAutoSave();
    Audio::PlaySE(sound);
    if (_moneyWindow) _moneyWindow->UpdateParams();
    OnPurchased();
    return true;
}

void ShoppingFSMBase::Terminate() {
    _objMng.Terminate();
    _overrideDisplay->Terminate();
    EventNotifier::RemoveListener(_closeEvent, _closeListener);
    // From here on, callbacks wrapped in WhileAlive do nothing, including a load still in
    // progress.
    _life.reset();
}

}  // namespace Morvane
