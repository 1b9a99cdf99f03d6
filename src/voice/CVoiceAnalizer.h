#pragma once
// CVoiceAnalizer: decides which stored voice a new recording matches. It lives on the resident
// voice object and owns one background thread at the lowest priority. A request copies every
// stored sample of the voice table (slots 0 to 35) and the new recording, hands them to the
// thread, and polls once a frame until the thread has rated the recording against each stored
// one; the rates, best first, then go through the decision: a rate at or above `_decideHighest`
// wins at once, one below `_lotteryComparsion` ends the search with no match, one in between
// wins by a draw whose chance rises from `_actionRate.y` to `_actionRate.x` over that range,
// and a lost draw passes on to the next best. The result is the winning slot, 0 (Stand_Idle)
// for no match.
// The rules: one request at a time (a second is refused until the first has called back); the
// thread works on its own copies only, and the hand-over flag is written under the lock and read
// with acquire ordering on both sides; the thread stops and is joined when the analyser goes.
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <glm/vec2.hpp>

#include "content/EActions.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "voice/CVoice.h"

namespace Morvane {

class CVoiceAnalizer : public engine::Behaviour {
public:
    static constexpr const char* kName = "CVoiceAnalizer";

    struct AnalyzeResult {
        AnalyzeResult(EActions action, float rate) : _action(action), _rate(rate) {}
        EActions _action;
        float _rate;
    };
    using ResultCallback = std::function<void(EActions)>;

    // Tuning (code defaults; the resident template may set them).
    bool m_AddToSample = false;
    float m_BlockThreshold_Value = 0.1f;
    float m_BlockThreshold_Index = 500.0f;
    int m_BlockThreshold_Size = 100;
    int m_CurrentRange = 20;
    float _noise = 0.25f;
    int _noiseVertCount = 100;
    int _noiseContinue = 300;
    glm::vec2 _compRate{0.5f, 0.5f};
    glm::vec2 _compMax{3.0f, 0.03f};
    float _playViceAmp = 3.0f;
    float _decideHighest = 0.3f;
    float _lotteryComparsion = 0.15f;
    glm::vec2 _actionRate{0.5f, 0.3f};

    CVoiceAnalizer();
    ~CVoiceAnalizer() override;

    // The live analyser (the first one created while none lives), or null.
    static CVoiceAnalizer* Instance();

    float Noise() const { return _noise; }
    void NoiseAdjust(float val);
    float PlayViceAmp() const { return _playViceAmp; }

    // Stores the sample as the slot's voice (the voice table in memory only).
    static void RegistVoice(EActions action, const std::vector<float>& voiceSample, int animalID);
    // Starts recognising the sample (copied); false, with no callback ever, when there is no
    // sample, no analyser, or a request is still being analysed. The callback runs once, on the
    // main thread, in a later frame.
    static bool RecognizeVoice(const std::vector<float>* voiceSample, ResultCallback callback);
    CVoice AnalizeVoice(const std::vector<float>& samples) const;

    static float GetBlockThreshold();
    static void SetRange(int range);
    static int GetRange();
    void SwitchAddFlag() { m_AddToSample = !m_AddToSample; }

    // The decision over rates sorted best first; `draw` gives uniform floats in [0, 1].
    static EActions Decide(const std::vector<AnalyzeResult>& sorted, float decideHighest, float lotteryComparsion,
                           glm::vec2 actionRate, const std::function<float()>& draw);
    // Rates every stored sample against the current one, best first (equal rates in slot order).
    static std::vector<AnalyzeResult> Rate(const CVoice& current, const std::map<EActions, CVoice>& stored,
                                           glm::vec2 rates, glm::vec2 maxs);

    bool IsAnalyzeOver() const;
    // The rates of the last finished request, best first.
    std::vector<AnalyzeResult> LastResults() const;

    static void RegisterType();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Shared;  // what the thread and the main thread share

    engine::Routine RecognizeVoiceInternal(ResultCallback callback);
    void Initialize();
    void StopThread();
    static void AnalyzeThread(std::shared_ptr<Shared> shared);

    std::shared_ptr<Shared> _shared;
    std::thread _analyzeThread;
    std::vector<AnalyzeResult> _lastResults;
};

}  // namespace Morvane
