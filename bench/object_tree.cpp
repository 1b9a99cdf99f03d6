// Building a template of 100 objects (a component with values and references on each) from its
// data, and deep-copying the live result, reported per object.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/assets/DataAssets.h"
#include "engine/assets/ObjectTree.h"

namespace {

// Counts the root as well: `Tree()` makes kObjects - 1 = 99 children under it, and both benchmarks
// multiply by this number to report items.
constexpr int kObjects = 100;

class Marker : public engine::Behaviour {
public:
    int weight = 1;
    glm::vec3 offset{0.0f};
    engine::Ref<engine::GameObject> next;
    engine::Ref<engine::Transform> root;
};

// Built on the first call and kept for the life of the process, so both benchmarks work from the
// same template.
const engine::TemplateAsset& Tree() {
    static const engine::TemplateAsset tree = [] {
        nlohmann::json children = nlohmann::json::array();
        for (int i = 0; i < kObjects - 1; ++i) {
            // The modulo closes the references into a ring over the 99 children: n0 points to n1,
            // and n98 to (98 + 1) % 99 = n0, so no name falls outside the tree.
            std::string next = "n" + std::to_string((i + 1) % (kObjects - 1));
            children.push_back({{"name", "n" + std::to_string(i)},
                                {"transform", {{"position", {i, 0, 0}}}},
                                {"components", {{{"type", "Marker"},
                                                 {"fields", {{"weight", i}, {"offset", {0, 1, 0}},
                                                             {"next", {{"$ref", next}}}, {"root", {{"$ref", ""}}}}}}}}});
        }
        return engine::TemplateAsset("bench", {{"name", "Root"}, {"children", children}});
    }();
    return tree;
}

// The field names here must match the keys under "fields" in `Tree()`. Each benchmark calls this
// before instantiating, so either can run alone.
void Register() {
    engine::Log::SetEchoEnabled(false);
    engine::ComponentRegistry::Register<Marker>("Marker")
        .Field("weight", &Marker::weight)
        .Field("offset", &Marker::offset)
        .Field("next", &Marker::next)
        .Field("root", &Marker::root);
}

void InstantiateTemplate(benchmark::State& state) {
    Register();
    for (auto _ : state) {
        engine::GameObject* root = engine::ObjectTree::Instantiate(Tree());
        benchmark::DoNotOptimize(root);
        // Tearing down is kept off the clock, yet done in every pass so that trees do not pile up.
        state.PauseTiming();
        engine::Object::DestroyImmediate(root);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
    engine::Engine::Reset();
}
BENCHMARK(InstantiateTemplate);

void CopyLiveTree(benchmark::State& state) {
    Register();
    // Made before the loop, so its cost is not timed; every pass copies this same live tree.
    engine::GameObject* original = engine::ObjectTree::Instantiate(Tree());
    for (auto _ : state) {
        engine::GameObject* copy = engine::Instantiate(original);
        benchmark::DoNotOptimize(copy);
        state.PauseTiming();
        engine::Object::DestroyImmediate(copy);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
    engine::Engine::Reset();
}
BENCHMARK(CopyLiveTree);

}  // namespace
