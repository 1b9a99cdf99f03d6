#pragma once
// The settings a post-processing volume carries (its profile: one settings record per effect)
// and the anti-aliasing of the camera layer, as state: nothing is drawn. Every effect value is a
// parameter with an override flag; a parameter whose flag is off keeps the stack's default.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

template <typename T>
struct PostProcessParameter {
    bool overrideState = false;
    T value{};
    void Override(const T& v) {
        overrideState = true;
        value = v;
    }
};

class PostProcessEffectSettings {
public:
    virtual ~PostProcessEffectSettings() = default;
    bool active = true;
    PostProcessParameter<bool> enabled{false, true};
};

enum class Tonemapper { None = 0, Neutral = 1, ACES = 2, Custom = 3 };
enum class EyeAdaptation { Progressive = 0, Fixed = 1 };
enum class KernelSize { Small = 0, Medium = 1, Large = 2, VeryLarge = 3 };
enum class AmbientOcclusionMode { ScalableAmbientObscurance = 0, MultiScaleVolumetricObscurance = 1 };

class Bloom : public PostProcessEffectSettings {
public:
    PostProcessParameter<float> intensity{false, 0.0f}, threshold{false, 1.0f}, softKnee{false, 0.5f},
        diffusion{false, 7.0f}, anamorphicRatio{false, 0.0f};
};

class ColorGrading : public PostProcessEffectSettings {
public:
    PostProcessParameter<Tonemapper> tonemapper{false, Tonemapper::None};
};

class AutoExposure : public PostProcessEffectSettings {
public:
    PostProcessParameter<glm::vec2> filtering{false, {50.0f, 95.0f}};
    PostProcessParameter<float> minLuminance{false, 0.0f}, maxLuminance{false, 0.0f}, keyValue{false, 1.0f};
    PostProcessParameter<EyeAdaptation> eyeAdaptation{false, EyeAdaptation::Progressive};
    PostProcessParameter<float> speedUp{false, 2.0f}, speedDown{false, 1.0f};
};

class DepthOfField : public PostProcessEffectSettings {
public:
    PostProcessParameter<float> focusDistance{false, 10.0f}, aperture{false, 5.6f}, focalLength{false, 50.0f};
    PostProcessParameter<KernelSize> kernelSize{false, KernelSize::Medium};
};

class AmbientOcclusion : public PostProcessEffectSettings {
public:
    PostProcessParameter<AmbientOcclusionMode> mode{false, AmbientOcclusionMode::MultiScaleVolumetricObscurance};
    PostProcessParameter<float> intensity{false, 0.0f}, thicknessModifier{false, 1.0f};
    PostProcessParameter<glm::vec4> color{false, {0.0f, 0.0f, 0.0f, 1.0f}};
};

// The effects of one volume, at most one record per kind.
class PostProcessProfile {
public:
    template <typename T>
    T* GetSetting() const {
        for (const auto& s : _settings)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }
    template <typename T>
    bool HasSettings() const { return GetSetting<T>() != nullptr; }
    // Adds the effect with its defaults (none when the profile already holds it).
    template <typename T>
    T* AddSettings() {
        if (HasSettings<T>()) return nullptr;
        auto settings = std::make_unique<T>();
        T* added = settings.get();
        _settings.push_back(std::move(settings));
        return added;
    }
    template <typename T>
    void RemoveSettings() {
        std::erase_if(_settings, [](const auto& s) { return dynamic_cast<T*>(s.get()) != nullptr; });
    }
    size_t settingsCount() const { return _settings.size(); }

private:
    std::vector<std::unique_ptr<PostProcessEffectSettings>> _settings;
};

// The camera layer's anti-aliasing.
enum class Antialiasing { None = 0, FastApproximateAntialiasing = 1, SubpixelMorphologicalAntialiasing = 2, TemporalAntialiasing = 3 };
enum class SubpixelMorphologicalQuality { Low = 0, Medium = 1, High = 2 };

struct FastApproximateAntialiasing {
    bool fastMode = false;
    bool keepAlpha = false;
};
struct SubpixelMorphologicalAntialiasing {
    SubpixelMorphologicalQuality quality = SubpixelMorphologicalQuality::High;
};
struct TemporalAntialiasing {
    float jitterSpread = 0.75f;
    float stationaryBlending = 0.95f;
    float motionBlending = 0.85f;
    float sharpness = 0.25f;
};

}  // namespace engine
