#pragma once
// The pet voice settings asset. As authored it holds, per animal, the common clips (drink,
// lick, sleep) and four pools of voices (fun, mild, honest, unique), each voice a plain list
// of clips. Enabling it builds `_impl`: every cat voice converted into named clips and all cat
// voices in one list (`catVoiceList`) that a pet's voice index points into.
// The rule: a cat voice's clips are [down, shout normal, shout good, shout bad, sneeze, stamp,
// threat, tilt head, tired]; the tired clip (empty when only 8 are authored) also joins the
// shared `feelingGoodList`, which only ever grows.
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "core/sound/ClipTable.h"

namespace Morvane {

class VoiceSettingSO : public std::enable_shared_from_this<VoiceSettingSO> {
public:
    using Clip = engine::AudioClipPtr;

    struct Common {
        Clip drink, lick;
        ClipList sleep;
    };
    struct Voice {
        ClipList clips;
    };
    struct AnimalVoices {
        std::vector<Voice> funVoices, mildVoices, honestVoices, uniqueVoices;
    };

    class Impl {
    public:
        static constexpr int SHOUT_CNT = 3;
        struct Voice {
            Clip shout[SHOUT_CNT];  // 0 normal, 1 good, 2 bad
            Clip tiredOn[1];
            Clip sneese, howl, stamp, surprised, tiltHead, threat, down;
            static inline ClipList feelingGoodList;  // shared by all voices
        };
        using VoicePtr = std::shared_ptr<Voice>;
        struct AnimalVoices {
            std::vector<VoicePtr> funVoices, mildVoices, honestVoices, uniqueVoices;
        };

        static VoicePtr Voice2VoiceCat(const VoiceSettingSO::Voice& authored);
        static VoicePtr Voice2VoiceDog(const VoiceSettingSO::Voice& authored);

        Common catCommon;
        std::shared_ptr<AnimalVoices> catVoices;
        std::vector<VoicePtr> catVoiceList;
        Common dogCommon;
        std::shared_ptr<AnimalVoices> dogVoices;
        std::vector<VoicePtr> dogVoiceList;
    };

    // From a content row: "catCommon"/"dogCommon" {"drink", "lick", "sleep": [..]} and
    // "catVoices"/"dogVoices" {"funVoices": [{"clips": [..]}, ..], "mildVoices", ...}.
    static std::shared_ptr<VoiceSettingSO> FromJson(const nlohmann::json& row, const ClipResolver& resolve);

    void OnEnable();  // builds `_impl`
    static std::shared_ptr<Impl> impl() { return _impl; }
    static void Reset();  // tests: no implementation and an empty feelingGoodList

    Common catCommon, dogCommon;
    AnimalVoices catVoices, dogVoices;

private:
    static inline std::shared_ptr<Impl> _impl;
};

}  // namespace Morvane
