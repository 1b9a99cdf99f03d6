// The kennel's four selectors (breed, sex, colour, tail): the player moves a provisional cursor,
// each selector checks the move, and deciding the tail makes new candidates of the selection.
#include <functional>

#include "content/text/TextData.h"
#include "core/AndroidBackKey.h"
#include "core/AnimationUtil.h"
#include "core/sound/Audio.h"
#include "kennel/KennelFSM.h"
#include "kennel/KennelUIParts.h"
#include "save/UserData.h"

namespace Morvane {
namespace {

using Fade = AnimationUtil::FadeAnimStates;
using ButtonAnim = AnimationUtil::ButtonAnimStates;
using Buttons = std::vector<engine::Ref<engine::Button>>;

// Null is accepted because a selector group can be absent: ColorSelector gives a null group for a
// colour count that has no layout, and the open, decide and back steps pass that group straight
// on.
void FadeObj(engine::GameObject* obj, Fade state) {
    if (obj) AnimationUtil::ChangeFadeAnim(obj, state);
}
void ButtonLook(const engine::Ref<engine::Button>& button, ButtonAnim state) {
    if (button) AnimationUtil::ChangeButtonAnim(button->gameObject(), state);
}
std::string Text(const std::string& id) { return TextData::GetText(id); }

// Relies on the four Select states lying side by side in KennelState in the order of SelectStates:
// Color is 2, so 8 + 2 = 10, which is SelectColor. Count would give 12, which is Spawn, so callers
// must rule it out first.
KennelState StateOf(KennelFSM::SelectStates selector) {
    return static_cast<KennelState>(static_cast<int>(KennelState::SelectAnimal) + static_cast<int>(selector));
}

void SetNewBadge(const engine::Ref<engine::Button>& button, bool show) {
    if (!button) return;
    if (auto* icon = button->gameObject()->GetComponent<FriendsSelectIcon>(); icon && icon->_newMark)
        icon->_newMark->SetActive(show);
}

// Each choice's button carries the choice's name, beside its "new" badge.
void NameButtons(const Buttons& buttons, const std::function<std::string(int)>& name) {
    // The name callback is asked for every button, also for those past the end of the records, so
    // it has to cope with such an index itself.
    for (size_t i = 0; i < buttons.size(); ++i) KennelUIParts::SetLabel(buttons[i], name(static_cast<int>(i)));
}

}  // namespace

// Picks the button layout made for exactly this many colours; there is no rounding up, so 5 gives
// a null pair just as 0 does. The pointers lead into this object's own members and are good only
// as long as it lives.
std::pair<engine::GameObject*, const KennelControlParam::Buttons*> KennelControlParam::ColorSelector(int count) const {
    switch (count) {
        case 2: return {color2Selector.get(), &color2SelectButtons};
        case 3: return {color3Selector.get(), &color3SelectButtons};
        case 4: return {color4Selector.get(), &color4SelectButtons};
        case 6: return {color6Selector.get(), &color6SelectButtons};
        case 9: return {color9Selector.get(), &color9SelectButtons};
        default: return {nullptr, nullptr};
    }
}

// Returns a reference so that PressSelectorButton can move the cursor, and take the move back,
// without knowing which selector is open. Tail and Count both end in the default case.
int& KennelFSM::ProvisionalIndex(SelectStates selector) {
    switch (selector) {
        case SelectStates::Animal: return _tmpAnimalIndex;
        case SelectStates::Sex: return _tmpSexIndex;
        case SelectStates::Color: return _tmpColorIndex;
        default: return _tmpTailIndex;
    }
}

// The colour list depends on the breed, so it is whatever InitSelectColor stored last: null before
// the first colour selection and for a colour count without a layout. Callers must check for null.
const Buttons* KennelFSM::SelectorButtons(SelectStates selector) const {
    if (!_controlParam) return nullptr;
    switch (selector) {
        case SelectStates::Animal: return &_controlParam->catSelectButtons;
        case SelectStates::Sex: return &_controlParam->sexSelectButtons;
        case SelectStates::Color: return _colorSelectButtons;
        case SelectStates::Tail: return &_controlParam->tailSelectButtons;
        default: return nullptr;
    }
}

// The title is a text id that is looked up here, while the description is shown as given and must
// already be final text.
void KennelFSM::SetSelectorTitle(const std::string& titleId, const std::string& description) {
    if (!_controlParam) return;
    if (_controlParam->titleText) _controlParam->titleText->text(Text(titleId));
    if (_controlParam->descriptionText) _controlParam->descriptionText->text(description);
}

// Each selector has a single mark that is moved from button to button, so the previous button
// loses it without further work. With a null button the mark stays where it was.
void KennelFSM::SetCheckMark(SelectStates selector, engine::Button* onto) {
    auto& mark = _checkMarks[static_cast<size_t>(selector)];
    if (!mark || !onto) return;
    mark->transform()->SetParent(onto->transform(), false);
    mark->SetActive(true);
}

void KennelFSM::ShowCheckMarks(bool show) {
    for (auto& mark : _checkMarks)
        if (mark) mark->SetActive(show);
}

// Opens a selector with its cursor at the provisional index. It dereferences _controlParam
// unchecked, so the Init handlers return early when that is null. Setting nowSelect and clearing
// selectWait is what lets decide and back work again after the previous step locked them.
void KennelFSM::StartSelector(SelectStates selector, engine::GameObject* group, const Buttons& buttons, int provisional) {
    KennelControlParam& c = *_controlParam;
    FadeObj(c.rootGroup1.get(), Fade::FadeIn);
    FadeObj(group, Fade::FadeIn);
    nowSelect = selector;
    selectWait = false;
    // The listeners hold a weak reference to the machine's life token and test it first; only when
    // it is alive may they touch any member through this.
    std::weak_ptr<int> life = _life;
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i]) continue;
        ButtonLook(buttons[i], static_cast<int>(i) == provisional ? ButtonAnim::Highlighted : ButtonAnim::Normal);
        // Selectors are reopened whenever the player goes back and forth, so old listeners are
        // removed first; otherwise one press would be handled once per opening.
        buttons[i]->onClick.RemoveAllListeners();
        buttons[i]->onClick.AddListener([this, life, selector, i] {
            if (!life.expired() && State() == StateOf(selector) && nowSelect == selector)
                PressSelectorButton(selector, static_cast<int>(i));
        });
    }
    // The cancel and decide buttons are shared by all four selectors, so each opening replaces
    // their listeners with ones tied to the selector now open.
    auto wire = [this, life, selector](const engine::Ref<engine::Button>& button, void (KennelFSM::*action)()) {
        if (!button) return;
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this, life, selector, action] {
            if (!life.expired() && State() == StateOf(selector) && nowSelect == selector) (this->*action)();
        });
    };
    wire(c.selectorCancelButton, &KennelFSM::SelectorBack);
    wire(c.selectorDecideButton, &KennelFSM::SelectorDecide);
    if (c.selectorDecideButton)
        if (auto* label = c.selectorDecideButton->gameObject()->GetComponentInChildren<engine::Text>())
            label->text(Text("Window_Decide"));
    BindBack(&KennelFSM::SelectorBack);
}

