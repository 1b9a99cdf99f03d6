// Reads a controller from arbitrary bytes and, when it is accepted, plays it: every parameter
// set, every state played and cross-faded, updates of odd sizes. Nothing may crash, hang or
// trip a sanitizer, whatever the numbers in the asset.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateMachine.h"

namespace {
struct Sink : engine::AnimatorStateMachineObserver {
    bool ClipEvent(int, int, const engine::AnimationEvent& e) override {
        count += e.intParameter & 1;
        return true;
    }
    int count = 0;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetEchoEnabled(false);
    auto controller = engine::AnimatorController::Parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
    if (!controller) return 0;
    engine::AnimatorStateMachine m(controller);
    Sink sink;
    const float steps[] = {0.0f, 1.0f / 60.0f, 0.5f, 3.0f, 1e6f};
    for (float dt : steps) {
        for (const auto& p : controller->Parameters()) {
            m.SetTrigger(p.nameHash);
            m.SetBool(p.nameHash, true);
            m.SetFloat(p.nameHash, dt);
            m.SetInteger(p.nameHash, static_cast<int>(dt));
        }
        m.Update(dt, &sink);
    }
    for (int layer = 0; layer < m.LayerCount(); ++layer) {
        for (const auto& s : controller->Layers()[layer].states) {
            m.Play(s.fullPathHash, layer, 0.5f);
            m.Update(0.1f, &sink);
            m.CrossFade(s.name, 0.2f, layer);
            m.Update(0.1f, &sink);
            m.GetCurrentAnimatorClipInfo(layer);
            m.GetNextAnimatorStateInfo(layer);
        }
    }
    m.ResetParameters();
    m.speed(-2.0f);
    m.Update(0.25f, &sink);
    return 0;
}
