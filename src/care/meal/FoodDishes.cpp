/*
 * Turns the share of food or water left in a bowl into what the bowl shows. The caller passes the
 * share to SetDishRemains, which also compares it with the stored _remains to notice a bowl being
 * filled or emptied. The wet and water dishes change their look inside that call, while the dry
 * dish just stores the share and lets OnUpdate bring the piece count to it over the next frames.
 * Pieces that go away are handed to FoodContent, which fades and destroys them on its own routine.
 */
#include "care/meal/FoodDishes.h"

#include <algorithm>
#include <cmath>

#include "core/sound/Audio.h"
#include "engine/ComponentRegistry.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/assets/ObjectTree.h"

namespace Morvane {

namespace {

void RouteToEffects(engine::AudioSource* source) {
    if (source) source->outputAudioMixerGroup = Audio::Mixer().se;
}

void PlayOnce(engine::AudioSource* source, const engine::AudioClipPtr& clip) {
    if (source && clip) source->PlayOneShot(clip);
}

}  // namespace

// For 60 pieces, a share of 0.51 gives 30.6 and shows 30; a share of 0.01 gives 0.6, which floors
// to 0 and is raised to 1.
int ShownPieces(float remain, int n) {
    const int shown = static_cast<int>(std::floor(remain * static_cast<float>(n)));
    return shown == 0 && remain > 0.0f ? 1 : shown;
}

// ---- FoodContent

void FoodContent::Awake() { _meshRenderer = GetComponent<engine::MeshRenderer>(); }

// A second call stops the running fade and starts again from full opacity, so two routines never
// write the same alpha.
void FoodContent::DoFadeOut() {
    _leftTime = 0.0f;
    StopRoutine(_fade);
    _fade = StartRoutine(FadeOut());
}

engine::Routine FoodContent::FadeOut() {
    co_await engine::NextFrame();
    for (;;) {
        _leftTime += engine::Time::deltaTime();
        if (_leftTime >= FADE_SECONDS) break;
        if (auto* renderer = _meshRenderer.get()) {
            // Alpha is one minus the elapsed seconds, so after 0.25 s it is 0.75. It reaches zero
            // at the end only because FADE_SECONDS is 1; another length needs a division here.
            if (auto material = renderer->material()) {
                glm::vec4 c = material->color();
                c.a = 1.0f - _leftTime;
                material->color(c);
            }
        }
        co_await engine::NextFrame();
    }
    engine::Object::Destroy(gameObject());
}

// ---- EatFoodImpl

void EatFoodImpl::Start() {
    // The flag is raised after OnStart because the water dish reads it as proof that its full
    // scale and height have been saved.
    OnStart();
    _initialized = true;
}

// ---- dry

void EatFoodImpl_Dry::Awake() { _audioSource = GetComponent<engine::AudioSource>(); }

void EatFoodImpl_Dry::OnStart() {
    RouteToEffects(_audioSource.get());
    // The root is a sibling of the dish, not a child, so the pieces don't inherit the dish's own
    // scale or active flag. The flag is therefore copied here and forwarded by SetActive.
    engine::GameObject* root = engine::GameObject::Create("ContentsRoot", gameObject()->parent());
    root->transform()->localPosition({0.0f, 0.0f, 0.0f});
    root->transform()->localRotation({1.0f, 0.0f, 0.0f, 0.0f});
    root->transform()->localScale({1.0f, 1.0f, 1.0f});
    root->SetActive(gameObject()->activeSelf());
    _contentsRoot = root;
}

void EatFoodImpl_Dry::SetActive(bool active) {
    EatFoodImpl::SetActive(active);
    if (_contentsRoot) _contentsRoot->SetActive(active);
}

void EatFoodImpl_Dry::SetDishRemains(float remain) {
    // The sound marks a bowl going from empty to filled: 0 to 1 plays it, 0.5 to 1 does not. The
    // test needs the old share, so it comes before the assignment.
    if (remain > 0.0f && _remains == 0.0f) PlayOnce(_audioSource.get(), Audio::GameSE().foodDry);
    _remains = remain;
}

void EatFoodImpl_Dry::OnUpdate() {
    // Entries whose piece has been destroyed go first, since RemoveOne dereferences the piece it
    // picks and the count must cover living pieces.
    std::erase_if(_contentsList, [](const auto& piece) { return !piece; });
    const int target = ShownPieces(_remains, FullDishCount);
    if (PieceCount() < target) Spawn();
    else if (PieceCount() > target) RemoveOne();
}

void EatFoodImpl_Dry::Spawn() {
    if (!MyContents) return;
    engine::GameObject* parent = _contentsRoot ? _contentsRoot.get() : gameObject();
    engine::GameObject* piece = engine::ObjectTree::Instantiate(*MyContents, parent);
    if (!piece) return;
    piece->SetActive(true);
    const float s = transform()->lossyScale().x;
    // With scale 1 and radius 0.3, a is 0.075: a piece appears within 0.075 of the centre on x and
    // z, and 0.075 to 0.15 above the dish.
    const float a = s * _dishRadius * 0.25f;
    const float x = engine::Random::Range(-a, a);
    const float y = engine::Random::Range(a, 2.0f * a);
    const float z = engine::Random::Range(-a, a);
    piece->transform()->position(transform()->position() + glm::vec3(x, y, z));
    piece->transform()->localScale({s, s, s});
    _contentsList.emplace_back(piece);
}

void EatFoodImpl_Dry::RemoveOne() {
    const int index = engine::Random::Range(0, PieceCount());
    engine::GameObject* piece = _contentsList[static_cast<size_t>(index)].get();
    // The piece leaves the list before its fade ends, so it no longer counts towards the target
    // and cannot be picked again while fading.
    _contentsList.erase(_contentsList.begin() + index);
    if (auto* content = piece->GetComponent<FoodContent>()) content->DoFadeOut();
    else engine::Object::Destroy(piece);
}

// ---- wet

void EatFoodImpl_Wet::Awake() { _audioSource = GetComponent<engine::AudioSource>(); }

void EatFoodImpl_Wet::OnStart() {
    RouteToEffects(_audioSource.get());
    CollectionContants();
}

void EatFoodImpl_Wet::CollectionContants() {
    // Runs from OnStart or from SetDishRemains, whichever comes first. A later call returns here;
    // collecting again would hide pieces already shown.
    if (!_contentsList.empty() || !MyContents) return;
    engine::Transform* parent = MyContents->transform();
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::GameObject* child = parent->GetChild(i)->gameObject();
        auto* content = child->GetComponent<FoodContent>();
        if (!content) content = child->AddComponent<FoodContent>();
        child->SetActive(false);
        _contentsList.emplace_back(content);
    }
    std::stable_sort(_contentsList.begin(), _contentsList.end(), [](const auto& a, const auto& b) {
        return a->transform()->position().y < b->transform()->position().y;
    });
}