// The first press on a choice moves the cursor there, a press on the choice under the cursor
// decides it. With the cursor on 1, pressing 3 only moves it to 3; pressing 3 again starts the
// decision.
void KennelFSM::PressSelectorButton(SelectStates selector, int index) {
    const Buttons* buttons = SelectorButtons(selector);
    int& provisional = ProvisionalIndex(selector);
    engine::Button* button =
        buttons && index >= 0 && index < static_cast<int>(buttons->size()) ? (*buttons)[static_cast<size_t>(index)].get() : nullptr;
    if (index == provisional) {
        if (button) AnimationUtil::ChangeButtonAnim(button->gameObject(), ButtonAnim::Pressed);
        // Leaving the selector's state makes the button listeners and SelectorBack ignore further
        // input while the animation runs. The delayed step checks for this same state, so it does
        // nothing if the machine has moved elsewhere meanwhile.
        Request(States::WaitAnimFinished);
        SetCheckMark(selector, button);
        WaitThen(nullptr, [this, selector] {
            if (State() == States::WaitAnimFinished) SelectorDecideStep(selector);
        });
        Audio::PlaySE(Audio::SystemSE().next);
        return;
    }
    const int old = provisional;
    // The reference writes straight into the cursor member, so a refused move must put the old
    // index back; otherwise the next decision would take a choice the player may not have.
    provisional = index;
    if (!SelectorChangeCheck(selector, index, old)) {
        provisional = old;
        return;
    }
    if (buttons) {
        if (index >= 0 && index < static_cast<int>(buttons->size())) ButtonLook((*buttons)[static_cast<size_t>(index)], ButtonAnim::Highlighted);
        if (old >= 0 && old < static_cast<int>(buttons->size())) ButtonLook((*buttons)[static_cast<size_t>(old)], ButtonAnim::Normal);
    }
    Audio::PlaySE(Audio::SystemSE().select);
}

