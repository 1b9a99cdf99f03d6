#pragma once
// The dishes of a meal or water bowl: behaviours on copies of dish templates that show the share
// of the portion left (0..1). A dry dish drops food pieces in (one per frame up to its count), a
// wet dish shows pre-placed pieces and fades them out from the top down, a water dish lowers and
// narrows its surface. FoodContent fades one piece out in a second and removes it.
// The rules: a dish with any food left shows at least one piece; a water dish ignores remains
// given before it has started (it keeps its template look, full).
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Renderer.h"

namespace Morvane {

class FoodContent : public engine::Behaviour {
public:
    static constexpr float FADE_SECONDS = 1.0f;
    void DoFadeOut();
    float LeftTime() const { return _leftTime; }

protected:
    void Awake() override;

private:
    engine::Routine FadeOut();

    engine::Ref<engine::MeshRenderer> _meshRenderer;
    float _leftTime = 0.0f;
    engine::RoutineHandle _fade;
};

class EatFoodImpl : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> MyContents;

    virtual void SetDishRemains(float remain) { _remains = remain; }
    virtual void SetActive(bool active) { gameObject()->SetActive(active); }
    void SetDishSize(float size) { _dishRadius = size; }
    float DishSize() const { return _dishRadius; }
    float Remains() const { return _remains; }
    bool Initialized() const { return _initialized; }

protected:
    void Start() override;
    void Update() override { OnUpdate(); }
    virtual void OnStart() {}
    virtual void OnUpdate() {}

    bool _initialized = false;
    float _dishRadius = 0.3f;
    float _remains = 0.0f;
};

// The pieces shown for a share of n pieces: rounded down, but one while any share is left.
int ShownPieces(float remain, int n);

class EatFoodImpl_Dry : public EatFoodImpl {
public:
    int FullDishCount = 60;

    void SetDishRemains(float remain) override;
    void SetActive(bool active) override;
    int PieceCount() const { return static_cast<int>(_contentsList.size()); }
    engine::GameObject* ContentsRoot() const { return _contentsRoot.get(); }

protected:
    void Awake() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void Spawn();
    void RemoveOne();

    engine::Ref<engine::GameObject> _contentsRoot;
    std::vector<engine::Ref<engine::GameObject>> _contentsList;
    engine::Ref<engine::AudioSource> _audioSource;
};

class EatFoodImpl_Wet : public EatFoodImpl {
public:
    void SetDishRemains(float remain) override;
    // The pieces, lowest first (collected once).
    const std::vector<engine::Ref<FoodContent>>& Pieces() const { return _contentsList; }

protected:
    void Awake() override;
    void OnStart() override;

private:
    void CollectionContants();

    std::vector<engine::Ref<FoodContent>> _contentsList;
    engine::Ref<engine::AudioSource> _audioSource;
};

class EatFoodImpl_Water : public EatFoodImpl {
public:
    float EmptyScale = 0.082f;
    float EmptyHeight = 0.01f;

    void SetDishRemains(float remain) override;
    float GetPlaneHeight() const;

protected:
    void OnStart() override;

private:
    void Apply();

    glm::vec3 _initContentsScale{1.0f};
    float _initContentsHeight = 0.0f;
};

void RegisterFoodDishTypes();

}  // namespace Morvane
