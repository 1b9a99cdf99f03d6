#pragma once
// The room pattern window ("ui_change_wallpaper"/"UIChangeWallpaper"): three kinds (carpet,
// floor, wallpaper, in RoomChangeUtil::Target order), four pattern icons each. The cursor
// reports every pattern it reaches (the room shows it at once); deciding a released pattern that
// is not the kind's applied one opens the payment window, and paying makes it the applied one.
// Backing out reports OnReturnParentMenu first, so the room gets its applied patterns back.
// States: Window (kind buttons, icons and the kind window's buttons act), Preview (only the
// preview's back), Payment (only pay and its back), Finish (closing; nothing acts).
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "content/GameTypes.h"
#include "core/analytics/AnalyticsUserData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/menu/SubMenuController.h"

namespace Morvane {

// The kind windows' pattern pictures and the sprites they are picked from.
struct ChangeWallpaperControlParam {
    std::vector<engine::Ref<engine::Image>> wallIcons, floorIcons, ragIcons;
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
};

class UIChangeWallpaper : public engine::Behaviour {
public:
    // Template data.
    std::vector<engine::Ref<engine::Image>> wallIcons, floorIcons, ragIcons;
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    ChangeWallpaperControlParam ControlParam() const { return {wallIcons, floorIcons, ragIcons, sprites}; }
};

class MakeOverController : public SubMenuController {
public:
    enum class State { Parent = 0, Window = 1, Preview = 2, Payment = 3, Finish = 4 };
    struct IconParam {
        int id = 0;
        bool isNew = false;
    };
    static constexpr int PATTERN_CNT = 4;  // icons per kind
    static constexpr int KIND_CNT = 3;
    static constexpr TicketType USE_TICKET = TicketType::House;

    // Template data, one entry per kind where a list.
    std::vector<engine::Ref<engine::Animator>> _makeOverWindow;
    std::vector<engine::Ref<engine::Text>> _makeOverDescription;
    engine::Ref<engine::Animator> _paymentAnim;
    engine::Ref<engine::Button> _paymentButton;
    engine::Ref<engine::Text> _paymentText, _paymentDescription, _buyButtontext;
    engine::Ref<engine::Image> _paymentImage;
    std::vector<std::shared_ptr<engine::Sprite>> _ticketSprite;
    glm::vec4 _warningPrice{1.0f, 0.0f, 0.0f, 1.0f};
    std::vector<engine::Ref<engine::Button>> _parentButtonGroup, _cancleButton, _decideButton, _previewButton;
    engine::Ref<engine::Animator> _previewGroup;
    engine::Ref<engine::Button> _previewBackButton, _buyBackButton;
    std::vector<engine::Ref<engine::Text>> _titleTexts;

    std::function<bool(int, int)> OnPurchase;
    void OnStartFinish(std::function<void()> f) { _onStartFinish = std::move(f); }
    int Money() const { return _money; }
    void Money(int value) { _money = value; }
    void SetTicketCount(int index, int value);
    int GetTicketCount(int index) const;
    void SetItem(int room_id, const std::vector<int>& id_list);

    bool Purchase();
    bool IsNewIcon(int id) const;
    void MoveInWindow(int move);
    void RefreshIcons();
    void RemoveMakeOver();
    void DescriptionUpdate();
    void CreateIconData();
    void OnCancleButton();
    void OnPreviewBackButton();
    void OnPaymentBackButton();

    State CurrentState() const { return _state; }
    int FocusedId() const { return SlotId(_parentSelect, _buttonSelect); }

    static void RegisterTypes();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override { SwapBackKey(nullptr); }

private:
    struct Slot {
        int id = -1;
        int price = 0;
        bool released = false;
        bool ticket = false;
        std::string description;
        engine::Ref<engine::GameObject> object;
    };
    IconManage* Icon(int kind, int index) const;
    engine::Animator* IconAnim(int kind, int index) const;
    int SlotId(int kind, int index) const;
    void SetAnimMakeOverButton(int parent, int button, bool press = false);
    void CursolUpdate(engine::GameObject* parent, bool lose);
    void WindowChange(int parent_select, bool open);
    void FadeKindButtons(bool in);
    void OnKindButton(int kind);
    void OnIconButton(int kind, int index);
    void Decide();
    void OnPayButton();
    void OnPreviewButton();
    void SwapBackKey(void (MakeOverController::*handler)());
    void SetupMainMenuButton();
    void SetupWindowButton();
    void SetupPreviewButton();
    void SetupPaymentButton();

    std::function<void()> _onStartFinish;
    std::vector<IconParam> _iconParamList;
    int _money = 0;
    std::array<int, 3> _tickets{};
    std::array<std::array<Slot, PATTERN_CNT>, KIND_CNT> _slots{};
    std::shared_ptr<const engine::Sprite> _paymentSprite;
    glm::vec4 _colorPrice{1.0f, 1.0f, 1.0f, 1.0f};
    std::vector<int> UsedItem;
    bool _checkSetItem = false;
    int _roomId = 0;
    bool _watchClose = false;
    void (MakeOverController::*_backKey)() = nullptr;
    State _state = State::Window;
};

}  // namespace Morvane