// Pressing the index already under the cursor leads PressSelectorButton into its deciding branch.
// selectWait stays set until StartSelector opens the next selector, so a second press on decide
// has no effect.
void KennelFSM::SelectorDecide() {
    if (selectWait) return;
    selectWait = true;
    PressSelectorButton(nowSelect, ProvisionalIndex(nowSelect));
}

void KennelFSM::SelectorBack() {
    // The state is checked here as well because the method is also bound through BindBack, not
    // only through the guarded button listener. Testing for Count must come before StateOf, which
    // has no selector state for it.
    if (selectWait || nowSelect == SelectStates::Count || State() != StateOf(nowSelect)) return;
    selectWait = true;
    SelectorBackStep(nowSelect);
    Audio::PlaySE(Audio::SystemSE().back);
}

// Returns whether the cursor may move to the index, and on success also updates the title. The old
// index is not used. Breeds that are excluded and colours that are not open are refused before
// anything on screen changes.
bool KennelFSM::SelectorChangeCheck(SelectStates selector, int index, int) {
    switch (selector) {
        case SelectStates::Animal: {
            if (index < 0 || index >= static_cast<int>(_animalSelectParam.size()) ||
                _animalSelectParam[static_cast<size_t>(index)].exclude)
                return false;
            const auto& record = _animalSelectParam[static_cast<size_t>(index)];
            SetSelectorTitle("KennelSelectDogCat", AnimalUtils::GetTypeText(record.animal, record.typeInAnimal));
            return true;
        }
        case SelectStates::Sex:
            if (index == 0 || index == 1) SetSelectorTitle("KennelSelectSex", AnimalUtils::GetSexText(index));
            return true;
        case SelectStates::Color: {
            const auto& record = _animalSelectParam[static_cast<size_t>(_tmpAnimalIndex)];
            if (index < 0 || index >= static_cast<int>(record.colorsIsOpen.size()) || !record.colorsIsOpen[static_cast<size_t>(index)])
                return false;
            // The icons are redrawn while the flag is still set, so the badge of the colour just
            // reached remains visible until the next redraw. Swapping the two calls would remove
            // it at once.
            RedrawColorIcons();
            ClearColorNew(index);
            const std::string text = Text(GetColorTextId(record.animal, record.typeInAnimal, index));
            SetSelectorTitle("KennelSelectColor", text.empty() ? "******" : text);
            return true;
        }
        case SelectStates::Tail:
            if (index == 0 || index == 1)
                SetSelectorTitle("TailType", AnimalUtils::GetTailText(static_cast<AnimalTail>(index)));
            return true;
        default: return false;
    }
}

// Carries out a decision after the wait and moves on from breed to sex, colour, tail and then
// Spawn. The first three steps change only provisional values; the committed selection stays as it
// was until the tail is decided, so the player can still back out.
void KennelFSM::SelectorDecideStep(SelectStates selector) {
    KennelControlParam& c = *_controlParam;
    switch (selector) {
        case SelectStates::Animal: {
            const auto& record = _animalSelectParam[static_cast<size_t>(_tmpAnimalIndex)];
            _tmpAnimal = record.animal;
            _tmpTypeInAnimal = record.typeInAnimal;
            // A colour index means nothing for another breed, so after a change the cursor goes to
            // the first open colour: open flags {false, false, true, true} give 2, and no open
            // colour gives 0. With the same breed the earlier colour is kept.
            if (_tmpAnimalIndex != _prevAnimalIndex) {
                _tmpColorIndex = 0;
                for (size_t i = 0; i < record.colorsIsOpen.size(); ++i)
                    if (record.colorsIsOpen[i]) {
                        _tmpColorIndex = static_cast<int>(i);
                        break;
                    }
            }
            Request(States::SelectSex);
            FadeObj(c.catSelector.get(), Fade::FadeOut);
            // The breed is settled here, so its template is requested now, with sex, colour and
            // tail still to be chosen before Spawn.
            _animalLoader.CacheAnimalTemplate(AnimalUtils::GetAnimalTypeIndex(_tmpAnimal, _tmpTypeInAnimal));
            break;
        }
        case SelectStates::Sex:
            Request(States::SelectColor);
            FadeObj(c.sexSelector.get(), Fade::FadeOut);
            break;
        case SelectStates::Color:
            Request(States::SelectTail);
            FadeObj(_colorSelector, Fade::FadeOut);
            break;
        case SelectStates::Tail: {
            // The provisional cursors become the real selection here. All of these members,
            // _randomSpawn included, must be set before CreateSpawnAnimalParams, which makes the
            // candidates from them.
            _selectAnimalIndex = _tmpAnimalIndex;
            _selectSexIndex = _tmpSexIndex;
            _selectColorIndex = _tmpColorIndex;
            _selectTailIndex = _tmpTailIndex;
            _randomSpawn = false;
            _firstSelect = false;
            const auto& record = _animalSelectParam[static_cast<size_t>(_selectAnimalIndex)];
            _animal = record.animal;
            _typeInAnimal = record.typeInAnimal;
            _colorTable = ColorTable(_typeInAnimal);
            Request(States::Spawn);
            FadeObj(c.tailSelector.get(), Fade::FadeOut);
            UnbindBack();
            CreateSpawnAnimalParams();
            break;
        }
        default: break;
    }
}