void EatFoodImpl_Wet::SetDishRemains(float remain) {
    CollectionContants();
    if (remain > 0.0f && _remains == 0.0f) PlayOnce(_audioSource.get(), Audio::GameSE().foodWet);
    const int n = static_cast<int>(_contentsList.size());
    // Entries below the count are visible, so only the difference changes. With 8 pieces, going
    // from 0.5 to 0.25 moves the count from 4 to 2 and fades entries 2 and 3, the higher ones. A
    // destroyed piece keeps its empty entry, so the other indexes stay valid.
    const int before = ShownPieces(_remains, n);
    const int after = ShownPieces(remain, n);
    for (int i = before; i < after; ++i)
        if (auto* piece = _contentsList[static_cast<size_t>(i)].get()) piece->gameObject()->SetActive(true);
    for (int i = after; i < before; ++i)
        if (auto* piece = _contentsList[static_cast<size_t>(i)].get()) piece->DoFadeOut();
    _remains = remain;
}

// ---- water

void EatFoodImpl_Water::OnStart() {
    if (!MyContents) return;
    _initContentsScale = MyContents->transform()->localScale();
    _initContentsHeight = MyContents->transform()->localPosition().y;
}

void EatFoodImpl_Water::SetDishRemains(float remain) {
    _remains = remain;
    // Before OnStart the saved scale and height are still the member defaults, so blending from
    // them would misplace the surface.
    if (_initialized && MyContents) Apply();
}

void EatFoodImpl_Water::Apply() {
    engine::Transform* surface = MyContents->transform();
    glm::vec3 p = surface->localPosition();
    // A straight blend between empty and full: with EmptyHeight 0.01, a full height of 0.11 and
    // half the water left, the surface sits at 0.06. Width and depth shrink the same way.
    p.y = EmptyHeight + (_initContentsHeight - EmptyHeight) * _remains;
    surface->localPosition(p);
    surface->localScale({EmptyScale + (_initContentsScale.x - EmptyScale) * _remains, _initContentsScale.y,
                         EmptyScale + (_initContentsScale.z - EmptyScale) * _remains});
}

float EatFoodImpl_Water::GetPlaneHeight() const { return MyContents ? MyContents->transform()->position().y : 0.0f; }

void RegisterFoodDishTypes() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<EatFoodImpl>("EatFoodImpl").Field("MyContents", &EatFoodImpl::MyContents);
    ComponentRegistry::Register<EatFoodImpl_Dry>("EatFoodImpl_Dry")
        .Extends<EatFoodImpl>()
        .Field("FullDishCount", &EatFoodImpl_Dry::FullDishCount);
    ComponentRegistry::Register<EatFoodImpl_Wet>("EatFoodImpl_Wet").Extends<EatFoodImpl>();
    ComponentRegistry::Register<EatFoodImpl_Water>("EatFoodImpl_Water")
        .Extends<EatFoodImpl>()
        .Field("EmptyScale", &EatFoodImpl_Water::EmptyScale)
        .Field("EmptyHeight", &EatFoodImpl_Water::EmptyHeight);
    ComponentRegistry::Register<FoodContent>("FoodContent");
}

}  // namespace Morvane
