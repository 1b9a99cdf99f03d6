/*
 * Builds the shared UI objects from templates and lets dialog and curtain logic act on real engine
 * objects. Component types are registered before a template is instantiated; on waking, a dialog
 * or curtain behaviour picks its logic class from `kind` and hands it a view, then passes Start
 * and Update on to it. The logic reaches labels, sounds and the fade animator through that view,
 * whose setters skip parts that were not set. The animator's state in turn gives the canvas
 * group's alpha in LateUpdate, so visibility and touch blocking follow the animation.
 */
#include "ui/UICommon.h"

#include "ui/ButtonSelector.h"
#include "ui/DropdownEx.h"
#include "ui/LongTapButton.h"
#include "ui/NotationController.h"
#include "ui/PinchInOut.h"
#include "ui/SmallComponents.h"
#include "ui/SwipeInput.h"
#include "ui/SwipeScrollView.h"
#include "ui/SwitchingButton.h"
#include "ui/UITouchEffectManager.h"

#include <algorithm>

#include "content/AssetBundleLoader.h"
#include "content/text/TextData.h"
#include "core/AndroidBackKey.h"
#include "core/AnimationUtil.h"
#include "core/sound/Audio.h"
#include "engine/Log.h"
#include "engine/assets/DataAssets.h"
#include "engine/ui/EventSystem.h"
#include "engine/ComponentRegistry.h"
#include "engine/assets/ObjectTree.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UITypes.h"