// Goes back one selector, or from the breed to Detail. The shared root group is faded out only in
// that last case, since the other selectors still need it. The provisional cursors are left
// untouched.
void KennelFSM::SelectorBackStep(SelectStates selector) {
    KennelControlParam& c = *_controlParam;
    auto markShown = [this](SelectStates s) {
        // Until a selection has been committed once, the mark of the selector being left is
        // hidden; SetCheckMark shows it again when that selector opens.
        if (auto& mark = _checkMarks[static_cast<size_t>(s)]) mark->SetActive(!_firstSelect);
    };
    switch (selector) {
        case SelectStates::Animal:
            Request(States::Detail);
            FadeObj(c.rootGroup1.get(), Fade::FadeOut);
            FadeObj(c.catSelector.get(), Fade::FadeOut);
            UnbindBack();
            break;
        case SelectStates::Sex:
            Request(States::SelectAnimal);
            FadeObj(c.sexSelector.get(), Fade::FadeOut);
            markShown(selector);
            break;
        case SelectStates::Color:
            Request(States::SelectSex);
            FadeObj(_colorSelector, Fade::FadeOut);
            markShown(selector);
            break;
        case SelectStates::Tail:
            Request(States::SelectColor);
            FadeObj(c.tailSelector.get(), Fade::FadeOut);
            markShown(selector);
            break;
        default: break;
    }
}

void KennelFSM::InitSelectAnimal() {
    if (!_controlParam) return;
    KennelControlParam& c = *_controlParam;
    const Buttons& buttons = c.catSelectButtons;
    // Button i stands for record i, so the two lists must keep the same order; the loop ends at
    // the shorter one.
    for (size_t i = 0; i < buttons.size() && i < _animalSelectParam.size(); ++i) {
        if (!buttons[i]) continue;
        const auto& record = _animalSelectParam[i];
        buttons[i]->interactable(!record.exclude);
        const bool anyNew = std::find(record.colorsIsNew.begin(), record.colorsIsNew.end(), true) != record.colorsIsNew.end();
        SetNewBadge(buttons[i], !record.exclude && anyNew);
    }
    NameButtons(buttons, [this](int i) {
        if (i >= static_cast<int>(_animalSelectParam.size())) return std::string();
        const auto& record = _animalSelectParam[static_cast<size_t>(i)];
        return AnimalUtils::GetTypeText(record.animal, record.typeInAnimal);
    });
    StartSelector(SelectStates::Animal, c.catSelector.get(), buttons, _tmpAnimalIndex);
    // Must follow StartSelector, which gives each button the normal or highlighted look and would
    // overwrite the disabled one.
    for (size_t i = 0; i < buttons.size() && i < _animalSelectParam.size(); ++i)
        if (_animalSelectParam[i].exclude) ButtonLook(buttons[i], ButtonAnim::Disabled);
    // The index is not checked here: the breed records must have been built, and the cursor must
    // lie within them, before this state is entered.
    const auto& record = _animalSelectParam[static_cast<size_t>(_tmpAnimalIndex)];
    SetSelectorTitle("KennelSelectDogCat", AnimalUtils::GetTypeText(record.animal, record.typeInAnimal));
    if (_tmpAnimalIndex < static_cast<int>(buttons.size())) SetCheckMark(SelectStates::Animal, buttons[static_cast<size_t>(_tmpAnimalIndex)].get());
    // Remembers the breed at opening for SelectorDecideStep. Opened at 3 and decided at 5, the
    // colour cursor is reset; reopened at 5 and decided at 5, it is kept.
    _prevAnimalIndex = _tmpAnimalIndex;
}

