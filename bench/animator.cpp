// One frame of 100 animators with 4 layers each: parameters change every frame, clip events and
// state callbacks fire. Reported per animator, for the state machines alone and through the
// Animator component in the animation slot.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/animation/AnimationEventRegistry.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateMachine.h"

using namespace engine;

namespace {

// Builds the JSON of one layer; the index only changes its name, so 2 gives "L2", the quote marks
// around it coming from the two raw strings. Speed moves the layer between A and B around 0.5, and
// Poke leads to C from any state. The behaviour name and the event functions are plain strings
// that BM_AnimatorSlot registers under the same spelling.
std::string Layer(int i) {
    std::string n = std::to_string(i);
    return R"({"name": "L)" + n + R"(", "defaultState": "A", "states": [
      {"name": "A", "length": 0.5, "loop": true, "behaviours": ["BenchNotify"], "clips": [{"name": "a", "events": [
         {"time": 0.1, "function": "Tick"}, {"time": 0.3, "function": "Tock", "int": 2}]}]},
      {"name": "B", "loop": true, "blendParameter": "Speed",
       "clips": [{"name": "b0", "threshold": 0, "length": 0.4}, {"name": "b1", "threshold": 1, "length": 0.6}],
       "rootMotion": {"linear": [0, 0, {"parameter": "Speed", "points": [[0, 0], [1, 1.7]]}],
                      "angular": {"parameter": "Direction", "points": [[-1, -120], [1, 120]]}}},
      {"name": "C", "length": 0.2}
    ], "transitions": [
      {"from": "A", "to": "B", "conditions": [{"parameter": "Speed", "mode": "greater", "value": 0.5}], "duration": 0.1},
      {"from": "B", "to": "A", "conditions": [{"parameter": "Speed", "mode": "less", "value": 0.5}], "duration": 0.1},
      {"from": "any", "to": "C", "conditions": [{"parameter": "Poke"}]},
      {"from": "C", "to": "A", "exitTime": 1.0, "duration": 0.05}
    ]})";
}

// The parameters are declared once for the controller and not per layer, so one SetFloat or
// SetTrigger feeds all four layers.
std::shared_ptr<const AnimatorController> BenchController() {
    std::string text = R"({"parameters": [{"name": "Speed", "type": "float"}, {"name": "Direction", "type": "float"},
        {"name": "Poke", "type": "trigger"}], "layers": [)";
    // The comma goes before each layer but the first, which keeps the array valid JSON.
    for (int i = 0; i < 4; ++i) text += (i ? "," : "") + Layer(i);
    text += "]}";
    return AnimatorController::Parse(text, "bench");
}

// Tallies the callbacks of the state machines, so that a run without the Animator component still
// has a receiver to call.
struct Counter : AnimatorStateMachineObserver {
    long calls = 0;
    bool StateEntered(int, int, const AnimatorStateInfo&) override {
        ++calls;
        return true;
    }
    bool StateUpdated(int, int, const AnimatorStateInfo&) override {
        ++calls;
        return true;
    }
    bool StateExited(int, int, const AnimatorStateInfo&) override {
        ++calls;
        return true;
    }
    // The added 1 makes an event whose parameter is 0 count too; Tock, with 2, adds 3.
    bool ClipEvent(int, int, const AnimationEvent& e) override {
        calls += e.intParameter + 1;
        return true;
    }
};

