/*
 * Turns raw entry bytes into a typed asset in two stages. DecodeAsset first handles what is not
 * JSON, namely text, binary data and WAV audio, and parses the rest. DecodeJsonKind then checks
 * the shape that the kind needs and builds the asset, with helpers for the larger kinds. A null
 * from any JSON kind travels back to DecodeAsset, which logs it with the asset's name and kind.
 */
#include "engine/assets/AssetDecoder.h"

#include <algorithm>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "engine/JsonParse.h"
#include "engine/Log.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/audio/WavFile.h"
#include "engine/assets/DataAssets.h"
#include "engine/assets/Material.h"
#include "engine/render/ComputeShader.h"

namespace engine {
namespace {

using nlohmann::json;

// The fallback covers a wrong type as well as a missing key: a "width" of 12.5 or "12" reads as
// the fallback, not as 12.
int IntField(const json& j, const char* key, int fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

// Narrowed without overflow: a value beyond float range would be undefined as a float.
float FloatOf(const json& j) {
    double v = j.get<double>();
    constexpr double kMax = 3.0e38;
    return static_cast<float>(v > kMax ? kMax : v < -kMax ? -kMax : v);
}

std::string StringField(const json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Floats and textures of the wrong type are skipped, but a colour that is not exactly four numbers
// rejects the whole material.
AssetPtr DecodeMaterial(const std::string& name, const json& j) {
    auto material = std::make_shared<Material>(name, StringField(j, "shader"));
    if (auto floats = j.find("floats"); floats != j.end() && floats->is_object()) {
        for (const auto& [key, value] : floats->items()) {
            if (value.is_number()) material->SetFloat(key, FloatOf(value));
        }
    }
    if (auto colors = j.find("colors"); colors != j.end() && colors->is_object()) {
        for (const auto& [key, value] : colors->items()) {
            if (!value.is_array() || value.size() != 4) return nullptr;
            glm::vec4 c;
            for (int i = 0; i < 4; ++i) {
                if (!value[i].is_number()) return nullptr;
                c[i] = FloatOf(value[i]);
            }
            material->SetColor(key, c);
        }
    }
    if (auto textures = j.find("textures"); textures != j.end() && textures->is_object()) {
        for (const auto& [key, value] : textures->items()) {
            if (value.is_string()) material->SetTexture(key, value.get<std::string>());
        }
    }
    return material;
}

// A clip given by its metadata: silence of the stated length, holding no sample buffer.
AssetPtr SilentClip(const std::string& name, const json& j) {
    // The limit counts the samples of all channels together: 600 seconds at 48000 Hz fits in mono,
    // while stereo at that rate reaches the limit after 300 seconds.
    constexpr double kMaxSamples = 600.0 * 48000.0;
    auto it = j.find("length");
    double length = it != j.end() && it->is_number() ? it->get<double>() : 0.0;
    int frequency = IntField(j, "frequency", 44100), channels = IntField(j, "channels", 1);
    // Written as a negated comparison so that a NaN length would be refused too. The product check
    // also keeps the frame count below within int range.
    if (!(length > 0) || frequency <= 0 || channels <= 0 || channels > 8 || length * frequency * channels > kMaxSamples) {
        return nullptr;
    }
    // Rounds to the nearest frame and gives at least one: 0.5 seconds at 44100 Hz is 22050 frames,
    // and 0.00001 seconds would round to 0 but gives 1.
    auto clip = AudioClip::Create(name, std::max(1, static_cast<int>(length * frequency + 0.5)), channels, frequency);
    return clip ? std::make_shared<AudioClipAsset>(name, std::move(clip)) : nullptr;
}

AssetPtr DecodeWav(const std::string& name, const std::string& bytes) {
    WavData wav;
    // Once the RIFF mark is seen there is no way back to the JSON form, so an unreadable WAV file
    // ends here with null.
    FN_FAIL_COND_V(!WavFile::ReadBytes(std::vector<uint8_t>(bytes.begin(), bytes.end()), wav), nullptr,
                   "Audio clip " + name + " is not a readable WAV file");
    auto clip = AudioClip::FromSamples(name, std::move(wav.samples), wav.channels, wav.sampleRate);
    return clip ? std::make_shared<AudioClipAsset>(name, std::move(clip)) : nullptr;
}

// The data kinds keep the parsed value itself (moved in, never copied).
AssetPtr DecodeJsonKind(const std::string& name, AssetKind kind, json&& j) {
    // Each case tests the shape before it moves or reads the value, because a moved-from value
    // could no longer be checked. Null means that the data does not fit the kind.
    switch (kind) {
        case AssetKind::Table:
            return j.is_array() || j.is_object() ? std::make_shared<TableAsset>(name, std::move(j)) : nullptr;
        case AssetKind::Template:
            return j.is_object() ? std::make_shared<TemplateAsset>(name, std::move(j)) : nullptr;
        case AssetKind::Scene:
            return j.is_object() ? std::make_shared<SceneAsset>(name, std::move(j)) : nullptr;
        case AssetKind::AnimatorController: {
            auto controller = AnimatorController::FromJson(j, name);
            return controller ? std::make_shared<AnimatorControllerAsset>(name, std::move(controller)) : nullptr;
        }
        case AssetKind::Material:
            return j.is_object() ? DecodeMaterial(name, j) : nullptr;
        case AssetKind::Texture:
            return j.is_object() ? std::make_shared<Texture>(name, IntField(j, "width", 0), IntField(j, "height", 0)) : nullptr;
        case AssetKind::Sprite:
            return j.is_object() ? std::make_shared<Sprite>(name, IntField(j, "width", 0), IntField(j, "height", 0),
                                                            StringField(j, "texture"))
                                 : nullptr;
        case AssetKind::Font:
            return j.is_object() ? std::make_shared<Font>(name, StringField(j, "family"), IntField(j, "size", 0)) : nullptr;
        case AssetKind::ShaderVariants: {
            if (!j.is_object()) return nullptr;
            std::vector<std::string> shaders;
            if (auto list = j.find("variants"); list != j.end() && list->is_array()) {
                // An element without a shader name still adds an empty string, so variantCount()
                // equals the length of the stored list.
                for (const auto& v : *list) shaders.push_back(v.is_object() ? StringField(v, "shader") : std::string());
            }
            return std::make_shared<ShaderVariantCollection>(name, std::move(shaders));
        }
        case AssetKind::AudioClip:
            return j.is_object() ? SilentClip(name, j) : nullptr;
        case AssetKind::Manifest:
            return AssetBundleManifest::FromJson(name, j);
        case AssetKind::ComputeShader: {
            auto list = j.is_object() ? j.find("kernels") : j.end();
            if (!j.is_object() || list == j.end() || !list->is_array()) return nullptr;
            std::vector<std::string> kernels;
            for (const auto& k : *list) {
                // One kernel that is not a string rejects the whole shader, so no kernel is
                // dropped silently and the positions of the others hold.
                if (!k.is_string()) return nullptr;
                kernels.push_back(k.get<std::string>());
            }
            return std::make_shared<ComputeShader>(name, std::move(kernels));
        }
        default:
            return nullptr;
    }
}

// Tests the leading mark alone; WavFile does the real parsing. Audio without the mark is read as
// JSON metadata.
bool LooksLikeWav(const std::string& bytes) { return bytes.size() >= 4 && bytes.compare(0, 4, "RIFF") == 0; }

}  // namespace

AssetPtr DecodeAsset(const std::string& name, AssetKind kind, const std::string& bytes) {
    // Returns before any parsing, so text and binary assets accept every content, including an
    // empty entry.
    if (kind == AssetKind::Text || kind == AssetKind::Bytes) return std::make_shared<TextAsset>(name, kind, bytes);
    if (kind == AssetKind::AudioClip && LooksLikeWav(bytes)) return DecodeWav(name, bytes);
    json j;
    try {
        j = ParseJson(bytes);
    } catch (const json::exception& e) {
        Log::Error("Asset " + name + " (" + std::string(KindName(kind)) + ") is not valid JSON: " + e.what());
        return nullptr;
    }
    AssetPtr asset = DecodeJsonKind(name, kind, std::move(j));
    // Names the asset for every JSON kind that was refused. A malformed manifest therefore gives
    // two messages, the precise one from FromJson and this one.
    if (!asset) Log::Error("Asset " + name + " does not hold " + std::string(KindName(kind)) + " data");
    return asset;
}

}  // namespace engine
