/*
 * Connects feather play with its menu, the toy-broken message and the scratch marks on screen.
 * Update makes the menu and keeps its ToyFeatherController in _featherController; until then the
 * two choice routines wait frame by frame, while the other menu methods skip their menu work. The
 * public starters launch the coroutine of the same name with On in front, and that coroutine calls
 * back when its step is over. Scratch marks need no menu: ShowAttack draws them from the pool in
 * _scratchInstance and places them at random.
 */
#include "toys/CatToyFeatherHUD.h"

#include <algorithm>

#include "core/EventNotifier.h"
#include "engine/ComponentRegistry.h"
#include "engine/JsonGlm.h"
#include "engine/MathUtil.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/assets/ObjectTree.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "toys/CatToyFeather.h"
#include "toys/ToyFeatherController.h"
#include "toys/ToyPlayShared.h"

namespace Morvane {

namespace {
using Ev = EventNotifier::Type;
}  // namespace

void CatToyFeatherHUD::Start() { _scratchCanvas = GetComponentInChildren<engine::Canvas>(true); }

// Works once: the template pointer doubles as the to-do flag and is dropped at the end, even when
// no menu came out, so later frames return at the first test.
void CatToyFeatherHUD::Update() {
    if (!CatToyFeatherObject) return;
    engine::GameObject* instance = engine::ObjectTree::Instantiate(*CatToyFeatherObject, gameObject());
    _featherController = instance ? instance->GetComponent<ToyFeatherController>() : nullptr;
    if (_featherController) {
        _featherController->PetMax(1);
        // A record given before the menu was made shows now.
        if (_animalAccessor) _featherController->PetStatusFillIn(0, _animalAccessor.get());
    }
    CatToyFeatherObject.reset();
}

// Works in either order with Update: with the menu present the card is filled now, otherwise
// Update fills it from the stored accessor. A null accessor replaces the stored one but leaves the
// card as it was.
void CatToyFeatherHUD::SetFeatherAnimal(AnimalDataAccessorPtr accessor) {
    _animalAccessor = std::move(accessor);
    if (_featherController && _animalAccessor) _featherController->PetStatusFillIn(0, _animalAccessor.get());
}

void CatToyFeatherHUD::UpdateDurable() {
    if (_featherController) _featherController->UpdateDurable();
}

// ---- routines

void CatToyFeatherHUD::InitializeToySelect(SelectNotify changeSelectNotify, Action finishNotify) {
    StartRoutine(OnInitializeToySelect(std::move(changeSelectNotify), std::move(finishNotify)));
}

void CatToyFeatherHUD::SelectFeatherToy(SelectNotify changeSelectNotify, Action finishNotify) {
    StartRoutine(OnSelectFeatherToy(std::move(changeSelectNotify), std::move(finishNotify)));
}

void CatToyFeatherHUD::FinishFeatherHUD(std::function<void(bool)> finishNotify) {
    StartRoutine(OnFinishFeatherHUD(std::move(finishNotify)));
}

void CatToyFeatherHUD::StartBreakToyDialog(bool empty, Action finishNotify) {
    StartRoutine(OnStartBreakToyDialog(empty, std::move(finishNotify)));
}

engine::Routine CatToyFeatherHUD::OnInitializeToySelect(SelectNotify changeSelectNotify, Action finishNotify) {
    co_await engine::NextFrame();
    while (!_featherController) co_await engine::NextFrame();
    if (changeSelectNotify) changeSelectNotify(_featherController->SelectId());
    // The frame between the two calls lets the caller act on the reported id before it hears that
    // set-up is done.
    co_await engine::NextFrame();
    if (finishNotify) finishNotify();
}

engine::Routine CatToyFeatherHUD::OnSelectFeatherToy(SelectNotify changeSelectNotify, Action finishNotify) {
    while (!_featherController) co_await engine::NextFrame();
    _featherController->SwitchFade(false);
    // Read once and used twice: reported here, then handed to ReportSelection as the id the caller
    // already knows.
    const int selected = _featherController->SelectId();
    if (changeSelectNotify) changeSelectNotify(selected);
    co_await engine::NextFrame();
    // Named callables: GCC 12 destroys capturing lambda temporaries of a co_await twice.
    engine::Ref<ToyFeatherController> menu = _featherController;
    engine::Ref<CatToyFeather> play(GetComponentInParent<CatToyFeather>());
    const std::function<int()> selectId = [menu] { return menu ? menu->SelectId() : -1; };
    // std::exchange reads the Select command and clears it in one step, so one command counts once
    // however often this is asked.
    const std::function<bool()> selectAgain = [play] { return play && std::exchange(play->_command.Select, false); };
    co_await ToyHUDWaits::ReportSelection(this, Ev::UI_OnFadeToyFeatherMenu, selectId, changeSelectNotify, selectAgain, selected);
    if (menu) menu->SwitchFade(true);
    if (finishNotify) finishNotify();
}

// Without a menu there is nothing to wait for and the caller hears at once. The flag is true on
// both paths, so it doesn't tell a timeout from a completed fade-out.
engine::Routine CatToyFeatherHUD::OnFinishFeatherHUD(std::function<void(bool)> finishNotify) {
    if (_featherController) {
        engine::Ref<ToyFeatherController> menu = _featherController;
        const std::function<void()> finishMenu = [menu] {
            if (menu) menu->FinishMode();
        };
        co_await ToyHUDWaits::EventOrTimeout(this, Ev::UI_OnOutToyFeatherUI, FINISH_TIMEOUT, finishMenu);
    }
    if (finishNotify) finishNotify(true);
}

engine::Routine CatToyFeatherHUD::OnStartBreakToyDialog(bool empty, Action finishNotify) {
    co_await engine::NextFrame();
    co_await ToyHUDWaits::BreakDialog(this);
    if (empty && _featherController) _featherController->SetDefaultToy();
    if (finishNotify) finishNotify();
}

// ---- scratch marks

engine::GameObject* CatToyFeatherHUD::TakeScratchMark(size_t& search) {
    // The caller keeps search between calls, so one attack can't get the same mark twice: a mark
    // just taken may still have alpha 0. With three marks, the first visible and the others faded,
    // BOTH gives index 1 to the left and index 2 to the right.
    for (; search < _scratchInstance.size(); ++search) {
        engine::GameObject* mark = _scratchInstance[search].get();
        if (!mark) continue;
        if (!mark->activeSelf()) return _scratchInstance[search++].get();
        auto* image = mark->GetComponent<engine::Image>();
        if (image && image->color.a == 0.0f) return _scratchInstance[search++].get();
    }
    engine::GameObject* parent = _scratchCanvas ? _scratchCanvas->gameObject() : gameObject();
    engine::GameObject* mark = engine::ObjectTree::Instantiate(*ScreenScratch, parent);
    if (!mark) return nullptr;
    _scratchInstance.emplace_back(mark);
    // Skips the new mark too, so a second call for the same attack makes another.
    search = _scratchInstance.size();
    return mark;
}

// The first two points of area are opposite corners in either order: (200, -50) and (100, 80) give
// x from 100 to 200 and y from -50 to 80. A single point is used exactly, an empty list means the
// origin. rotation holds two limits for the angle about z.
void CatToyFeatherHUD::PlaceScratchMark(engine::GameObject* mark, const std::vector<glm::vec2>& area, glm::vec2 rotation) {
    const glm::vec2 a = area.empty() ? glm::vec2(0.0f) : area.front(), b = area.size() > 1 ? area[1] : a;
    const float x = engine::Random::Range(std::min(a.x, b.x), std::max(a.x, b.x));
    const float y = engine::Random::Range(std::min(a.y, b.y), std::max(a.y, b.y));
    const float angle = engine::Random::Range(std::min(rotation.x, rotation.y), std::max(rotation.x, rotation.y));
    mark->transform()->localPosition({x, y, 0.0f});
    mark->transform()->localRotation(engine::Euler({0.0f, 0.0f, angle}));
    if (auto* animator = mark->GetComponent<engine::Animator>()) animator->SetTrigger("start");
}

void CatToyFeatherHUD::ShowAttack(ScratchType type) {
    // TakeScratchMark dereferences the template without a test of its own.
    if (!ScreenScratch) return;
    size_t search = 0;
    if (type != ScratchType::RIGHT)
        if (engine::GameObject* mark = TakeScratchMark(search)) PlaceScratchMark(mark, LeftScratchPosition, LeftScratchRotation);
    if (type != ScratchType::LEFT)
        if (engine::GameObject* mark = TakeScratchMark(search)) PlaceScratchMark(mark, RightScratchPosition, RightScratchRotation);
}

void CatToyFeatherHUD::RegisterType() {
    using H = CatToyFeatherHUD;
    engine::ComponentRegistry::Register<H>("CatToyFeatherHUD")
        .Field("CatToyFeatherObject", &H::CatToyFeatherObject)
        .Field("ScreenScratch", &H::ScreenScratch)
        .Field("LeftScratchPosition", &H::LeftScratchPosition)
        .Field("RightScratchPosition", &H::RightScratchPosition)
        .Field("LeftScratchRotation", &H::LeftScratchRotation)
        .Field("RightScratchRotation", &H::RightScratchRotation);
}

}  // namespace Morvane
