#pragma once
// ToyMenuCommon: what the two toy-play menus share (the throw menu and the feather menu). Both
// list the player's owned toys of one kind by tab (0 all, 1 Simple, 2 Scent, 3 Sound), show the
// chosen toy with its durability on the selected-toy button, rebuild the list when a kind runs
// out, open and close the list for the HUD, and fade out at the end. ToyMenuIcon is the grid's
// icon of both. The rules: records with a count below 1 are not listed; a durability of -1 (the
// toy never breaks) shows no number; the end fades and then awaits the same button animator.
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "content/AnimalEnums.h"
#include "core/AndroidBackKey.h"
#include "core/EventNotifier.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "save/ItemSaveData.h"
#include "ui/LongTapButton.h"
#include "ui/menu/MenuCommon.h"

namespace Morvane {

class CatchToyCamera;

// A toy of a toy menu's list (the menu's icon parameter).
struct ToyIconParam : MenuIconParam {
    ToyFeature type = ToyFeature::Simple;
    int durable = 0;  // -1: the toy never breaks
};

class ToyMenuCommon : public MenuCommon<ToyIconParam> {
public:
    static constexpr const char* EMPTY_TEXT_ID = "ThrowToys_DoNotHaveItem";
    static inline const std::vector<std::string> TAB_TEXT_ID_LIST = {"ThrowToys_Category00", "ThrowToys_Category01",
                                                                      "ThrowToys_Category02", "ThrowToys_Category03"};
    static constexpr const char* IDLE_STATE = "ui_menu_group_idle";

    // ---- template data (the selected-toy button and the top buttons)
    engine::Ref<engine::Animator> _buttonParent;
    engine::Ref<engine::Image> _buttonImage;
    engine::Ref<engine::GameObject> _buttonBreakObject;
    engine::Ref<engine::Text> _buttonDurable;
    std::shared_ptr<engine::Sprite> _defaultSprite;
    engine::Ref<engine::GameObject> _topButtonGroup;
    engine::Ref<engine::Button> _selectButton;
    engine::Ref<engine::Button> _topBackButton;

    // ---- called by the HUD
    void UpdateDurable();
    void SetDefaultToy();
    void OnChangeSelect(int id, bool selected) override;

    ToyIconParam* FindIcon(int id);
    State CurrentState() const { return _state; }

    // The shared fields; the two menus extend them.
    static void RegisterType();

protected:
    // One master row as the list needs it.
    struct ToyRow {
        ToyFeature feature = ToyFeature::Simple;
        int sortPrio = 0;
        std::string name;
        std::string description;
        std::string iconName;  // lower case
    };
    virtual std::span<const ToySaveData> OwnedToys() const = 0;
    virtual std::optional<ToyRow> Row(int id) const = 0;
    // The selected-toy button for `icon` (none: nothing selected).
    virtual void ShowSelected(const ToyIconParam* icon);

    // Steps of the start both menus take: the list, the window with its buttons, the fades of the
    // button block `block` and of the groups. `decide` and `back` are the window's buttons.
    // `defaultId` is the toy the window selects first (-1: the first one).
    void StartToyMenu(engine::Animator* block, std::function<void()> decide, std::function<void()> back, int defaultId = -1);
    virtual void InitIconList();
    // The tab filter: tab 0 lists every toy, tabs 1 to 3 one kind each.
    virtual bool InTab(const ToyIconParam& p, int tab) const;
    virtual const std::vector<std::string>& TabTextIds() const { return TAB_TEXT_ID_LIST; }
    virtual const char* EmptyTextId() const { return EMPTY_TEXT_ID; }
    // Opens (false) or closes (true) the list; `block` is the button block faded against it.
    void SwitchToyList(bool fade, engine::Animator* block);
    // The end: every fade group and `blocks` fade out; `awaited` is awaited out of its idle state,
    // then `outEvent` is raised.
    engine::Routine FadeOutMenu(std::vector<engine::Ref<engine::Animator>> blocks, engine::Ref<engine::Animator> awaited,
                                EventNotifier::Type outEvent);

    static void FadeGroup(engine::GameObject* group, bool in);
    // A hold button's press and release (earlier listeners removed).
    static void BindHold(LongTapButton* button, std::function<void()> down, std::function<void()> up);
    // The camera-turn buttons: held, they turn the camera that way (the other side kept); only
    // while `allowed` says so when it is given.
    static void BindCameraTurn(LongTapButton* left, LongTapButton* right, CatchToyCamera* camera,
                               std::function<bool()> allowed = nullptr);
    // The back key's handlers of the top buttons, the toy window and the throw controls, each
    // registered or removed (so at most the wanted ones are registered).
    template <class M>
    void SetBackKeys(void (M::*top)(), bool topOn, void (M::*window)(), bool windowOn, void (M::*throwing)(), bool throwOn) {
        using Handler = AndroidBackKey::Handler;
        M* self = static_cast<M*>(this);
        SwitchBackKey(Handler::Bind(self, top), topOn);
        SwitchBackKey(Handler::Bind(self, window), windowOn);
        SwitchBackKey(Handler::Bind(self, throwing), throwOn);
    }
    static void SwitchBackKey(const AndroidBackKey::Handler& handler, bool on);
    static void SetText(engine::Text* text, const std::string& textId);
    static void Bind(engine::Button* button, std::function<void()> action);
    template <class T>
    static T* FindInParents(engine::GameObject* object) {
        for (engine::Transform* t = object ? object->transform()->parent() : nullptr; t; t = t->parent())
            if (T* found = t->gameObject()->GetComponent<T>()) return found;
        return nullptr;
    }
    // A bound call of a member, safe after the menu is gone.
    template <class M>
    std::function<void()> Call(void (M::*method)()) {
        engine::Ref<M> self(static_cast<M*>(this));
        return [self, method] {
            if (self) (self.get()->*method)();
        };
    }
};

// One toy of a toy menu's grid (picture, "x{count}", selected mark, durability).
class ToyMenuIcon : public engine::Behaviour, public IMenuIcon {
public:
    static constexpr int NONE_DURABLE = -1;

    engine::Ref<engine::Image> _image;
    engine::Ref<engine::GameObject> _check;
    engine::Ref<engine::Text> _countText;
    engine::Ref<engine::Text> _durableText;
    engine::Ref<engine::GameObject> _durableObj;
    engine::Ref<engine::Animator> _animator;

    engine::RectTransform* transform() override;
    engine::Animator* GetAnimator() override;
    void SetParam(const MenuIconParam& param, bool remove_check) override;

    // The shared fields; the icons of the two menus extend them.
    static void RegisterType();
};

}  // namespace Morvane
