/*
 * Matches a new recording against the stored voices on a background thread and turns the rates
 * into one action. RecognizeVoice fills the Shared request on the main thread and clears a flag;
 * AnalyzeThread sees that, rates each stored sample, stores the sorted results and sets the flag
 * again. RecognizeVoiceInternal, polling once a frame, then copies the results, lets Decide choose
 * and calls back. The flag says which side may touch the request and the results, so the data has
 * to be complete before each change of it.
 */
#include "voice/CVoiceAnalizer.h"

#include <algorithm>
#include <chrono>

#include "engine/ComponentRegistry.h"
#include "engine/JsonGlm.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/WorkerThreads.h"
#include "save/CVoiceUtil.h"
#include "save/VoiceData.h"

namespace Morvane {

namespace {
engine::Ref<CVoiceAnalizer> s_instance;
}  // namespace

// Held through a shared_ptr by the analyser and by its thread, so the thread's data lives as long
// as the thread does and the thread needs no pointer to the component.
struct CVoiceAnalizer::Shared {
    std::mutex _threadMutex;               // guards every write of the flag
    std::atomic<bool> _isAnalyzeOver{true};  // true: idle, results complete
    std::atomic<bool> _stop{false};
    // The request, written by the main thread while the flag is true.
    std::vector<float> _currentSample;
    std::map<EActions, std::vector<float>> _analyzeSamples;
    float noise = 0.25f;
    int noiseVert = 100;
    int noiseContinue = 300;
    glm::vec2 rates{0.5f, 0.5f};
    glm::vec2 maxs{3.0f, 0.03f};
    // The answer, written by the thread before it sets the flag.
    std::vector<AnalyzeResult> _analyzeResults;
    // A request counts as work in flight (engine::WorkerThreads) from the request until the thread
    // has its answer ready, or has stopped without one.
    std::atomic<bool> _counted{false};
    // Only the call that turns the flag from true to false ends the work, so the exits of the
    // thread can all come through here without ending it twice.
    void Uncount() {
        if (_counted.exchange(false, std::memory_order_acq_rel)) engine::WorkerThreads::EndWork();
    }
};

CVoiceAnalizer::CVoiceAnalizer() : _shared(std::make_shared<Shared>()) {}

// OnDestroy may have joined the thread already. The call is repeated here because destroying a
// std::thread that is still joinable ends the program.
CVoiceAnalizer::~CVoiceAnalizer() { StopThread(); }

CVoiceAnalizer* CVoiceAnalizer::Instance() { return s_instance.get(); }

void CVoiceAnalizer::Awake() {
    if (s_instance) return;  // a second analyser leaves the live one alone and starts no thread
    s_instance = this;
    Initialize();
}

void CVoiceAnalizer::Initialize() {
    _analyzeThread = std::thread(&CVoiceAnalizer::AnalyzeThread, _shared);
}

void CVoiceAnalizer::OnDestroy() { StopThread(); }

void CVoiceAnalizer::StopThread() {
    _shared->_stop.store(true, std::memory_order_release);
    // An idle thread notices the stop after its 10 ms sleep, a busy one before its next stored
    // voice, so the join can wait that long. An analyser that started no thread is not joinable
    // and skips it.
    if (_analyzeThread.joinable()) _analyzeThread.join();
}

// Recordings are scaled to a peak of 1, so a threshold above 1 would make every dot quiet. A
// change reaches the thread with the next request, which copies the value.
void CVoiceAnalizer::NoiseAdjust(float val) { _noise = std::clamp(val, 0.0f, 1.0f); }

void CVoiceAnalizer::RegistVoice(EActions action, const std::vector<float>& voiceSample, int animalID) {
    CVoiceUtil::InputVoice(action, voiceSample, animalID);
}

CVoice CVoiceAnalizer::AnalizeVoice(const std::vector<float>& samples) const {
    return CVoice::Analize(samples, _noise, _noiseVertCount, _noiseContinue);
}

float CVoiceAnalizer::GetBlockThreshold() {
    CVoiceAnalizer* a = Instance();
    return a ? a->m_BlockThreshold_Value : 0.0f;
}

// Without a live analyser the range is dropped, not kept for a later one, and GetRange gives 0.
void CVoiceAnalizer::SetRange(int range) {
    if (CVoiceAnalizer* a = Instance()) a->m_CurrentRange = range;
}

int CVoiceAnalizer::GetRange() {
    CVoiceAnalizer* a = Instance();
    return a ? a->m_CurrentRange : 0;
}

bool CVoiceAnalizer::IsAnalyzeOver() const { return _shared->_isAnalyzeOver.load(std::memory_order_acquire); }

std::vector<CVoiceAnalizer::AnalyzeResult> CVoiceAnalizer::LastResults() const { return _lastResults; }

bool CVoiceAnalizer::RecognizeVoice(const std::vector<float>* voiceSample, ResultCallback callback) {
    CVoiceAnalizer* self = Instance();
    if (voiceSample == nullptr || self == nullptr || !self->IsAnalyzeOver()) return false;
    // Tested before the shared state is touched, so a refused request leaves the last one's data
    // as it was.
    if (!self->isActiveAndEnabled()) return false;
    Shared& s = *self->_shared;
    // The thread reads these only after it has seen the flag cleared.
    s._currentSample = *voiceSample;
    // Emptied first, so a slot that has lost its record since the last request is not rated again.
    s._analyzeSamples.clear();
    for (int slot = 0; slot < static_cast<int>(EActions::Size); ++slot) {
        const VoiceSaveData* record = VoiceData::Find(static_cast<EActions>(slot));
        if (record) s._analyzeSamples.emplace(static_cast<EActions>(slot), record->GetSample());
    }
    s.noise = self->_noise;
    s.noiseVert = self->_noiseVertCount;
    s.noiseContinue = self->_noiseContinue;
    s.rates = self->_compRate;
    s.maxs = self->_compMax;
    {
        std::lock_guard lock(s._threadMutex);
        // The release store comes after all the fields above are written, and the thread's acquire
        // load then sees the whole request. Cleared any earlier, the flag would let the thread
        // read vectors that are still being filled.
        s._isAnalyzeOver.store(false, std::memory_order_release);
    }
    if (!s._counted.exchange(true, std::memory_order_acq_rel)) engine::WorkerThreads::BeginWork();
    self->StartRoutine(self->RecognizeVoiceInternal(std::move(callback)));
    return true;
}

engine::Routine CVoiceAnalizer::RecognizeVoiceInternal(ResultCallback callback) {
    while (!IsAnalyzeOver()) co_await engine::NextFrame();
    // Copied before the callback runs, so the callback can already read LastResults() for its own
    // request.
    _lastResults = _shared->_analyzeResults;
    const EActions result = Decide(_lastResults, _decideHighest, _lotteryComparsion, _actionRate,
                                   [] { return engine::Random::Value(); });
    if (callback) callback(result);
}

EActions CVoiceAnalizer::Decide(const std::vector<AnalyzeResult>& sorted, float decideHighest, float lotteryComparsion,
                                glm::vec2 actionRate, const std::function<float()>& draw) {
    // With 0.3, 0.15 and chances 0.5 and 0.3 the slope is 0.2 / 0.15 = 1.33, so a rate of 0.225
    // wins with a chance of 0.3 + 1.33 * 0.075 = 0.4. When the limits are equal or reversed the
    // test avoids a division by zero, and no rate can fall between them.
    const float slope = decideHighest > lotteryComparsion
                            ? std::max((actionRate.x - actionRate.y) / (decideHighest - lotteryComparsion), 0.0f)
                            : 0.0f;
    for (const AnalyzeResult& r : sorted) {
        if (r._rate >= decideHighest) return r._action;
        // Stopping here relies on the order: every later rate is as low or lower. An unsorted list
        // could hide a winner behind this one.
        if (r._rate < lotteryComparsion) return EActions::Stand_Idle;
        if (draw() < actionRate.y + slope * (r._rate - lotteryComparsion)) return r._action;
    }
    return EActions::Stand_Idle;
}

// Works on voices already reduced. AnalyzeThread has its own copy of this rating and sorting,
// because it reduces the samples one by one and checks for a stop in between; a change to the
// scoring or the order belongs in both.
std::vector<CVoiceAnalizer::AnalyzeResult> CVoiceAnalizer::Rate(const CVoice& current,
                                                                const std::map<EActions, CVoice>& stored,
                                                                glm::vec2 rates, glm::vec2 maxs) {
    std::vector<AnalyzeResult> results;
    for (const auto& [action, voice] : stored) results.emplace_back(action, current.Comp(voice, rates, maxs));
    std::stable_sort(results.begin(), results.end(),
                     [](const AnalyzeResult& a, const AnalyzeResult& b) { return a._rate > b._rate; });
    return results;
}

void CVoiceAnalizer::AnalyzeThread(std::shared_ptr<Shared> shared) {
    engine::WorkerThreads::SetCurrentLowestPriority();
    Shared& s = *shared;
    while (!s._stop.load(std::memory_order_acquire)) {
        if (s._isAnalyzeOver.load(std::memory_order_acquire)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        const CVoice current = CVoice::Analize(s._currentSample, s.noise, s.noiseVert, s.noiseContinue);
        std::vector<AnalyzeResult> results;
        for (const auto& [action, samples] : s._analyzeSamples) {
            if (s._stop.load(std::memory_order_acquire)) {
                s.Uncount();
                return;
            }
            const CVoice voice = CVoice::Analize(samples, s.noise, s.noiseVert, s.noiseContinue);
            results.emplace_back(action, current.Comp(voice, s.rates, s.maxs));
        }
        // The map is walked in ascending action order and the sort is stable, so equal rates keep
        // that order and Decide meets them the same way each time.
        std::stable_sort(results.begin(), results.end(),
                         [](const AnalyzeResult& a, const AnalyzeResult& b) { return a._rate > b._rate; });
        s._analyzeResults = std::move(results);
        {
            std::lock_guard lock(s._threadMutex);
            s._isAnalyzeOver.store(true, std::memory_order_release);
        }
        s.Uncount();
    }
    // A stop can end the loop while a request is still waiting to be picked up; its work count is
    // closed here.
    s.Uncount();
}

void CVoiceAnalizer::RegisterType() {
    engine::ComponentRegistry::Register<CVoiceAnalizer>(kName)
        .Field("m_AddToSample", &CVoiceAnalizer::m_AddToSample)
        .Field("m_BlockThreshold_Value", &CVoiceAnalizer::m_BlockThreshold_Value)
        .Field("m_BlockThreshold_Index", &CVoiceAnalizer::m_BlockThreshold_Index)
        .Field("m_BlockThreshold_Size", &CVoiceAnalizer::m_BlockThreshold_Size)
        .Field("m_CurrentRange", &CVoiceAnalizer::m_CurrentRange)
        .Field("_noise", &CVoiceAnalizer::_noise)
        .Field("_noiseVertCount", &CVoiceAnalizer::_noiseVertCount)
        .Field("_noiseContinue", &CVoiceAnalizer::_noiseContinue)
        .Field("_compRate", &CVoiceAnalizer::_compRate)
        .Field("_compMax", &CVoiceAnalizer::_compMax)
        .Field("_playViceAmp", &CVoiceAnalizer::_playViceAmp)
        .Field("_decideHighest", &CVoiceAnalizer::_decideHighest)
        .Field("_lotteryComparsion", &CVoiceAnalizer::_lotteryComparsion)
        .Field("_actionRate", &CVoiceAnalizer::_actionRate);
}

}  // namespace Morvane
