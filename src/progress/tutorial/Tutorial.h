#pragma once
// The paged how-to-play tutorial of one TutorialType over whatever screen runs: the window
// ("ui_tutorial"/"UITutorial") with a title, one page at a time (its object from the template
// named by the page row's image, its picture from the package image + language) with its
// description, next buttons and, for the release tutorials, action buttons.
// Tutorial::Play creates the "Tutorial" object; the pages are the rows of the type in table
// order and only go forward: a next button or the back key shows the next page, on the last one
// it closes. onFinished runs once, after the fade-out. A type without pages (or whose pages all
// fail to load) finishes at once instead of leaving its caller waiting.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/GameTypes.h"
#include "core/FSM.h"
#include "core/ObjectManage.h"
#include "core/WaitingBehaviour.h"
#include "engine/animation/Animator.h"
#include "engine/assets/DataAssets.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Morvane {

struct TutorialButton {
    std::string SpriteName;
    std::function<bool()> ButtonAction;  // true closes the tutorial
};

// On every page object template.
class UITutorialLayout : public engine::Behaviour {
public:
    engine::Ref<engine::Image> tutorialImage;
    std::vector<std::string> textIDs;
    std::vector<engine::Ref<engine::Text>> textItems;

    // Element i of textItems shows the text of element i of textIDs.
    void ApplyTexts();
    static void RegisterType();
};

// On the window template.
class UITutorial : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> root;
    engine::Ref<engine::GameObject> layoutGroup;
    engine::Ref<engine::Text> title, description;
    std::vector<engine::Ref<engine::Button>> nextButton;
    engine::Ref<engine::GameObject> ActionButtonsGroup;
    engine::Ref<engine::Button> ActionButtonTemplate;
    std::vector<std::shared_ptr<engine::Sprite>> ActionSprites;

    static void RegisterType();
};

struct TutorialPage {
    std::string imageName;
    engine::Ref<UITutorialLayout> layout;
    std::shared_ptr<const engine::Sprite> sprite;
    std::string description;
};

class Tutorial;

enum class TutorialFSMState { Loading = 0, Play = 1, Finish = 2 };
template <>
struct FSMStates<TutorialFSMState> {
    static constexpr std::array Members{FSM_STATE(TutorialFSMState, Loading), FSM_STATE(TutorialFSMState, Play),
                                        FSM_STATE(TutorialFSMState, Finish)};
};

class TutorialFSM : public FSM<TutorialFSMState> {
public:
    using State = TutorialFSMState;
    static constexpr const char* OUT_STATE = "ui_menu_group_outidle";

    TutorialFSM(Tutorial* parent, TutorialType type, std::function<void()> onFinished);
    ~TutorialFSM();

    void InitLoading();
    void InitFinish();
    static std::array<FSMHandler<TutorialFSM>, 2> FSMHandlers() {
        return {FSM_HANDLER(TutorialFSM, InitLoading), FSM_HANDLER(TutorialFSM, InitFinish)};
    }

    // A next button or the back key.
    void onNextButton();

    int page() const { return _page; }
    const std::vector<TutorialPage>& pages() const { return _pageList; }
    UITutorial* window() const { return _controlParam.get(); }

private:
    void BuildWindow(const std::shared_ptr<engine::TemplateAsset>& windowTemplate);
    void ShowPage();
    void Finished();

    Tutorial* _parent;
    TutorialType _type;
    std::function<void()> _onFinished;
    int _page = 0;
    std::vector<TutorialPage> _pageList;
    ObjectManage _objMng;
    engine::Ref<UITutorial> _controlParam;
    bool _finishing = false;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

class Tutorial : public WaitingBehaviour {
public:
    static constexpr const char* kObjectName = "Tutorial";

    // buttons empty: no action buttons.
    static Tutorial* Play(TutorialType type, std::function<void()> onFinished, std::vector<TutorialButton> buttons,
                          const std::string& titleID);

    TutorialFSM* Machine() const { return _fsm.get(); }
    const std::vector<TutorialButton>& buttons() const { return _buttons; }
    const std::string& titleID() const { return _titleID; }

    ~Tutorial() override;

    // The window's and the pages' component types, for templates.
    static void RegisterTypes();

protected:
    void Start() override;
    void Update() override;

private:
    std::unique_ptr<TutorialFSM> _fsm;
    std::function<void()> _onFinished;
    TutorialType _type = TutorialType::None;
    std::vector<TutorialButton> _buttons;
    std::string _titleID;
};

}  // namespace Morvane
