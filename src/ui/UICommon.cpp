#include "ui/UICommon.h"

#include <algorithm>

#include "content/AssetBundleLoader.h"
#include "core/AndroidBackKey.h"
#include "core/AnimationUtil.h"
#include "core/sound/Audio.h"
#include "engine/Log.h"
#include "engine/assets/DataAssets.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIBuilder.h"

namespace Morvane {

using engine::UIBuilder;

namespace {

std::shared_ptr<const engine::AnimatorController> Controller(const std::string& name) {
    auto asset = AssetBundleLoader::LoadAsset<engine::AnimatorControllerAsset>("ui_animator", name);
    if (!asset) {
        engine::Log::Error("UICommon: no controller ui_animator/" + name);
        return nullptr;
    }
    return asset->controller();
}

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
    if (!animator.HasController()) return 1.0f;
    auto info = animator.GetCurrentAnimatorStateInfo(0);
    float t = std::clamp(info.normalizedTime, 0.0f, 1.0f);
    if (info.IsName("FadeIn")) return t;
    if (info.IsName("FadeOut")) return 1.0f - t;
    if (info.IsName("Init") || info.IsName(Dialog::OUT_STATE)) return 0.0f;
    return 1.0f;
}

void UIFadeGroup::LateUpdate() {
    auto* anim = GetComponent<engine::Animator>();
    auto* group = GetComponent<engine::CanvasGroup>();
    if (!anim || !group) return;
    group->alpha = FadeAlpha(*anim);
    group->blocksRaycasts = group->alpha > 0.0f;
}

// ---- ObjectDialogView

void ObjectDialogView::ChangeFadeAnim(FadeAnimState state) {
    auto s = static_cast<AnimationUtil::FadeAnimStates>(state);
    AnimationUtil::ChangeFadeAnim(fade.get(), s);
    // A trigger for the state already playing is never taken (any-state transitions do not lead
    // into the current state); left set, it would pull the next fade straight back.
    if (fade && fade->GetCurrentAnimatorStateInfo(0).IsName(AnimationUtil::Name(s))) fade->ResetTrigger(AnimationUtil::Name(s));
}
void ObjectDialogView::SetTrigger(std::string_view name) {
    if (fade) fade->SetTrigger(name);
}
bool ObjectDialogView::IsInState(std::string_view stateName) const {
    return fade && fade->GetCurrentAnimatorStateInfo(0).IsName(stateName);
}
int ObjectDialogView::CurrentStateHash() const { return fade ? fade->GetCurrentAnimatorStateInfo(0).fullPathHash : 0; }
float ObjectDialogView::NormalizedTime() const { return fade ? fade->GetCurrentAnimatorStateInfo(0).normalizedTime : 0.0f; }

void ObjectDialogView::SetText(const std::string& value) {
    if (text) text->text(value);
}
std::string ObjectDialogView::GetText(const std::string& key) const { return texts ? texts(key) : key; }
void ObjectDialogView::PlaySE(std::string_view systemSound) {
    if (const auto* clip = SystemClip(systemSound)) Audio::PlaySE(*clip);
}
void ObjectDialogView::SetYesNoLabels(const std::string& yes, const std::string& no) {
    if (yesLabel) yesLabel->text(yes);
    if (noLabel) noLabel->text(no);
}
void ObjectDialogView::SetLayoutHeight(float height) {
    if (layout) layout->SetSizeWithCurrentAnchors(1, height);
}
void ObjectDialogView::SetButtonVisible(bool visible) {
    if (nextButton) nextButton->SetActive(visible);
}
void ObjectDialogView::ShowIcon(int index) {
    for (int i = 0; i < IconCount(); ++i)
        if (icons[i]) icons[i]->enabled(i == index);
}
void ObjectDialogView::SetItemNum(const std::string& value) {
    if (itemNum) itemNum->text(value);
}

// ---- DialogBehaviour

void DialogBehaviour::Start() {
    if (dialog) dialog->Start();
}
void DialogBehaviour::Update() {
    if (dialog) dialog->Update();
}

// ---- UICommon

namespace {

struct DialogParts {
    engine::GameObject* root;
    DialogBehaviour* behaviour;
    engine::GameObject* window;
};

DialogParts MakeDialog(engine::GameObject* canvas, const std::string& name, const TextLookup& texts,
                       const std::shared_ptr<const engine::AnimatorController>& fade) {
    engine::GameObject* root = UIBuilder::CreateStretched(name, canvas)->gameObject();
    root->AddComponent<engine::Image>()->color = glm::vec4(0.0f, 0.0f, 0.0f, 0.5f);  // dims and blocks the screen
    auto* group = root->AddComponent<engine::CanvasGroup>();
    group->alpha = 0.0f;
    group->blocksRaycasts = false;
    auto* anim = root->AddComponent<engine::Animator>();
    anim->runtimeAnimatorController(fade);
    root->AddComponent<UIFadeGroup>();
    auto* behaviour = root->AddComponent<DialogBehaviour>();
    behaviour->view.fade = engine::Ref<engine::Animator>(anim);
    behaviour->view.texts = texts;
    engine::GameObject* window = UIBuilder::CreateImage("Window", root, {0, 0}, {900, 600})->gameObject();
    behaviour->view.text = engine::Ref<engine::Text>(UIBuilder::CreateText("Text", window, "", {0, 80}, {820, 330}));
    return {root, behaviour, window};
}

engine::Button* AddNextButton(DialogParts& d, const std::string& label) {
    auto* button = UIBuilder::CreateButton("_NextButton", d.window, label, {0, -200}, {300, 110});
    d.behaviour->view.nextButton = engine::Ref<engine::GameObject>(button->gameObject());
    Dialog* dialog = d.behaviour->dialog.get();
    engine::Ref<DialogBehaviour> owner(d.behaviour);
    button->onClick.AddListener([owner, dialog] {
        if (owner && owner->dialog.get() == dialog) dialog->onButton();
    });
    return button;
}

engine::Button* AddAnswerButton(DialogParts& d, engine::GameObject* parent, const std::string& name, float x,
                                bool answer, const std::shared_ptr<const engine::AnimatorController>& look) {
    auto* button = UIBuilder::CreateButton(name, parent, name, {x, 0}, {300, 110});
    button->gameObject()->AddComponent<engine::Animator>()->runtimeAnimatorController(look);
    auto* dialog = static_cast<PopupYesNo*>(d.behaviour->dialog.get());
    engine::Ref<DialogBehaviour> owner(d.behaviour);
    button->onClick.AddListener([owner, dialog, answer] {
        if (owner && owner->dialog.get() == dialog) dialog->onYesNoButton(answer);
    });
    return button;
}

}  // namespace

engine::GameObject* UICommon::Create(TextLookup texts) {
    auto fade = Controller("ui_fade");
    auto look = Controller("ui_button");
    engine::Canvas* canvas = UIBuilder::CreateCanvas("UICommon", kSortingOrder);
    engine::GameObject* root = canvas->gameObject();
    engine::Object::DontDestroyOnLoad(root);
    std::string ok = texts ? texts("OK") : "OK";

    DialogParts popup = MakeDialog(root, "PopupDialog", texts, fade);
    popup.behaviour->Make<Popup>();
    AddNextButton(popup, ok);

    DialogParts yesNo = MakeDialog(root, "PopupYesNo", texts, fade);
    yesNo.behaviour->Make<PopupYesNo>();
    engine::RectTransform* layout = UIBuilder::CreateRect("_Layout", yesNo.window, {0, -200}, {820, 330});
    yesNo.behaviour->view.layout = engine::Ref<engine::RectTransform>(layout);
    auto* yes = AddAnswerButton(yesNo, layout->gameObject(), "Yes", -200, true, look);
    auto* no = AddAnswerButton(yesNo, layout->gameObject(), "No", 200, false, look);
    yesNo.behaviour->view.yesLabel = engine::Ref<engine::Text>(yes->GetComponentInChildren<engine::Text>());
    yesNo.behaviour->view.noLabel = engine::Ref<engine::Text>(no->GetComponentInChildren<engine::Text>());

    DialogParts info = MakeDialog(root, "PopupInformation", texts, fade);
    info.behaviour->Make<PopupInformation>();
    AddNextButton(info, ok);

    DialogParts treasure = MakeDialog(root, "PopupTreasure", texts, fade);
    treasure.behaviour->Make<PopupTreasure>();
    for (int i = 0; i < 5; ++i) {
        auto* icon = UIBuilder::CreateImage("IconSprite_" + std::to_string(i), treasure.window, {-150, -60}, {120, 120});
        icon->enabled(false);
        treasure.behaviour->view.icons.emplace_back(icon);
    }
    treasure.behaviour->view.itemNum =
        engine::Ref<engine::Text>(UIBuilder::CreateText("ItemNum", treasure.window, "", {60, -60}, {200, 80}));
    AddNextButton(treasure, ok);

    DialogParts start = MakeDialog(root, "PopupStart", texts, fade);
    start.behaviour->Make<PopupStart>();
    AddNextButton(start, ok);

    DialogParts loading = MakeDialog(root, "PopupLoading", texts, fade);
    loading.behaviour->Make<PopupLoading>();
    return root;
}

engine::GameObject* UICommon::CreateEventSystem() {
    engine::GameObject* o = engine::GameObject::Create("EventSystem");
    o->AddComponent<engine::EventSystem>();
    o->AddComponent<AndroidBackKey>();
    engine::Object::DontDestroyOnLoad(o);
    return o;
}

}  // namespace Morvane
