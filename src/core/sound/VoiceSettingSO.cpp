/*
 * Reads the authored voice lists and converts them into voices with named clips. Clips are matched
 * by position, so the order in the content row decides which sound plays for which action. Reading
 * fills the asset alone; enabling it builds a new implementation from the cat data and then makes
 * it the current one.
 */
#include "core/sound/VoiceSettingSO.h"

#include "engine/Log.h"

namespace Morvane {
namespace {

using Clip = engine::AudioClipPtr;

// Authored clip i, or empty (with a warning) when the voice has fewer clips.
Clip At(const VoiceSettingSO::Voice& v, size_t i, const char* kind) {
    if (i < v.clips.size()) return v.clips[i];
    // A short voice is still usable: each position it lacks logs one warning and stays empty.
    engine::Log::Warning(std::string("VoiceSettingSO: a ") + kind + " voice has only " + std::to_string(v.clips.size()) +
                         " clips");
    return nullptr;
}

VoiceSettingSO::Common ReadCommon(const nlohmann::json& row, const ClipResolver& resolve) {
    VoiceSettingSO::Common c;
    c.drink = ReadClip(row, "drink", resolve);
    c.lick = ReadClip(row, "lick", resolve);
    c.sleep = ReadClipList(row, "sleep", resolve);
    return c;
}

std::vector<VoiceSettingSO::Voice> ReadPool(const nlohmann::json& voices, const char* key,
                                            const ClipResolver& resolve) {
    std::vector<VoiceSettingSO::Voice> out;
    if (!voices.is_object() || !voices.contains(key) || !voices[key].is_array()) return out;
    // Each entry yields a voice even when its clips are missing, so the later voices keep their
    // index.
    for (const auto& v : voices[key]) out.push_back({ReadClipList(v, "clips", resolve)});
    return out;
}

VoiceSettingSO::AnimalVoices ReadVoices(const nlohmann::json& row, const ClipResolver& resolve) {
    // The order here must follow the fields of AnimalVoices, which are filled by position.
    return {ReadPool(row, "funVoices", resolve), ReadPool(row, "mildVoices", resolve),
            ReadPool(row, "honestVoices", resolve), ReadPool(row, "uniqueVoices", resolve)};
}

nlohmann::json Part(const nlohmann::json& row, const char* key) {
    // A missing part becomes an empty object, which the readers turn into empty clips and pools.
    // `row` must already be known to be an object.
    return row.contains(key) ? row[key] : nlohmann::json::object();
}

}  // namespace

VoiceSettingSO::Impl::VoicePtr VoiceSettingSO::Impl::Voice2VoiceCat(const VoiceSettingSO::Voice& v) {
    auto out = std::make_shared<Impl::Voice>();
    out->down = At(v, 0, "cat");
    // Shouts take clips 1 to 3, so the single clips go on from 4.
    for (int i = 0; i < SHOUT_CNT; ++i) out->shout[i] = At(v, 1 + i, "cat");
    out->sneese = At(v, 4, "cat");
    out->stamp = At(v, 5, "cat");
    out->threat = At(v, 6, "cat");
    out->tiltHead = At(v, 7, "cat");
    // Checked by hand rather than through At, because a cat voice with 8 clips is valid and should
    // not warn.
    out->tiredOn[0] = v.clips.size() > 8 ? v.clips[8] : nullptr;
    // The list gets one entry per converted voice, empty ones included, and it is static, so
    // enabling again appends again.
    Impl::Voice::feelingGoodList.push_back(out->tiredOn[0]);
    return out;
}

VoiceSettingSO::Impl::VoicePtr VoiceSettingSO::Impl::Voice2VoiceDog(const VoiceSettingSO::Voice& v) {
    auto out = std::make_shared<Impl::Voice>();
    // Dogs have a howl at 1 and a surprised clip at 7, which shifts the rest: shouts are 2 to 4
    // and the tired clip is 10, eleven clips in all.
    out->down = At(v, 0, "dog");
    out->howl = At(v, 1, "dog");
    for (int i = 0; i < SHOUT_CNT; ++i) out->shout[i] = At(v, 2 + i, "dog");
    out->sneese = At(v, 5, "dog");
    out->stamp = At(v, 6, "dog");
    out->surprised = At(v, 7, "dog");
    out->threat = At(v, 8, "dog");
    out->tiltHead = At(v, 9, "dog");
    out->tiredOn[0] = At(v, 10, "dog");
    Impl::Voice::feelingGoodList.push_back(out->tiredOn[0]);
    return out;
}

std::shared_ptr<VoiceSettingSO> VoiceSettingSO::FromJson(const nlohmann::json& row, const ClipResolver& resolve) {
    // The parts below are looked up by key, so anything but an object is turned away here.
    FN_FAIL_COND_V(!row.is_object(), nullptr, "VoiceSettingSO: the row is not an object");
    auto so = std::make_shared<VoiceSettingSO>();
    so->catCommon = ReadCommon(Part(row, "catCommon"), resolve);
    so->dogCommon = ReadCommon(Part(row, "dogCommon"), resolve);
    so->catVoices = ReadVoices(Part(row, "catVoices"), resolve);
    so->dogVoices = ReadVoices(Part(row, "dogVoices"), resolve);
    return so;
}

void VoiceSettingSO::OnEnable() {
    auto impl = std::make_shared<Impl>();
    impl->catCommon = catCommon;
    impl->catVoices = std::make_shared<Impl::AnimalVoices>();
    // `pools` and `targets` run in parallel: entry p of one is converted into entry p of the
    // other, so both must list the pools in the same order.
    const std::vector<Voice>* pools[] = {&catVoices.funVoices, &catVoices.mildVoices, &catVoices.honestVoices,
                                         &catVoices.uniqueVoices};
    std::vector<Impl::VoicePtr>* targets[] = {&impl->catVoices->funVoices, &impl->catVoices->mildVoices,
                                              &impl->catVoices->honestVoices, &impl->catVoices->uniqueVoices};
    for (int p = 0; p < 4; ++p)
        for (const Voice& v : *pools[p]) {
            auto converted = Impl::Voice2VoiceCat(v);
            targets[p]->push_back(converted);
            // The flat list shares the pool's voice objects. Its order is fun, mild, honest,
            // unique: with 3 fun voices, the first mild one has index 3. Reordering the pools
            // would change what a stored index means.
            impl->catVoiceList.push_back(converted);
        }
    // Replaced only when complete; whoever holds the earlier implementation keeps it alive.
    _impl = impl;
    engine::Log::Info("VoiceSettingSO enabled: " + std::to_string(impl->catVoiceList.size()) + " cat voices");
}

void VoiceSettingSO::Reset() {
    _impl.reset();
    // The list is static and would otherwise outlive the implementation.
    Impl::Voice::feelingGoodList.clear();
}

}  // namespace Morvane
