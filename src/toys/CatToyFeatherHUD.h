#pragma once
// CatToyFeatherHUD: the bridge between feather play and its menu, and the scratch marks of the
// cat's swipes. It makes the feather menu from its template on its first frame, shows the cat's
// card, runs the feather choice (reporting the chosen feather), shows the toy-broken message and
// ends the menu. It serves one cat.
// The rules: each routine calls its finishNotify exactly once; the choice reports the chosen id
// once at its start and then at every change; the end reports after the menu's fade-out event or
// 1 s of game time, whichever comes first; faded marks are reused before new ones are made.
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/assets/DataAssets.h"
#include "save/AnimalDataAccessor.h"

namespace engine {
class Canvas;
}

namespace Morvane {

class CatToyFeather;
class ToyFeatherController;

class CatToyFeatherHUD : public engine::Behaviour {
public:
    enum class ScratchType { LEFT = 0, RIGHT = 1, BOTH = 2 };
    static constexpr float FINISH_TIMEOUT = 1.0f;
    using SelectNotify = std::function<void(int)>;
    using Action = std::function<void()>;

    // ---- template data
    std::shared_ptr<engine::TemplateAsset> CatToyFeatherObject;  // the feather menu
    std::shared_ptr<engine::TemplateAsset> ScreenScratch;
    std::vector<glm::vec2> LeftScratchPosition = std::vector<glm::vec2>(2, glm::vec2(0.0f));
    std::vector<glm::vec2> RightScratchPosition = std::vector<glm::vec2>(2, glm::vec2(0.0f));
    glm::vec2 LeftScratchRotation{0.0f};
    glm::vec2 RightScratchRotation{0.0f};

    void SetFeatherAnimal(AnimalDataAccessorPtr accessor);
    void UpdateDurable();
    void InitializeToySelect(SelectNotify changeSelectNotify, Action finishNotify);
    void SelectFeatherToy(SelectNotify changeSelectNotify, Action finishNotify);
    void FinishFeatherHUD(std::function<void(bool)> finishNotify);
    void StartBreakToyDialog(bool empty, Action finishNotify);
    void ShowAttack(ScratchType type);

    // The routines the starters above run on the HUD.
    engine::Routine OnInitializeToySelect(SelectNotify changeSelectNotify, Action finishNotify);
    engine::Routine OnSelectFeatherToy(SelectNotify changeSelectNotify, Action finishNotify);
    engine::Routine OnFinishFeatherHUD(std::function<void(bool)> finishNotify);
    engine::Routine OnStartBreakToyDialog(bool empty, Action finishNotify);

    ToyFeatherController* GetFeatherController() const { return _featherController.get(); }
    const std::vector<engine::Ref<engine::GameObject>>& ScratchMarks() const { return _scratchInstance; }

    static void RegisterType();

protected:
    void Start() override;
    void Update() override;

private:
    // A reusable mark from `search` on, or a new one; `search` moves past it.
    engine::GameObject* TakeScratchMark(size_t& search);
    void PlaceScratchMark(engine::GameObject* mark, const std::vector<glm::vec2>& area, glm::vec2 rotation);

    engine::Ref<ToyFeatherController> _featherController;
    engine::Ref<engine::Canvas> _scratchCanvas;
    std::vector<engine::Ref<engine::GameObject>> _scratchInstance;
    AnimalDataAccessorPtr _animalAccessor;
};

}  // namespace Morvane