namespace Morvane {


namespace {

// Looks a sound up by the name the dialog logic uses and returns a pointer into the
// Audio::SystemSE record, not a copy. An unknown name gives null, which PlaySE turns into silence.
const AudioSettingSO::Clip* SystemClip(std::string_view name) {
    const auto& se = Audio::SystemSE();
    struct Entry { std::string_view name; const AudioSettingSO::Clip* clip; };
    const Entry table[] = {{"decide", &se.decide}, {"cancel", &se.cancel}, {"openDialog", &se.openDialog},
                           {"closeDialog", &se.closeDialog}, {"openWarning", &se.openWarning},
                           {"closeWarning", &se.closeWarning}};
    for (const auto& e : table)
        if (e.name == name) return e.clip;
    return nullptr;
}

}  // namespace

// ---- UIFadeGroup

float UIFadeGroup::FadeAlpha(const engine::Animator& animator) {
    // Without a controller there is no state to read, so the object counts as fully shown.
    if (!animator.HasController()) return 1.0f;
    auto info = animator.GetCurrentAnimatorStateInfo(0);
    // The clamp keeps the alpha in range once a state has run past its end: "FadeOut" at 0.25
    // gives 0.75, and at 1.6 it stays at 0 instead of going negative.
    float t = std::clamp(info.normalizedTime, 0.0f, 1.0f);
    if (info.IsName("FadeIn") || info.IsName("wipe_in") || info.IsName("Common_Window_In") ||
        info.IsName("Common_Footer_In"))
        return t;
    if (info.IsName("FadeOut") || info.IsName("wipe_out") || info.IsName("Common_Window_Out") ||
        info.IsName("Common_Footer_Out"))
        return 1.0f - t;
    if (info.IsName("Init") || info.IsName(Dialog::OUT_STATE) || info.IsName("wipe_open") || info.IsName("Common_Window_E") ||
        info.IsName("Common_Footer_E"))
        return 0.0f;
    // A state not listed above shows the object in full, so a new hidden or fading state has to be
    // added to these lists by name.
    return 1.0f;
}

// While the animator is enabled this overwrites the group's alpha every frame, so a value set by
// other code does not last.
void UIFadeGroup::LateUpdate() {
    auto* anim = GetComponent<engine::Animator>();
    auto* group = GetComponent<engine::CanvasGroup>();
    // A stopped animator plays nothing: the group keeps what it was given.
    if (!anim || !group || !anim->enabled()) return;
    group->alpha = FadeAlpha(*anim);
    // At alpha 0 the group stops blocking touches; during a fade, even at 0.01, it still takes
    // them.
    group->blocksRaycasts = group->alpha > 0.0f;
}

// ---- ObjectDialogView

void ObjectFadeView::ChangeFadeAnim(FadeAnimState state) {
    // The cast carries the number over unchanged, so FadeAnimState and
    // AnimationUtil::FadeAnimStates must keep the same values for the same states.
    auto s = static_cast<AnimationUtil::FadeAnimStates>(state);
    AnimationUtil::ChangeFadeAnim(fade.get(), s);
    // A trigger for the state already playing is never taken (any-state transitions do not lead
    // into the current state); left set, it would pull the next fade straight back.
    if (fade && fade->GetCurrentAnimatorStateInfo(0).IsName(AnimationUtil::Name(s))) fade->ResetTrigger(AnimationUtil::Name(s));
}
void ObjectFadeView::SetTrigger(std::string_view name) {
    if (fade) fade->SetTrigger(name);
}
bool ObjectFadeView::IsInState(std::string_view stateName) const {
    return fade && fade->GetCurrentAnimatorStateInfo(0).IsName(stateName);
}
// Without an animator the hash and the time both read 0, and IsInState is false for every name.
int ObjectFadeView::CurrentStateHash() const { return fade ? fade->GetCurrentAnimatorStateInfo(0).fullPathHash : 0; }
float ObjectFadeView::NormalizedTime() const { return fade ? fade->GetCurrentAnimatorStateInfo(0).normalizedTime : 0.0f; }

void ObjectDialogView::SetText(const std::string& value) {
    if (text) text->text(value);
}
std::string ObjectDialogView::GetText(const std::string& key) const { return UICommon::GetText(key); }
void ObjectDialogView::PlaySE(std::string_view systemSound) {
    if (const auto* clip = SystemClip(systemSound)) Audio::PlaySE(*clip);
}
void ObjectDialogView::SetYesNoLabels(const std::string& yes, const std::string& no) {
    if (yesLabel) yesLabel->text(yes);
    if (noLabel) noLabel->text(no);
}
void ObjectDialogView::SetLayoutHeight(float height) {
    // Axis 1 is the vertical one; the width is left alone.
    if (layout) layout->SetSizeWithCurrentAnchors(1, height);
}
void ObjectDialogView::SetButtonVisible(bool visible) {
    if (nextButton) nextButton->SetActive(visible);
}
void ObjectDialogView::ShowIcon(int index) {
    // Exactly the icon at `index` is enabled and the rest are disabled, so an index outside the
    // list, such as -1, hides them all.
    for (int i = 0; i < IconCount(); ++i)
        if (icons[i]) icons[i]->enabled(i == index);
}
void ObjectDialogView::SetItemNum(const std::string& value) {
    if (itemNum) itemNum->text(value);
}

namespace {

// Tells whether the object itself puts something on screen: one active graphic with a colour alpha
// above 0 is enough. Children are not searched, as the caller goes through the collected UI
// entries one by one.
bool Draws(const engine::GameObject& object) {
    for (auto* g : object.GetComponents<engine::Graphic>())
        if (g->isActiveAndEnabled() && g->color.a > 0.0f) return true;
    return false;
}

// Walks up the parents; the root counts as being within itself.
bool Within(const engine::GameObject* object, const engine::GameObject& root) {
    for (; object; object = object->parent())
        if (object == &root) return true;
    return false;
}

}  // namespace

// Decides the dialog's sorting order from what is visible at the moment of the call; it is not
// kept up to date afterwards, so a canvas raised later can still cover the dialog.
void ObjectDialogView::ComeToFront() {
    if (!canvas) return;
    engine::GameObject& own = *canvas->gameObject();
    // The search starts at the parent because the dialog's object has a canvas of its own, which a
    // search from the object itself would find first.
    const engine::Canvas* dialogs = own.parent() ? own.parent()->GetComponentInParent<engine::Canvas>(true) : nullptr;
    if (!dialogs) return;
    // What the dialogs' canvas holds keeps its order in there; only other canvases count.
    const engine::GameObject& all = *dialogs->rootCanvas()->gameObject();
    const int rest = dialogs->SortingCanvas()->sortingOrder();
    // Starting one below the dialogs' order makes lower canvases drop out of the maximum. With a
    // dialogs' order of 100 and a visible window at 120, `highest` becomes 120 and the dialog
    // sorts at 121; with nothing at 100 or above it stays 99, the override is off and the order
    // set is 100 again.
    int highest = rest - 1;
    for (const auto& e : engine::UITree::Collect())
        if (e.alpha > 0.0f && !Within(e.object, all) && Draws(*e.object)) highest = std::max(highest, e.sortingOrder);
    canvas->overrideSorting = highest >= rest;
    canvas->sortingOrder(highest + 1);
}

// ---- DialogBehaviour

namespace {

using DialogFactory = std::shared_ptr<Dialog> (*)(ObjectDialogView&);
// Each instantiation has the same signature whatever the class, which lets the table below hold
// them as plain function pointers.
template <class D>
std::shared_ptr<Dialog> MakeDialog(ObjectDialogView& view) {
    return std::make_shared<D>(view);
}
// The dialog classes a template may name.
const std::pair<std::string_view, DialogFactory> kDialogKinds[] = {
    {"Popup", &MakeDialog<Popup>},
    {"PopupYesNo", &MakeDialog<PopupYesNo>},
    {"PopupInformation", &MakeDialog<PopupInformation>},
    {"PopupTreasure", &MakeDialog<PopupTreasure>},
    {"PopupStart", &MakeDialog<PopupStart>},
    {"PopupLoading", &MakeDialog<PopupLoading>},
};

// Inactive children are searched too, so a label hidden in the template is still found; a missing
// button gives null.
engine::Text* LabelOf(engine::Button* button) { return button ? button->GetComponentInChildren<engine::Text>(true) : nullptr; }

}  // namespace

void DialogBehaviour::Awake() {
    // The dialog is constructed while the view is still empty, so its constructor cannot count on
    // labels, buttons or the animator; these are filled in below, before Start.
    for (const auto& [name, make] : kDialogKinds)
        if (name == kind) _dialog = make(_view);
    FN_FAIL_COND(!_dialog, "DialogBehaviour: unknown dialog kind '" + kind + "'");
    _view.fade = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    // This canvas is added by code, not by the template; ComeToFront works on it and does nothing
    // without it.
    _view.canvas = engine::Ref<engine::Canvas>(gameObject()->AddComponent<engine::Canvas>());
    _view.text = text;
    _view.itemNum = itemNum;
    _view.layout = layout;
    _view.icons = icons;
    _view.yesLabel = engine::Ref<engine::Text>(LabelOf(yesButton.get()));
    _view.noLabel = engine::Ref<engine::Text>(LabelOf(noButton.get()));
    if (nextButton) _view.nextButton = engine::Ref<engine::GameObject>(nextButton->gameObject());
    // The listeners hold this checked reference instead of a bare `this`, so a press that arrives
    // after the component is gone does nothing.
    engine::Ref<DialogBehaviour> self(this);
    if (nextButton) nextButton->onClick.AddListener([self] {
        if (self && self->_dialog) self->_dialog->onButton();
    });
    // Makes one listener per answer. The cast lets the answer through only for a PopupYesNo or a
    // class derived from it; with other kinds the yes and no buttons are ignored.
    auto answer = [self](bool yes) {
        return [self, yes] {
            if (!self) return;
            if (auto* d = dynamic_cast<PopupYesNo*>(self->_dialog.get())) d->onYesNoButton(yes);
        };
    };
    if (yesButton) yesButton->onClick.AddListener(answer(true));
    if (noButton) noButton->onClick.AddListener(answer(false));
}

void DialogBehaviour::Start() {
    if (_dialog) _dialog->Start();
}
void DialogBehaviour::Update() {
    if (_dialog) _dialog->Update();
}

// ---- CurtainBehaviour

void CurtainBehaviour::Awake() {
    // The animator is fetched before the logic is built, as the logic is handed this view. At most
    // one of the three pointers is set, and the rest of the class tells the kinds apart by which
    // one it is.
    _view.fade = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    if (kind == "Loading") {
        _loading = std::make_shared<Loading>(_view);
    } else if (kind == "ShortLoading") {
        _wipe = std::make_shared<ShortLoading>(_view);
    } else if (kind == "LoadingAnim") {
        // The callback captures the object, not the component, and checks it, since the object may
        // already have gone by other means.
        engine::Ref<engine::GameObject> self(gameObject());
        _loadingAnim = std::make_unique<LoadingAnim>(_view, [self] {
            if (self) engine::Object::Destroy(self.get());
        });
    } else {
        engine::Log::Error("CurtainBehaviour: unknown kind '" + kind + "'");
    }
}

// Asks for the logic pointer, not the `kind` text, so a component whose logic was never made or
// already released is passed over.
LoadingAnim* CurtainBehaviour::FindLoadingAnim() {
    for (CurtainBehaviour* c : engine::Object::FindObjectsOfType<CurtainBehaviour>())
        if (c->_loadingAnim) return c->_loadingAnim.get();
    return nullptr;
}

engine::Canvas* CurtainBehaviour::FindCurtainCanvas() {
    // Only the "Loading" kind counts here; the in-room wipe is skipped even when it is the only
    // curtain alive.
    for (CurtainBehaviour* c : engine::Object::FindObjectsOfType<CurtainBehaviour>())
        if (c->_loading) return c->GetComponentInParent<engine::Canvas>(true);
    return nullptr;
}

void CurtainBehaviour::InitCurtain() {
    if (_inited) return;
    // The flag is set before the Init calls, so an InitCurtain reached from inside them returns at
    // once. LoadingAnim has no part in this step.
    _inited = true;
    if (_loading) _loading->Init();
    if (_wipe) _wipe->Init();
}

void CurtainBehaviour::Start() { InitCurtain(); }

// At most one of these runs, as Awake sets a single pointer.
void CurtainBehaviour::Update() {
    if (_loading) _loading->Update();
    if (_wipe) _wipe->Update();
    if (_loadingAnim) _loadingAnim->Update();
}

void CurtainBehaviour::OnDestroy() {
    _loading.reset();
    _wipe.reset();
    _loadingAnim.reset();
}

// ---- UICommon

std::string UICommon::GetText(const std::string& key) { return TextData::GetText(key); }

// Runs before every template load and again in InstantiateKept, so whatever is added here must
// bear being registered repeatedly. The strings are the names templates use for types and fields:
// changing one without the templates breaks the link, even where the spelling is odd, as in
// "_colseButton".
void UICommon::RegisterTypes() {
    engine::RegisterUITypes();
    engine::RegisterRenderTypes();  // the touch ripple's particle system
    engine::ComponentRegistry::Register<UIFadeGroup>("UIFadeGroup");
    engine::ComponentRegistry::Register<DialogBehaviour>("DialogBehaviour")
        .Field("kind", &DialogBehaviour::kind)
        .Field("text", &DialogBehaviour::text)
        .Field("itemNum", &DialogBehaviour::itemNum)
        .Field("nextButton", &DialogBehaviour::nextButton)
        .Field("yesButton", &DialogBehaviour::yesButton)
        .Field("noButton", &DialogBehaviour::noButton)
        .Field("layout", &DialogBehaviour::layout)
        .Field("icons", &DialogBehaviour::icons);
    engine::ComponentRegistry::Register<NotationController>("NotationController")
        .Field("_notationWindow", &NotationController::_notationWindow)
        .Field("_notationTitle", &NotationController::_notationTitle)
        .Field("_notationText", &NotationController::_notationText)
        .Field("_notationFinish", &NotationController::_notationFinish)
        .Field("_scrollView", &NotationController::_scrollView)
        .Field("_colseButton", &NotationController::_colseButton);
    engine::ComponentRegistry::Register<CurtainBehaviour>("CurtainBehaviour").Field("kind", &CurtainBehaviour::kind);
    // The kit's widgets and small components, so templates can carry them.
    engine::ComponentRegistry::Register<LongTapButton>("LongTapButton").Extends<engine::Button>();
    engine::ComponentRegistry::Register<DropdownEx>("DropdownEx").Extends<engine::Dropdown>();
    engine::ComponentRegistry::Register<SwipeScrollItem>("SwipeScrollItem");
    engine::ComponentRegistry::Register<SwipeScrollView>("SwipeScrollView")
        .Field("SwipeSpeed", &SwipeScrollView::SwipeSpeed)
        .Field("_scrollRect", &SwipeScrollView::_scrollRect)
        .Field("_mode", [](SwipeScrollView& v, const nlohmann::json& j) {
            // Any text other than exactly "VERTICAL" selects horizontal; a JSON value that is not
            // a string makes get throw.
            v._mode = j.get<std::string>() == "VERTICAL" ? SwipeScrollView::ScrollMode::VERTICAL
                                                         : SwipeScrollView::ScrollMode::HORIZONTAL;
        });
    engine::ComponentRegistry::Register<SwipeInput>("SwipeInput");
    engine::ComponentRegistry::Register<PinchInOut>("PinchInOut");
    // The two click events are not registered, so a template sets only the first side and the
    // labels, and code supplies the handlers.
    engine::ComponentRegistry::Register<SwitchingButton>("SwitchingButton")
        .Field("firstOn", &SwitchingButton::firstOn)
        .Field("onText", &SwitchingButton::onText)
        .Field("offText", &SwitchingButton::offText);
    engine::ComponentRegistry::Register<ButtonSelector>("ButtonSelector")
        .Field("_index", &ButtonSelector::_index)
        .Field("_buttonParent", &ButtonSelector::_buttonParent)
        .Field("_listener", &ButtonSelector::_listener)
        .Field("_listenTypeFullName", &ButtonSelector::_listenTypeFullName)
        .Field("_listenFieldName", &ButtonSelector::_listenFieldName);
    engine::ComponentRegistry::Register<UIAdaptiveScreen>("UIAdaptiveScreen");
    engine::ComponentRegistry::Register<UITouchEffect>("UITouchEffect").Field("_touchParticle", &UITouchEffect::_touchParticle);
    engine::ComponentRegistry::Register<UITouchEffectManager>("UITouchEffectManager")
        .Field("_touchEffectPrefab", &UITouchEffectManager::_touchEffectPrefab);
    engine::ComponentRegistry::Register<OutlineSetting>("OutlineSetting")
        .Field("_color", &OutlineSetting::_color)
        .Field("_strength", &OutlineSetting::_strength)
        .Field("_mat", &OutlineSetting::_mat);
    engine::ComponentRegistry::Register<ParticleSelfDestruct>("ParticleSelfDestruct");
    engine::ComponentRegistry::Register<OffBehaviour>("OffBehaviour");
    engine::ComponentRegistry::Register<SpriteManager>("SpriteManager");  // filled by code
    engine::ComponentRegistry::Register<UIOperationGuide>("UIOperationGuide").Field("Descript", &UIOperationGuide::Descript);
    engine::ComponentRegistry::Register<Baloon>("Baloon").Field("_text", &Baloon::_text);
    engine::ComponentRegistry::Register<ChangeFont>("ChangeFont").Field("_text", &ChangeFont::_text);
    engine::ComponentRegistry::Register<CalibrationParam>("CalibrationParam");  // its record is filled by code
}

engine::GameObject* UICommon::InstantiateKept(const engine::TemplateAsset& tree, const std::string& name) {
    // Registration comes first so that the component names in the tree are known when it is
    // instantiated; callers may come here without going through LoadKept.
    RegisterTypes();
    engine::GameObject* root = engine::ObjectTree::Instantiate(tree);
    FN_FAIL_COND_V(!root, nullptr, "UICommon: template " + tree.name() + " holds no object");
    // The root takes the caller's name, which LoadKept sets to the asset's name.
    root->name(name);
    engine::Object::DontDestroyOnLoad(root);
    return root;
}

namespace {

// Shared path of the Create functions. With `kept` false the object is instantiated plainly: it is
// neither renamed nor marked to survive a scene change. `done` is called in either case, with null
// when the template or its object could not be made, so callers must check.
void LoadKept(const std::string& package, const std::string& asset, UICommon::Created done, bool kept = true) {
    UICommon::RegisterTypes();
    // The strings and `done` are captured by value because the callback may run after this
    // function has returned.
    AssetBundleLoader::LoadAssetAsync<engine::TemplateAsset>(
        package, asset, [package, asset, kept, done = std::move(done)](std::shared_ptr<engine::TemplateAsset> tree) {
            engine::GameObject* root = nullptr;
            if (tree && kept) root = UICommon::InstantiateKept(*tree, asset);
            else if (tree) root = engine::ObjectTree::Instantiate(*tree);
            else engine::Log::Error("UICommon: no template " + package + "/" + asset);
            if (done) done(root);
        });
}

}  // namespace

void UICommon::Create(Created done) { LoadKept("ui_common", "UICommon", std::move(done)); }
void UICommon::CreateLoading(Created done) { LoadKept("uiloading", "UILoading", std::move(done)); }
void UICommon::CreateShortLoading(Created done) {
    LoadKept("ui_short_loading", "UIShortLoading", [done = std::move(done)](engine::GameObject* root) {
        // Init is called here instead of waiting for the wipe's Start, so it is listening before
        // `done` sees the object. Inactive children are included, and the later Start finds the
        // work done and skips it.
        if (root)
            for (CurtainBehaviour* c : root->GetComponentsInChildren<CurtainBehaviour>(true)) c->InitCurtain();
        if (done) done(root);
    }, false);
}
void UICommon::CreateNotation(Created done) { LoadKept("ui_notation", "UINotation", std::move(done), false); }

// Each call makes another object that survives scene changes, with no check for an existing one,
// so call it once.
engine::GameObject* UICommon::CreateEventSystem() {
    engine::GameObject* o = engine::GameObject::Create("EventSystem");
    o->AddComponent<engine::EventSystem>();
    o->AddComponent<AndroidBackKey>();
    engine::Object::DontDestroyOnLoad(o);
    return o;
}

}  // namespace Morvane
