/*
 * Builds a tree of groups from a list of specs and turns decibel parameters into linear gain on
 * demand. The mixer owns its groups, while each group points back to the mixer and to its parent
 * weakly, so no ownership cycle keeps them alive. Gain is not cached: SetFloat changes the
 * parameter map, and the next Gain call reads the new value through GetFloat.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace engine {

// Own gain times the parent's, recursively up to the root. With "MasterVolume" at -20 dB and
// "BGMVolume" at -6 dB, bgm gives about 0.501 x 0.1 = 0.05. A group without a parameter, or whose
// mixer is gone, contributes 1.
float AudioMixerGroup::Gain() const {
    float gain = 1.0f;
    auto mixer = _mixer.lock();
    float dB = 0.0f;
    if (mixer && !_volumeParameter.empty() && mixer->GetFloat(_volumeParameter, dB))
        gain = AudioMixer::DecibelToLinear(dB);
    if (auto p = _parent.lock()) gain *= p->Gain();
    return gain;
}

std::shared_ptr<AudioMixer> AudioMixer::Create(const std::string& name, const std::vector<GroupSpec>& groups) {
    auto mixer = std::make_shared<AudioMixer>();
    mixer->_name = name;
    for (const GroupSpec& wanted : groups) {
        FN_FAIL_COND_V(mixer->FindGroup(wanted.name), nullptr, "AudioMixer " + name + ": duplicate group " + wanted.name);
        auto group = std::make_shared<AudioMixerGroup>();
        group->_name = wanted.name;
        group->_volumeParameter = wanted.volumeParameter;
        group->_mixer = mixer;
        if (!wanted.parent.empty()) {
            // Finds only groups already added, so a parent must come before its children in the
            // list. This also rules out cycles, on which Gain would recurse without end.
            auto parent = mixer->FindGroup(wanted.parent);
            FN_FAIL_COND_V(!parent, nullptr, "AudioMixer " + name + ": unknown parent group " + wanted.parent);
            group->_parent = parent;
        }
        if (!wanted.volumeParameter.empty()) mixer->_parameters[wanted.volumeParameter] = 0.0f;
        mixer->_groups.push_back(group);
    }
    return mixer;
}

std::shared_ptr<AudioMixer> AudioMixer::CreateDefault() {
    return Create("Mixer", {{"master", "", "MasterVolume"},
                            {"bgm", "master", "BGMVolume"},
                            {"se", "master", "SEVolume"},
                            {"animal", "master", "AnimalVolume"}});
}

float AudioMixer::DecibelToLinear(float dB) { return std::pow(10.0f, dB / 20.0f); }

float AudioMixer::LinearToDecibel(float linear) {
    // The cutoff meets the formula, as 20 x log10(0.0001) is -80, and keeps zero and negative
    // input out of log10.
    if (linear <= 0.0001f) return -80.0f;
    return 20.0f * std::log10(linear);
}

AudioMixerGroupPtr AudioMixer::FindGroup(const std::string& name) const {
    auto it = std::find_if(_groups.begin(), _groups.end(), [&](const auto& g) { return g->name() == name; });
    return it == _groups.end() ? nullptr : *it;
}

bool AudioMixer::SetFloat(const std::string& parameter, float value) {
    auto it = _parameters.find(parameter);
    FN_FAIL_COND_V(it == _parameters.end(), false, "AudioMixer " + _name + ": no exposed parameter " + parameter);
    it->second = value;
    return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& value) const {
    auto it = _parameters.find(parameter);
    if (it == _parameters.end()) return false;
    value = it->second;
    return true;
}

bool AudioMixer::ClearFloat(const std::string& parameter) { return SetFloat(parameter, 0.0f); }

}  // namespace engine
