#pragma once
// The theme change. RoomThemeChanger is the behaviour the room adds to its object "House";
// RoomThemeChangeFSM runs it: Loading (the renovation window, the cursor, the money display),
// Window (the player picks a layout and a grade), Preview, Pay (the price of the focused theme;
// paying asks first), LoadRoom (after a purchase: the theme's content is downloaded when needed
// and the home room is loaded again with the new theme), Finish (left without buying; the window
// closes and OnFinished runs).
//
// A purchase costs the theme's price every time, empties the room's small interiors and catnip
// points and, for another layout, resets the patterns to that layout's defaults; the four large
// interiors stay. When the device has no room for the theme's content the purchase is refused
// and nothing changes.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/GameTypes.h"
#include "core/FSM.h"
#include "core/ObjectManage.h"
#include "core/WaitingBehaviour.h"
#include "download/AssetBundleDLFSM.h"
#include "download/DownloadTerms.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/menu/MenuContracts.h"

namespace Morvane {

class RoomThemeChanger;

enum class RoomThemeChangeState { Loading = 0, Window = 1, Preview = 2, Pay = 3, LoadRoom = 4, Finish = 5 };

template <>
struct FSMStates<RoomThemeChangeState> {
    static constexpr std::array Members{FSM_STATE(RoomThemeChangeState, Loading), FSM_STATE(RoomThemeChangeState, Window),
                                        FSM_STATE(RoomThemeChangeState, Preview), FSM_STATE(RoomThemeChangeState, Pay),
                                        FSM_STATE(RoomThemeChangeState, LoadRoom), FSM_STATE(RoomThemeChangeState, Finish)};
};

// One theme as the window shows it.
struct RoomThemeIconParam {
    int id = 0;
    int roomId = 0;
    int grade = 0;
    PaymantType payType = PaymantType::Point;
    int price = 0;
    bool buyable = false;
    bool isNew = false;
    bool selected = false;  // the active room's theme
    std::shared_ptr<const engine::Sprite> iconSprite, themeSprite;
    std::string description;
};

// One grade button.
class ChangeThemeIcon : public engine::Behaviour {
public:
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::GameObject> _new, _check;
    engine::Ref<engine::Text> _price;
    engine::Ref<engine::Image> _moneyIcon;

    engine::Image* Icon() const { return _icon.get(); }
    void UpdateParam(const RoomThemeIconParam& param, std::shared_ptr<const engine::Sprite> money);
};

// The window's parts (the template's ChangeThemeParam).
struct ChangeThemeControlParam {
    engine::Ref<engine::Animator> buttons, preview, window, payment;
    engine::Ref<engine::Text> windowText, description;
    engine::Ref<engine::Image> themeImage;
    std::vector<engine::Ref<engine::GameObject>> parentIcons, parentCusor;
    std::vector<engine::Ref<ChangeThemeIcon>> windowIcons;
    engine::Ref<engine::GameObject> payButton;
    engine::Ref<engine::Text> _payButtonText, payText, payDescription, priceText;
    engine::Ref<engine::Image> payTypeImage;
    std::vector<std::shared_ptr<engine::Sprite>> iconSprites, themeImageSprites, moneySprites;
    engine::Ref<engine::Button> _windowDecideButton, _windowBackButton, _windowPreviewButton, _previewBackButton, _payCancleButton;
    engine::Ref<engine::Text> _windowDecideText, _windowPreviewText;
};

class ChangeThemeParam : public engine::Behaviour, public ChangeThemeControlParam {
public:
    const ChangeThemeControlParam& ControlParam() const { return *this; }
    static void RegisterTypes();
};

class RoomThemeChangeFSM : public FSM<RoomThemeChangeState> {
public:
    using State = RoomThemeChangeState;
    using IconParam = RoomThemeIconParam;
    static constexpr TicketType USE_TICKET = TicketType::House;
    static constexpr int THEME_MAX = 4;

    RoomThemeChangeFSM(RoomThemeChanger* parent, std::function<void()> on_finished);
    ~RoomThemeChangeFSM();
    static std::vector<FSMHandler<RoomThemeChangeFSM>> FSMHandlers();

    void Terminate();
    void InitLoading();
    void FinLoading();
    void InitWindow();
    void FinWindow();
    void InitPreview();
    void FinPreview();
    void InitPay();
    void InitLoadRoom();
    void InitFinish();

    void SetTheme(int index);
    void MoveGrade(int move);
    void OnChangeWindow();
    void UpdateCursorPosition(engine::GameObject* parent, bool use_grandparent, bool update_anim);
    std::shared_ptr<engine::Sprite> GetIconSprite(const std::string& name) const;
    std::shared_ptr<engine::Sprite> GetThemeSprite(const std::string& name) const;
    static std::string GetThemeSpriteName(int room_id, int grade);
    std::shared_ptr<engine::Sprite> GetMoneySprite(const IconParam& param) const;
    bool CheckStorageSizeBeforePay(int themeIndex, int gradeIndex) const;
    void OnWindowBackButton();
    void OnPaymentBackButton();

    State CurrentState() const { return static_cast<State>(StateInt()); }
    int ThemeIndex() const { return _themeIndex; }
    int GradeIndex() const { return _gradeIndex; }
    const std::vector<IconParam*>& CurrentParams() const { return _crntParamList; }
    static int TermId(int themeIndex, int gradeIndex) { return 10 * themeIndex + gradeIndex + 11; }

    // The content download's check without starting it and its start (the download controller's
    // unless a test sets them).
    using Terms = std::vector<AssetBundleDownloadTermParameter>;
    static inline std::function<AssetBundleDownloadUIResult(const Terms&)> simulateDownload;
    static inline std::function<void(const Terms&, std::function<void()>)> startDownload;

private:
    void OnLoaded(const std::shared_ptr<engine::TemplateAsset>& ui, const std::shared_ptr<engine::TemplateAsset>& cursor,
                  const std::shared_ptr<engine::TemplateAsset>& money);
    void SetupMainMenuButton();
    void SetupWindowButton();
    void SetupPayButton();
    void SetupPreviewButton();
    void OnGradeButton(int index);
    void Decide();
    void OnPayButton();
    void Buy();
    IconParam* Focused() const;
    // The player's points or house tickets, by the theme's payment; -1 for a theme paid neither way.
    int Held(const IconParam& param) const;
    void SwapBackKey(void (RoomThemeChangeFSM::*handler)());
    engine::Routine Finish();

    RoomThemeChanger* _parent;
    std::function<void()> _onFinished;
    ObjectManage _objMng;
    ChangeThemeControlParam _controlParam;
    engine::Ref<engine::GameObject> _cursor;
    int _themeIndex = 0;
    int _gradeIndex = 0;
    std::array<bool, THEME_MAX> _selectableTheme{};
    glm::vec4 _priceDefaultColor{1.0f};
    engine::Ref<MoneyWindow> _moneyWindow;
    std::vector<IconParam> _iconParamList;
    std::vector<IconParam*> _crntParamList;
    bool _payable = false;
    void (RoomThemeChangeFSM::*_backKey)() = nullptr;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

class RoomThemeChanger : public WaitingBehaviour {
public:
    static constexpr const char* kName = "RoomThemeChanger";
    void OnFinished(std::function<void()> f) { _onFinished = std::move(f); }
    std::function<void()> OnLoaded;  // the window is in

    RoomThemeChangeFSM* Fsm() const { return _fsm.get(); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::unique_ptr<RoomThemeChangeFSM> _fsm;
    std::function<void()> _onFinished;
};

}  // namespace Morvane
