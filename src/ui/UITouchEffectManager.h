#pragma once
// The touch ripple: every touch that begins this frame plays a ripple at its position. Ripples
// are pooled and never destroyed: a stopped ripple is reused, and a new one is made (from the
// template, by `_makeEffect`) only when every ripple of the pool is still playing.
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/ui/Rect.h"

namespace Morvane {

class UITouchEffect {
public:
    virtual ~UITouchEffect() = default;
    virtual bool IsStopped() const = 0;
    // Stops and clears the particles already emitted, then plays again.
    virtual void Play() = 0;
    virtual glm::vec3 position() const = 0;
    virtual void position(glm::vec3 p) = 0;
};

class UITouchEffectManager {
public:
    using Factory = std::function<std::shared_ptr<UITouchEffect>()>;
    explicit UITouchEffectManager(Factory makeEffect) : _makeEffect(std::move(makeEffect)) {}

    UITouchEffect* Take();
    void Step(const std::vector<engine::Touch>& touches);
    void Update() { Step(engine::Input::Touches()); }
    size_t PoolSize() const { return _touchEffectPool.size(); }

private:
    Factory _makeEffect;
    std::vector<std::shared_ptr<UITouchEffect>> _touchEffectPool;
};

// Fits a screen's root rectangle (its own) between the unsafe bands at the top and bottom when
// its object is created.
class UIAdaptiveScreen : public engine::Behaviour {
public:
    static float GetSafeTop();
    static float GetSafeBottom();
    // The root's offsets: lower-left (0, safe bottom), upper-right (0, -safe top).
    static void Fit(engine::RectLayout& root);

protected:
    void Awake() override;
};

}  // namespace Morvane
