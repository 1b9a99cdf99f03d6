#pragma once
// The base of every loadable asset and the table of asset kinds. An asset is a named value read
// from a content package; once loaded it owns all its data, so it outlives the package it came
// from. Kinds are stored by their kind name in package manifests ("template", "table", ...) and
// chosen from the source file's extension by the packer.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class AssetKind {
    Text,
    Bytes,
    Table,
    Template,
    Scene,
    Material,
    Texture,
    Sprite,
    AudioClip,
    AnimatorController,
    Font,
    ShaderVariants,
    Manifest,
    ComputeShader,
    Count
};

struct AssetKindInfo {
    AssetKind kind;
    std::string_view name;       // as written in package manifests
    std::string_view extension;  // source file suffix the packer maps to this kind
};

// One row per kind, in enum order. ".wav" and ".clip.json" both give audio clips, so the audio
// clip row carries the WAV suffix and KindFromFileName knows the JSON form.
inline constexpr std::array<AssetKindInfo, 14> kAssetKinds{{
    {AssetKind::Text, "text", ".txt"},
    {AssetKind::Bytes, "bytes", ".bytes"},
    {AssetKind::Table, "table", ".table.json"},
    {AssetKind::Template, "template", ".template.json"},
    {AssetKind::Scene, "scene", ".scene.json"},
    {AssetKind::Material, "material", ".material.json"},
    {AssetKind::Texture, "texture", ".texture.json"},
    {AssetKind::Sprite, "sprite", ".sprite.json"},
    {AssetKind::AudioClip, "audioclip", ".wav"},
    {AssetKind::AnimatorController, "controller", ".controller.json"},
    {AssetKind::Font, "font", ".font.json"},
    {AssetKind::ShaderVariants, "shadervariants", ".shadervariants.json"},
    {AssetKind::Manifest, "manifest", ".manifest.json"},
    {AssetKind::ComputeShader, "computeshader", ".compute.json"},
}};
static_assert(kAssetKinds.size() == static_cast<size_t>(AssetKind::Count));

std::string_view KindName(AssetKind kind);
std::optional<AssetKind> KindFromName(std::string_view name);

struct KindAndName {
    AssetKind kind;
    std::string assetName;  // file name without its kind suffix
};
// Kind and asset name of a content source file ("ef_levelUp.template.json"); empty when the
// suffix is not one of the kinds.
std::optional<KindAndName> KindFromFileName(const std::string& fileName);

class Asset {
public:
    // Every asset class says which kinds it is loaded from; the base takes any.
    static bool Accepts(AssetKind) { return true; }

    Asset(std::string name, AssetKind kind) : _name(std::move(name)), _kind(kind) {}
    virtual ~Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;

    const std::string& name() const { return _name; }
    void name(std::string value) { _name = std::move(value); }  // run-time copies rename
    AssetKind kind() const { return _kind; }

private:
    std::string _name;
    AssetKind _kind;
};

using AssetPtr = std::shared_ptr<Asset>;

}  // namespace engine