void KennelFSM::InitSelectSex() {
    if (!_controlParam) return;
    KennelControlParam& c = *_controlParam;
    NameButtons(c.sexSelectButtons, [](int i) { return AnimalUtils::GetSexText(i); });
    StartSelector(SelectStates::Sex, c.sexSelector.get(), c.sexSelectButtons, _tmpSexIndex);
    // Only 0 and 1 have a sex to show; the third choice leaves the description empty.
    SetSelectorTitle("KennelSelectSex", _tmpSexIndex == 0 || _tmpSexIndex == 1 ? AnimalUtils::GetSexText(_tmpSexIndex) : "");
    if (_tmpSexIndex < static_cast<int>(c.sexSelectButtons.size()))
        SetCheckMark(SelectStates::Sex, c.sexSelectButtons[static_cast<size_t>(_tmpSexIndex)].get());
}

void KennelFSM::InitSelectColor() {
    if (!_controlParam) return;
    KennelControlParam& c = *_controlParam;
    // Uses the provisional breed that the breed step stored, as the committed one may still be
    // another breed at this point.
    _colorTable = ColorTable(_tmpTypeInAnimal);
    // The selector has one swatch per colour category of the breed.
    const int count = _colorTable ? static_cast<int>(_colorTable->_colorList.size()) : 0;
    auto [selector, buttons] = c.ColorSelector(count);
    // Both are kept as members because later presses, redraws and the fade on leaving need the
    // layout that was chosen here.
    _colorSelector = selector;
    _colorSelectButtons = buttons;
    // Without a matching layout the selector still opens with an empty list, so decide and back
    // remain wired.
    static const Buttons none;
    StartSelector(SelectStates::Color, selector, buttons ? *buttons : none, _tmpColorIndex);
    RedrawColorIcons();
    ClearColorNew(_tmpColorIndex);
    const auto& record = _animalSelectParam[static_cast<size_t>(_tmpAnimalIndex)];
    const std::string text = Text(GetColorTextId(record.animal, record.typeInAnimal, _tmpColorIndex));
    SetSelectorTitle("KennelSelectColor", text.empty() ? "******" : text);
    if (buttons && !buttons->empty()) {
        // A cursor outside the layout puts the mark on the first button, for example 7 with six
        // buttons; the cursor itself does not change.
        const size_t onto = _tmpColorIndex >= 0 && _tmpColorIndex < static_cast<int>(buttons->size()) ? static_cast<size_t>(_tmpColorIndex) : 0;
        SetCheckMark(SelectStates::Color, (*buttons)[onto].get());
    }
}

void KennelFSM::InitSelectTail() {
    if (!_controlParam) return;
    KennelControlParam& c = *_controlParam;
    // The third button leaves the tail to chance, as the sex selector's third leaves the sex.
    NameButtons(c.tailSelectButtons, [](int i) {
        return i < 2 ? AnimalUtils::GetTailText(static_cast<AnimalTail>(i)) : AnimalUtils::GetSexText(2);
    });
    StartSelector(SelectStates::Tail, c.tailSelector.get(), c.tailSelectButtons, _tmpTailIndex);
    SetSelectorTitle("TailType", _tmpTailIndex == 0 || _tmpTailIndex == 1
                                     ? AnimalUtils::GetTailText(static_cast<AnimalTail>(_tmpTailIndex))
                                     : "");
    if (_tmpTailIndex < static_cast<int>(c.tailSelectButtons.size()))
        SetCheckMark(SelectStates::Tail, c.tailSelectButtons[static_cast<size_t>(_tmpTailIndex)].get());
}

void KennelFSM::RedrawColorIcons() {
    if (!_colorSelectButtons) return;
    const auto& record = _animalSelectParam[static_cast<size_t>(_tmpAnimalIndex)];
    for (size_t i = 0; i < _colorSelectButtons->size(); ++i) {
        const auto& button = (*_colorSelectButtons)[i];
        if (!button) continue;
        // A button past the breed's colours counts as closed. The badge test below reads
        // colorsIsNew only for open colours, so that list must be at least as long as
        // colorsIsOpen.
        const bool open = i < record.colorsIsOpen.size() && record.colorsIsOpen[i];
        button->interactable(open);
        SetNewBadge(button, open && record.colorsIsNew[i]);
    }
    NameButtons(*_colorSelectButtons, [&record](int i) { return Text(GetColorTextId(record.animal, record.typeInAnimal, i)); });
}

// Clears the flag in UserData and in the local record, because the badges are drawn from the
// record and would otherwise return at the next redraw. A category outside the record is ignored.
void KennelFSM::ClearColorNew(int category) {
    auto& record = _animalSelectParam[static_cast<size_t>(_tmpAnimalIndex)];
    if (category < 0 || category >= static_cast<int>(record.colorsIsNew.size())) return;
    UserData::SetAnimalColorNewOff(record.animal, record.typeInAnimal, category);
    record.colorsIsNew[static_cast<size_t>(category)] = false;
}

}  // namespace Morvane
