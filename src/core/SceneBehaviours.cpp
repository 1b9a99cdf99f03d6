/*
 * Changes engine state for a time and then puts it back. PausebleBehaviour listens for GAME_Pause
 * from Start to OnDestroy; Pause records what it switches off, and Resume restores that record and
 * clears it. OverrideSettings saves the quality settings before replacing them and writes them
 * back when destroyed.
 */
#include "core/SceneBehaviours.h"

#include "core/EventNotifier.h"
#include "engine/GameObject.h"

namespace Morvane {

void PausebleBehaviour::Start() {
    EventNotifier::AddListener(EventNotifier::Type::GAME_Pause,
                               EventNotifier::WeakDelegate::Bind(this, &PausebleBehaviour::OnPause));
}

void PausebleBehaviour::OnDestroy() { EventNotifier::RemoveListener(EventNotifier::Type::GAME_Pause, this); }

void PausebleBehaviour::OnPause(const std::any& arg) {
    // The pointer form of any_cast gives null for an empty argument or another type, such as an
    // int 1, so these are ignored instead of throwing.
    const bool* pause = std::any_cast<bool>(&arg);
    if (pause == nullptr) return;
    if (*pause) Pause();
    else Resume();
}

void PausebleBehaviour::Pause() {
    if (IsPaused()) return;
    for (engine::Behaviour* b : gameObject()->GetComponentsInChildren<engine::Behaviour>()) {
        // Behaviours that are already disabled stay out of the list, so Resume does not switch
        // them on.
        if (!b->enabled()) continue;
        pauseBehavs.emplace_back(b);
    }
    // Disable after collecting, so this component's own disabling cannot change the walk.
    for (const auto& b : pauseBehavs) b->enabled(false);
    for (engine::Rigidbody* body : gameObject()->GetComponentsInChildren<engine::Rigidbody>()) {
        if (body->IsSleeping()) continue;
        rgBodies.emplace_back(body);
        // Velocities are read before Sleep, and the three lists grow together, so index i means
        // the same body in each.
        rgBodyVels.push_back(body->velocity());
        rgBodyAVels.push_back(body->angularVelocity);
        body->Sleep();
    }
}

void PausebleBehaviour::Resume() {
    if (!IsPaused()) return;
    for (const auto& b : pauseBehavs)
        if (b) b->enabled(true);
    for (size_t i = 0; i < rgBodies.size(); ++i) {
        engine::Rigidbody* body = rgBodies[i].get();
        // A body destroyed during the pause is skipped by index, which keeps the others matched to
        // their velocities.
        if (body == nullptr) continue;
        body->WakeUp();
        body->velocity(rgBodyVels[i]);
        body->angularVelocity = rgBodyAVels[i];
    }
    pauseBehavs.clear();
    rgBodies.clear();
    rgBodyVels.clear();
    rgBodyAVels.clear();
    rg2dBodyVels.clear();
    rg2dBodyAVels.clear();
}

void OverrideSettings::Start() {
    _srcShadowMaskMode = engine::QualitySettings::shadowmaskMode();
    _srcShadowDistance = engine::QualitySettings::shadowDistance();
    _inited = true;
    OverrideParams();
}

void OverrideSettings::OverrideParams() {
    if (!_inited) return;
    engine::QualitySettings::shadowmaskMode(_shadowMaskMode);
    engine::QualitySettings::shadowDistance(_shadowDistance);
}

void OverrideSettings::OnDestroy() {
    // Without Start the saved fields hold mere defaults, such as a distance of 0, which must not
    // reach the settings.
    if (!_inited) return;
    engine::QualitySettings::shadowmaskMode(_srcShadowMaskMode);
    engine::QualitySettings::shadowDistance(_srcShadowDistance);
}

}  // namespace Morvane
