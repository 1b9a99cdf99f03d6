#pragma once
// LoginBonus: the day's login bonus on its own object "LoginBonus", which the room creates on the
// first idle moment of a new game day. The window ("ui_login_bonus"/"UILoginBonus") is a letter
// from the pet with the day's gifts: the day rows of the login count when the table has any, else
// one gift drawn from the level group of the room's pet, with a letter drawn so that the texts of
// a kind do not repeat before all of them were shown. The gifts are granted while the window is
// still hidden; the advert button offers one more gift for a rewarded advert.
// The rules: the record is saved at once when the window closes (the gifts are never lost to a
// crash later that day), and OnFinished runs exactly once, after the closing fade.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "content/GameTypes.h"
#include "content/MultiLoader.h"
#include "content/master/ProgressParams.h"
#include "core/FSM.h"
#include "core/ObjectManage.h"
#include "core/WaitingBehaviour.h"
#include "engine/animation/Animator.h"
#include "engine/assets/DataAssets.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Morvane {

// One gift slot of the letter.
class UILoginBonusIcon : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> itemGroup;
    engine::Ref<engine::Image> itemIcon;
    engine::Ref<engine::Text> itemCount;
    engine::Ref<engine::GameObject> priceGroup;
    engine::Ref<engine::Image> priceIcon;
    engine::Ref<engine::Text> priceText;
    static void RegisterType();
};

// The advert gift's picture on the advert button.
class UILoginBonusCMIcon : public engine::Behaviour {
public:
    engine::Ref<engine::Image> priceIcon;
    engine::Ref<engine::Text> priceText;
    static void RegisterType();
};

struct LoginBonusControlParam {
    engine::Ref<engine::Animator> root;
    std::vector<engine::Ref<engine::GameObject>> bgList;  // one per LetterDesign
    engine::Ref<engine::Text> msgText;
    std::vector<engine::Ref<engine::GameObject>> positions;  // one per gift slot
    engine::Ref<UILoginBonusIcon> icon;                      // the first gift's icon, the others' template
    engine::Ref<UILoginBonusCMIcon> cmIcon;
    std::shared_ptr<engine::Sprite> moneySprite;
    std::vector<std::shared_ptr<engine::Sprite>> ticketSprites;  // by TicketType
    std::shared_ptr<engine::Font> fatherFont;
    engine::Ref<engine::Button> cmButton;
    engine::Ref<engine::Text> cmButtonText;
    engine::Ref<engine::Button> nextButton;
};

class UILoginBonus : public engine::Behaviour {
public:
    LoginBonusControlParam _controlParam;
    LoginBonusControlParam ControlParam() const { return _controlParam; }
    static void RegisterType();
};

enum class LoginBonusFSMState { Loading = 0, Disp = 1, Finish = 2 };
template <>
struct FSMStates<LoginBonusFSMState> {
    static constexpr std::array Members{FSM_STATE(LoginBonusFSMState, Loading), FSM_STATE(LoginBonusFSMState, Disp),
                                        FSM_STATE(LoginBonusFSMState, Finish)};
};

class LoginBonus;

class LoginBonusFSM : public FSM<LoginBonusFSMState> {
public:
    using State = LoginBonusFSMState;
    static constexpr const char* OUT_STATE = "ui_menu_group_outidle";

    struct BonusParam {
        ItemType itemType = ItemType::Point;
        int itemId = 0;
        int count = 0;
    };

    // The letter: its text (not yet filled in with the pet) and its look.
    struct Letter {
        std::string message;
        LetterDesign design = LetterDesign::Father;
        LetterFontType font = LetterFontType::Mother;
    };

    struct AppendItem {
        // Adds `count` to the first owned record of the id (capped by the record's kind) and stores
        // it with `set`; false when the player owns no such item.
        template <class T>
        static bool Append(int itemId, int count, std::span<const T> owned, const std::function<void(const T&)>& set) {
            for (const T& held : owned) {
                if (held.GetId() != itemId) continue;
                T record = held;
                record.AddCount(count);
                set(record);
                return true;
            }
            return false;
        }
    };

    LoginBonusFSM(LoginBonus* parent, int loginDate, std::function<void()> onFinished);
    ~LoginBonusFSM();

    void InitLoading();
    void InitDisp();
    void InitFinish();
    static std::array<FSMHandler<LoginBonusFSM>, 3> FSMHandlers() {
        return {FSM_HANDLER(LoginBonusFSM, InitLoading), FSM_HANDLER(LoginBonusFSM, InitDisp),
                FSM_HANDLER(LoginBonusFSM, InitFinish)};
    }

    // The next button and the back key.
    void OnFinish();
    void OnAdvert();

    // ---- the rules, on the loaded tables and the player record
    // The day rows of `loginDate` as gifts, in table order, and the letter of the last one.
    static std::vector<BonusParam> DayGifts(int loginDate, Letter& letter);
    // The row of a level group for a draw r in [0, 1]: the first (all but the last) whose running
    // ratio total reaches r, else the last; -1 for an empty group.
    static int DrawRow(const std::vector<const ILoginBonusAnimalParam*>& rows, float r);
    // One of `count` texts of a kind, none of those in `used` (bits) and not `prev`; when all are
    // used a new cycle starts. A kind with a single text shows it every time. Updates both; -1 for
    // no text at all.
    static int DrawText(int count, int32_t& used, int32_t& prev);
    // The level group's gift for the pet level, with its letter (the message cycle updated).
    static BonusParam LevelGift(int level, Letter& letter);
    // Adds the gift to the player's belongings.
    static void Grant(const BonusParam& gift);
    // The gift's icon texture name in "icon_tex" (empty for money and tickets).
    static std::string IconName(const BonusParam& gift);

    const std::vector<BonusParam>& gifts() const { return _gifts; }
    const BonusParam& advertGift() const { return _cmParam; }
    const LoginBonusControlParam& controlParam() const { return _controlParam; }

private:
    void Build(const std::shared_ptr<engine::TemplateAsset>& windowTemplate);
    void PlaceGift(size_t i, MultiLoader& join);
    void GrantAdvertGift();
    void Finished();

    LoginBonus* _parent;
    int _loginDate;
    std::function<void()> _onFinished;
    ObjectManage _objMng;
    LoginBonusControlParam _controlParam;
    std::vector<BonusParam> _gifts;
    BonusParam _cmParam;
    bool _finishing = false;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

class LoginBonus : public WaitingBehaviour {
public:
    static constexpr const char* kObjectName = "LoginBonus";

    int LoginDate = 0;
    std::function<void()> OnFinished;

    LoginBonusFSM* Machine() const { return _fsm.get(); }
    ~LoginBonus() override;

    static void RegisterTypes();

protected:
    void Start() override;
    void Update() override;

private:
    std::unique_ptr<LoginBonusFSM> _fsm;
};

}  // namespace Morvane