void BM_AnimatorFrame(benchmark::State& state) {
    const int kAnimators = 100;
    auto controller = BenchController();
    std::vector<AnimatorStateMachine> animators;
    for (int i = 0; i < kAnimators; ++i) animators.emplace_back(controller);
    // Hashed once outside the timed loop, so setting the floats does not include hashing their
    // names.
    int speedId = AnimatorController::StringToHash("Speed");
    int directionId = AnimatorController::StringToHash("Direction");
    Counter counter;
    long frame = 0;
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < kAnimators; ++i) {
            AnimatorStateMachine& m = animators[i];
            // Phase runs from 0 to 119/120 and repeats every 120 frames. The offset of 7 per
            // animator spreads them out: in frame 1, animator 0 has 1/120 and stays below the 0.5
            // threshold, while animator 10 has 71/120 and is above it. Each frame thus mixes
            // animators on both sides.
            float phase = static_cast<float>((frame + i * 7) % 120) / 120.0f;
            m.SetFloat(speedId, phase);
            m.SetFloat(directionId, phase - 0.5f);
            // Each animator is poked once in 90 frames. With 100 animators that makes one or two
            // pokes a frame: in frame 1 only animator 89, in frame 85 both 5 and 95.
            if ((frame + i) % 90 == 0) m.SetTrigger("Poke");
            // The fixed step of 1/60 s keeps the simulated time independent of how fast the
            // machine runs the benchmark.
            RootMotionDelta d = m.Update(1.0f / 60.0f, &counter);
            benchmark::DoNotOptimize(d);
        }
    }
    benchmark::DoNotOptimize(counter.calls);
    state.SetItemsProcessed(state.iterations() * kAnimators);
    // Seconds per animator per frame.
    state.counters["per_animator"] = benchmark::Counter(
        kAnimators, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AnimatorFrame)->Unit(benchmark::kMicrosecond);

// Shared by the behaviours and receivers below; the benchmark hands it to DoNotOptimize at the end
// so their work stays observable.
long g_calls = 0;

struct BenchNotify : StateMachineBehaviour {
    void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override { ++g_calls; }
    // The comparison adds 1 or 0, so only updates past the middle of the state count.
    void OnStateUpdate(Animator&, const AnimatorStateInfo& info, int) override { g_calls += info.normalizedTime > 0.5f; }
    void OnStateExit(Animator&, const AnimatorStateInfo&, int) override { ++g_calls; }
};

// Tick takes no argument and Tock takes the event's integer, 2 in the layer's JSON.
struct BenchReceiver : Behaviour {
    void Tick() { ++g_calls; }
    void Tock(int n) { g_calls += n; }
};

// The same frame through the component: the animation slot, behaviours, clip events delivered to
// a component, root motion applied to the transform.
void BM_AnimatorSlot(benchmark::State& state) {
    const int kAnimators = 100;
    // Starts from an empty engine, so objects from earlier work are not updated along with the 100
    // made here.
    Engine::Reset();
    Log::SetEchoEnabled(false);
    StateMachineBehaviourRegistry::Register<BenchNotify>("BenchNotify");
    AnimationEventRegistry::Register<BenchReceiver>("BenchReceiver", "Tick", &BenchReceiver::Tick);
    AnimationEventRegistry::Register<BenchReceiver>("BenchReceiver", "Tock", &BenchReceiver::Tock);
    auto controller = BenchController();
    // The pointers come from AddComponent and are not owned here; nothing uses them after the
    // final Engine::Reset.
    std::vector<Animator*> animators;
    for (int i = 0; i < kAnimators; ++i) {
        GameObject* go = GameObject::Create("pet" + std::to_string(i));
        go->AddComponent<BenchReceiver>();
        Animator* a = go->AddComponent<Animator>();
        a->runtimeAnimatorController(controller);
        animators.push_back(a);
    }
    int speedId = AnimatorController::StringToHash("Speed");
    int directionId = AnimatorController::StringToHash("Direction");
    int pokeId = AnimatorController::StringToHash("Poke");
    long frame = 0;
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < kAnimators; ++i) {
            // Same formula as in BM_AnimatorFrame, so both benchmarks feed their animators the
            // same parameter sequence and their per_animator figures can be compared.
            float phase = static_cast<float>((frame + i * 7) % 120) / 120.0f;
            animators[i]->SetFloat(speedId, phase);
            animators[i]->SetFloat(directionId, phase - 0.5f);
            if ((frame + i) % 90 == 0) animators[i]->SetTrigger(pokeId);
        }
        // Called directly instead of Engine::Tick, so the measurement covers the animators' update
        // and the parameter writes above, not a whole engine frame.
        Animator::UpdateAll();
    }
    benchmark::DoNotOptimize(g_calls);
    // The rate flag multiplies 100 by the iterations and divides by the time; the invert flag
    // turns that into seconds per animator per frame. A frame of 200 microseconds is reported as 2
    // microseconds.
    state.counters["per_animator"] = benchmark::Counter(
        kAnimators, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    Engine::Reset();
}
BENCHMARK(BM_AnimatorSlot)->Unit(benchmark::kMicrosecond);

}  // namespace
