#pragma once
// The analyser's tuning overlays: VoiceRecognitionAdjust (a value label and a pair of step
// buttons per analyser setting) and VoiceRecognitionCompConfirm (a text of comparison results).
// Each is one persistent object at a time: Create instantiates the overlay's template only while
// none exists, the overlay outlives scene loads, and closing destroys it. Nothing in the game
// opens them; they are there for the buttons of a tuning build. In this design the step handlers
// leave the analyser's settings as they are.
#include <memory>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/assets/ObjectTree.h"
#include "engine/ui/Graphic.h"

namespace Morvane {

// One persistent instance of T at a time.
template <class T>
class PersistentOverlay : public engine::Behaviour {
public:
    static T* Instance() { return s_instance.get(); }
    // Instantiates the template when it is valid and no overlay of this kind exists.
    static void Create(const std::shared_ptr<engine::TemplateAsset>& tree) {
        if (tree && !s_instance) engine::Instantiate(tree);
    }

protected:
    void Awake() override {
        s_instance = engine::Ref<T>(static_cast<T*>(this));
        engine::Object::DontDestroyOnLoad(gameObject());
    }
    void OnDestroy() override {
        if (s_instance.get() == this) s_instance.reset();
    }
    void Close() { engine::Object::Destroy(gameObject()); }

private:
    static inline engine::Ref<T> s_instance;
};

class VoiceRecognitionAdjust : public PersistentOverlay<VoiceRecognitionAdjust> {
public:
    static constexpr const char* kName = "VoiceRecognitionAdjust";

    engine::Ref<engine::Text> _compRateXText, _compRateYText, _compMaxXText, _compMaxYText, _noiseText, _noiseVertText,
        _noiseContinueText, _previewAmpText, _decideHighestText, _lotteryComparsionText, _actionRateMaxText,
        _actionRateMinText;

    void CloseAdjuster() { Close(); }

    // The labels and the step buttons of a tuning build; they change nothing in this design.
    void UpdateCompTexts() {}
    void IncreaseCompRateX() {}
    void DecreaseCompRateX() {}
    void IncreaseCompRateY() {}
    void DecreaseCompRateY() {}
    void IncreaseCompMaxX() {}
    void DecreaseCompMaxX() {}
    void IncreaseCompMaxY() {}
    void DecreaseCompMaxY() {}
    void IncreaseNoise() {}
    void DecreaseNoise() {}
    void IncreaseNoiseVertCount() {}
    void DecreaseNoiseVertCount() {}
    void IncreaseNoiseContinue() {}
    void DecreaseNoiseContinue() {}
    void IncreasePlayVoiceAmp() {}
    void DecreasePlayVoiceAmp() {}
    void IncreaseDecideHighest() {}
    void DecreaseDecideHighest() {}
    void IncreaseLotteryComparsion() {}
    void DecreaseLotteryComparsion() {}
    void IncreaseActionRateMax() {}
    void DecreaseActionRateMax() {}
    void IncreaseActionRateMin() {}
    void DecreaseActionRateMin() {}

    static void RegisterType();
};

class VoiceRecognitionCompConfirm : public PersistentOverlay<VoiceRecognitionCompConfirm> {
public:
    static constexpr const char* kName = "VoiceRecognitionCompConfirm";

    engine::Ref<engine::Text> _confirmText;
    int _viewLine = 50;

    void CloseConfirm() { Close(); }
    // Forgets the running confirmation and ends.
    engine::Routine OnConfirmRoutine();

    static void RegisterType();

protected:
    void Start() override;

private:
    engine::RoutineHandle _confirmRoutine;
};

}  // namespace Morvane
