#pragma once
// A behaviour that writes each lifecycle call as "<name>.<Hook>" into a shared journal, so
// tests can compare the exact order of calls.
#include <string>
#include <vector>

#include "engine/GameObject.h"

namespace enginetest {

struct Journal {
    std::vector<std::string> lines;
    void Add(const std::string& s) { lines.push_back(s); }
    std::vector<std::string> Take() {
        auto out = std::move(lines);
        lines.clear();
        return out;
    }
};

class Probe : public engine::Behaviour {
public:
    Journal* journal = nullptr;
    std::string label;
    void Note(const std::string& hook) {
        if (journal) journal->Add((label.empty() ? name() : label) + "." + hook);
    }
    // Optional reactions so tests can nest structure changes inside hooks.
    std::function<void(Probe&)> onAwake, onStart, onUpdate, onDestroy;

protected:
    void Awake() override {
        Note("Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override {
        Note("Start");
        if (onStart) onStart(*this);
    }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override {
        Note("OnDestroy");
        if (onDestroy) onDestroy(*this);
    }
    void OnApplicationPause(bool p) override { Note(p ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool f) override { Note(f ? "Focus" : "Blur"); }
    void OnApplicationQuit() override { Note("Quit"); }
};

inline Probe* AddProbe(engine::GameObject* go, Journal& j, std::string label = "") {
    // Probes on an inactive object still get the journal before they could wake.
    auto owned = std::make_unique<Probe>();
    Probe* p = owned.get();
    p->journal = &j;
    p->label = std::move(label);
    go->AddComponentInstance(std::move(owned));
    return p;
}

}  // namespace enginetest
