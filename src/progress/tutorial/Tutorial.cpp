/*
 * Loads, shows and closes a paged tutorial. Play creates the object, its Start makes the machine,
 * InitLoading collects the pages and joins their loads, and BuildWindow puts the pages into the
 * window and wires the input. The regular close through InitFinish and the early exits for missing
 * content meet in Finished, which calls back and removes everything. _finishing lets only one
 * button or key press start the close, and callbacks that may outlast the machine test _life
 * before using it.
 */
#include "progress/tutorial/Tutorial.h"

#include "content/MultiLoader.h"
#include "content/param/GameParam.h"
#include "content/text/TextData.h"
#include "core/AndroidBackKey.h"
#include "core/AnimationUtil.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/assets/ObjectTree.h"
#include "engine/render/Texture.h"

namespace Morvane {

// ---- UITutorialLayout, UITutorial

void UITutorialLayout::ApplyTexts() {
    // Stops at the shorter list, so a surplus text item keeps its template text and a surplus id
    // is ignored.
    for (size_t i = 0; i < textItems.size() && i < textIDs.size(); ++i)
        if (textItems[i]) textItems[i]->text(TextData::GetText(textIDs[i]));
}

void UITutorialLayout::RegisterType() {
    engine::ComponentRegistry::Register<UITutorialLayout>("UITutorialLayout")
        .Field("tutorialImage", &UITutorialLayout::tutorialImage)
        .Field("textIDs", &UITutorialLayout::textIDs)
        .Field("textItems", &UITutorialLayout::textItems);
}

void UITutorial::RegisterType() {
    engine::ComponentRegistry::Register<UITutorial>("UITutorial")
        .Field("root", &UITutorial::root)
        .Field("layoutGroup", &UITutorial::layoutGroup)
        .Field("title", &UITutorial::title)
        .Field("description", &UITutorial::description)
        .Field("nextButton", &UITutorial::nextButton)
        .Field("ActionButtonsGroup", &UITutorial::ActionButtonsGroup)
        .Field("ActionButtonTemplate", &UITutorial::ActionButtonTemplate)
        .Field("ActionSprites", &UITutorial::ActionSprites);
}

// ---- TutorialFSM

namespace {

// Add and Remove both build their handler here, so that they name the same machine and method.
AndroidBackKey::Handler NextHandler(TutorialFSM* fsm) { return AndroidBackKey::Handler::Bind(fsm, &TutorialFSM::onNextButton); }

}  // namespace

TutorialFSM::TutorialFSM(Tutorial* parent, TutorialType type, std::function<void()> onFinished)
    : FSM(this), _parent(parent), _type(type), _onFinished(std::move(onFinished)) {}

// The machine can be destroyed in any state, and the back key must not keep a handler bound to it.
TutorialFSM::~TutorialFSM() { AndroidBackKey::AndroidBackKeyEvent.Remove(NextHandler(this)); }

void TutorialFSM::InitLoading() {
    auto table = GameParam::TutorialParam();
    // Without a table the list stays empty and takes the same early exit as a type without rows.
    if (table)
        for (const TutorialParam& row : table->Params())
            if (row.type == _type) _pageList.push_back(TutorialPage{row.image, {}, nullptr, row.description});
    // A type without pages cannot build its window: the caller goes on at once.
    if (_pageList.empty()) {
        engine::Log::Warning("Tutorial: no page for type " + std::to_string(static_cast<int>(_type)));
        Finished();
        return;
    }
    // A shared slot, filled by the window's load callback and read when the join completes. Both
    // run on after this method's locals may be gone, so they share ownership of it.
    auto windowTemplate = std::make_shared<std::shared_ptr<engine::TemplateAsset>>();
    std::weak_ptr<int> life = _life;
    MultiLoader join;
    join.Load<engine::TemplateAsset>("ui_tutorial", "UITutorial", [windowTemplate](auto tree) { *windowTemplate = tree; });
    const std::string language(LanguageName(TextData::language()));
    for (size_t i = 0; i < _pageList.size(); ++i) {
        const std::string& image = _pageList[i].imageName;
        // The index i stands for the page's place in _pageList, so the list must keep its size and
        // order until the join completes. BuildWindow removes pages only after that.
        join.Load<engine::TemplateAsset>(image, image, [this, life, i](auto tree) {
            // A page that fails here or below keeps an empty layout, which is how BuildWindow
            // recognises it.
            if (life.expired() || !tree) return;
            engine::GameObject* page = _objMng.Instantiate(tree);
            auto* layout = page ? page->GetComponent<UITutorialLayout>() : nullptr;
            if (!layout) return;
            layout->ApplyTexts();
            _pageList[i].layout = engine::Ref<UITutorialLayout>(layout);
        });
        join.Load<engine::Texture>(image + language, image, [this, life, i](auto texture) {
            // A missing picture leaves the sprite null but does not cost the page its place.
            if (life.expired() || !texture) return;
            _pageList[i].sprite = std::make_shared<const engine::Sprite>(texture->name(), texture->width(), texture->height(), texture->name());
        });
    }
    join.OnLoaded([this, life, windowTemplate] {
        if (!life.expired()) BuildWindow(*windowTemplate);
    });
    join.Start();
}

void TutorialFSM::BuildWindow(const std::shared_ptr<engine::TemplateAsset>& windowTemplate) {
    // Only pages whose object arrived can be shown.
    std::erase_if(_pageList, [](const TutorialPage& page) { return !page.layout; });
    // With no page left the window is not created at all, and the null result leads into the error
    // branch below.
    engine::GameObject* window = windowTemplate && !_pageList.empty() ? _objMng.Instantiate(windowTemplate) : nullptr;
    auto* ui = window ? window->GetComponent<UITutorial>() : nullptr;
    if (!ui) {
        engine::Log::Error("Tutorial: the window or its pages could not be built");
        _objMng.Terminate();
        Finished();
        return;
    }
    _controlParam = engine::Ref<UITutorial>(ui);
    for (TutorialPage& page : _pageList) {
        if (ui->layoutGroup) page.layout->transform()->SetParent(ui->layoutGroup->transform(), false);
        if (engine::Image* image = page.layout->tutorialImage.get()) {
            image->sprite = page.sprite;
            // A page without its picture is still shown, its image coloured magenta: red and blue
            // full, green zero.
            if (!page.sprite) image->color = {1.0f, 0.0f, 1.0f, 1.0f};
        }
    }
    // Runs before the fade-in so that only page 0 is active when the window appears.
    ShowPage();
    AnimationUtil::ChangeFadeAnim(ui->root.get(), AnimationUtil::FadeAnimStates::Init);
    AnimationUtil::ChangeFadeAnim(ui->root.get(), AnimationUtil::FadeAnimStates::FadeIn);
    for (const auto& button : ui->nextButton) {
        if (!button) continue;
        button->gameObject()->SetActive(true);
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(engine::Delegate<>::Bind(this, &TutorialFSM::onNextButton));
    }
    AndroidBackKey::AndroidBackKeyEvent.Add(NextHandler(this));
    std::weak_ptr<int> life = _life;
    _parent->WaitForAnim(ui->root.get(), 0, [this, life] {
        // The next buttons and the back key already work during the fade-in, so a quick player may
        // have moved the machine on to Finish. Only a machine still in Loading goes to Play.
        if (!life.expired() && StateInt() == static_cast<int>(State::Loading)) NextStateInt(static_cast<int>(State::Play));
    });
    for (const TutorialButton& action : _parent->buttons()) {
        if (!ui->ActionButtonTemplate) break;
        engine::Button* button = engine::Instantiate(ui->ActionButtonTemplate.get(), ui->ActionButtonsGroup.get());
        if (!button) continue;
        if (auto* image = button->GetComponent<engine::Image>()) {
            // Cleared first, so a name that matches none of ActionSprites leaves the button
            // without a sprite rather than with the template's.
            image->sprite = nullptr;
            for (const auto& sprite : ui->ActionSprites)
                if (sprite && sprite->name() == action.SpriteName) {
                    image->sprite = sprite;
                    break;
                }
        }
        button->onClick.RemoveAllListeners();
        // The action is copied into the callback, which therefore does not depend on the loop's
        // reference.
        button->onClick.AddListener([this, life, run = action.ButtonAction] {
            // Shares _finishing with onNextButton: once the tutorial is closing, by whichever
            // button, no action runs any more.
            if (life.expired() || _finishing) return;
            if (run && run()) {
                _finishing = true;
                NextStateInt(static_cast<int>(State::Finish));
            }
        });
        button->gameObject()->SetActive(true);
    }
}

void TutorialFSM::ShowPage() {
    UITutorial* ui = _controlParam.get();
    if (!ui) return;
    if (ui->title) ui->title->text(TextData::GetText(_parent->titleID()));
    // _page is a valid index here: BuildWindow calls this only with at least one page, and
    // onNextButton advances only while a further page exists.
    if (ui->description) ui->description->text(_pageList[static_cast<size_t>(_page)].description);
    for (size_t i = 0; i < _pageList.size(); ++i)
        if (_pageList[i].layout) _pageList[i].layout->gameObject()->SetActive(static_cast<int>(i) == _page);
}

void TutorialFSM::onNextButton() {
    if (_finishing || !_controlParam) return;
    // With three pages, two presses move _page from 0 to 1 to 2; the third finds 3 < 3 false and
    // closes.
    if (_page + 1 < static_cast<int>(_pageList.size())) {
        ++_page;
        ShowPage();
        return;
    }
    _finishing = true;
    NextStateInt(static_cast<int>(State::Finish));
}

void TutorialFSM::InitFinish() {
    // The back key is given up at the start of the fade-out, not at its end.
    AndroidBackKey::AndroidBackKeyEvent.Remove(NextHandler(this));
    UITutorial* ui = _controlParam.get();
    if (!ui) return;
    AnimationUtil::ChangeFadeAnim(ui->root.get(), AnimationUtil::FadeAnimStates::FadeOut);
    for (const auto& button : ui->nextButton)
        if (button) button->gameObject()->SetActive(false);
    std::weak_ptr<int> life = _life;
    // Finished waits for the animator to reach OUT_STATE; without an animator there is nothing to
    // wait for and it runs directly.
    auto done = [this, life] {
        if (!life.expired()) Finished();
    };
    if (ui->root) _parent->WaitForDesignatedAnim(ui->root.get(), 0, OUT_STATE, done);
    else done();
}

// Calls the caller back, then the tutorial and its window go.
void TutorialFSM::Finished() {
    AndroidBackKey::AndroidBackKeyEvent.Remove(NextHandler(this));
    // Moved into a local and then cleared, since a moved-from std::function has no specified
    // content. A second call would find nothing to run.
    auto onFinished = std::move(_onFinished);
    _onFinished = nullptr;
    // Copies are taken before the callback because it may destroy the tutorial object, and this
    // machine with it. After onFinished only locals are used.
    ObjectManage created = _objMng;
    engine::Ref<engine::GameObject> object(_parent->gameObject());
    if (onFinished) onFinished();
    created.Terminate();
    // The reference is tested because the callback may already have removed the object.
    if (object) engine::Object::Destroy(object.get());
}

// ---- Tutorial

Tutorial* Tutorial::Play(TutorialType type, std::function<void()> onFinished, std::vector<TutorialButton> buttons,
                         const std::string& titleID) {
    auto* tutorial = engine::GameObject::Create(kObjectName)->AddComponent<Tutorial>();
    // These fields must be set before Start runs: it hands the type and the callback to the
    // machine, which later reads the buttons and the title through its parent.
    tutorial->_type = type;
    tutorial->_onFinished = std::move(onFinished);
    tutorial->_buttons = std::move(buttons);
    tutorial->_titleID = titleID;
    return tutorial;
}

Tutorial::~Tutorial() = default;

void Tutorial::Start() { _fsm = std::make_unique<TutorialFSM>(this, _type, _onFinished); }

void Tutorial::Update() {
    if (_fsm) _fsm->Update();
}

void Tutorial::RegisterTypes() {
    UITutorial::RegisterType();
    UITutorialLayout::RegisterType();
}

}  // namespace Morvane
