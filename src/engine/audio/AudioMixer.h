#pragma once
// An audio mixer: a tree of named groups and exposed float parameters in decibels, each exposed
// parameter driving one group's volume. Sources route to a group; a group's gain is the product
// of its own and its ancestors' volumes. Nothing is mixed; gains are what the play log records.
// The rule: unknown parameter names fail (false, logged), like the real mixer's SetFloat.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioMixer;

class AudioMixerGroup {
public:
    const std::string& name() const { return _name; }
    // The mixer the group belongs to (null once the mixer is gone).
    std::shared_ptr<AudioMixer> audioMixer() const { return _mixer.lock(); }
    std::shared_ptr<AudioMixerGroup> parent() const { return _parent.lock(); }
    // Linear gain of this group and its ancestors.
    float Gain() const;

private:
    friend class AudioMixer;
    std::string _name;
    std::string _volumeParameter;  // exposed parameter driving this group's volume, or empty
    std::weak_ptr<AudioMixer> _mixer;
    std::weak_ptr<AudioMixerGroup> _parent;
};

using AudioMixerGroupPtr = std::shared_ptr<AudioMixerGroup>;

class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    struct GroupSpec {
        std::string name;
        std::string parent;           // empty for the root group
        std::string volumeParameter;  // exposed dB parameter, or empty
    };

    static std::shared_ptr<AudioMixer> Create(const std::string& name, const std::vector<GroupSpec>& groups);
    // The game's mixer: master > bgm, se, animal, with "MasterVolume", "BGMVolume", "SEVolume"
    // and "AnimalVolume" at 0 dB.
    static std::shared_ptr<AudioMixer> CreateDefault();

    static float DecibelToLinear(float dB);
    static float LinearToDecibel(float linear);  // -80 dB floor for silence

    const std::string& name() const { return _name; }
    AudioMixerGroupPtr FindGroup(const std::string& name) const;
    const std::vector<AudioMixerGroupPtr>& Groups() const { return _groups; }

    bool SetFloat(const std::string& parameter, float value);
    bool GetFloat(const std::string& parameter, float& value) const;
    bool ClearFloat(const std::string& parameter);  // back to the default 0 dB

private:
    std::string _name;
    std::vector<AudioMixerGroupPtr> _groups;
    std::map<std::string, float> _parameters;
};

using AudioMixerPtr = std::shared_ptr<AudioMixer>;

}  // namespace engine
