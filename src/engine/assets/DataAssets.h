#pragma once
// The plain asset kinds: text and bytes, JSON-shaped data (tables, object trees, scenes,
// animator controllers), texture and sprite metadata, fonts and shader variant collections.
// Each is an immutable value once decoded, except the shader variant collection's warm-up flag.
#include <map>
#include <optional>
#include <tuple>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/assets/Asset.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"

namespace engine {

// Text (".txt") and binary (".bytes") assets: the entry's bytes unchanged.
class TextAsset : public Asset {
public:
    static bool Accepts(AssetKind kind) { return kind == AssetKind::Text || kind == AssetKind::Bytes; }
    TextAsset(std::string name, AssetKind kind, std::string bytes)
        : Asset(std::move(name), kind), _bytes(std::move(bytes)) {}

    const std::string& text() const { return _bytes; }
    std::vector<unsigned char> bytes() const { return {_bytes.begin(), _bytes.end()}; }

private:
    std::string _bytes;
};

// An asset whose content is a JSON value kept as parsed.
class JsonAsset : public Asset {
public:
    JsonAsset(std::string name, AssetKind kind, nlohmann::json data)
        : Asset(std::move(name), kind), _data(std::move(data)) {}
    const nlohmann::json& data() const { return _data; }

private:
    nlohmann::json _data;
};

// A data table: an array of row objects, or one object for a single record.
class TableAsset : public JsonAsset {
public:
    static bool Accepts(AssetKind kind) { return kind == AssetKind::Table; }
    TableAsset(std::string name, nlohmann::json data) : JsonAsset(std::move(name), AssetKind::Table, std::move(data)) {}
    bool IsSingleRecord() const { return data().is_object(); }
    // The rows in order; a single-record table gives one row.
    std::vector<nlohmann::json> Rows() const;
};

// The data of object trees (templates and scenes) with the assets they refer to. Those are
// loaded together with the tree, while its package (and the packages it depends on) are open,
// so building the tree later needs no package.
class ObjectTreeAsset : public JsonAsset {
public:
    using JsonAsset::JsonAsset;
    // The package the tree was loaded from ("" when built by hand).
    const std::string& package() const { return _package; }
    void package(std::string value) { _package = std::move(value); }
    // A referenced asset, by the kind the reference names (none: the first asset of that name);
    // null when it could not be loaded with the tree.
    AssetPtr Referenced(const std::string& package, const std::string& asset, std::optional<AssetKind> kind = {}) const;
    void SetReferenced(const std::string& package, const std::string& asset, std::optional<AssetKind> kind, AssetPtr value);

private:
    using Key = std::tuple<std::string, std::string, std::optional<AssetKind>>;
    std::string _package;
    std::map<Key, AssetPtr> _referenced;
};

// An object tree (a template): one root object with components and children.
class TemplateAsset : public ObjectTreeAsset {
public:
    static bool Accepts(AssetKind kind) { return kind == AssetKind::Template; }
    TemplateAsset(std::string name, nlohmann::json data)
        : ObjectTreeAsset(std::move(name), AssetKind::Template, std::move(data)) {}
};

// A scene: a list of root object trees.
class SceneAsset : public ObjectTreeAsset {
public:
    static bool Accepts(AssetKind kind) { return kind == AssetKind::Scene; }
    SceneAsset(std::string name, nlohmann::json data)
        : ObjectTreeAsset(std::move(name), AssetKind::Scene, std::move(data)) {}
    const nlohmann::json& Objects() const;
};

// An animator controller read from a package; the animator runs the parsed controller.
class AnimatorControllerAsset : public Asset {
public:
    static bool Accepts(AssetKind kind) { return kind == AssetKind::AnimatorController; }
    AnimatorControllerAsset(std::string name, std::shared_ptr<const AnimatorController> controller)
        : Asset(std::move(name), AssetKind::AnimatorController), _controller(std::move(controller)) {}
    const std::shared_ptr<const AnimatorController>& controller() const { return _controller; }

private:
    std::shared_ptr<const AnimatorController> _controller;
};

// An audio clip read from a package (a WAV file, or JSON metadata giving a silent clip).
class AudioClipAsset : public Asset {
public:
    static bool Accepts(AssetKind kind) { return kind == AssetKind::AudioClip; }
    AudioClipAsset(std::string name, AudioClipPtr clip) : Asset(std::move(name), AssetKind::AudioClip), _clip(std::move(clip)) {}
    const AudioClipPtr& clip() const { return _clip; }

private:
    AudioClipPtr _clip;
};

// Sprite metadata: size and the texture it is cut from (may be empty).
class Sprite : public Asset {
public:
    static bool Accepts(AssetKind kind) { return kind == AssetKind::Sprite; }
    Sprite(std::string name, int width, int height, std::string texture)
        : Asset(std::move(name), AssetKind::Sprite), _width(width), _height(height), _texture(std::move(texture)) {}
    int width() const { return _width; }
    int height() const { return _height; }
    const std::string& textureName() const { return _texture; }

private:
    int _width, _height;
    std::string _texture;
};

class Font : public Asset {
public:
    static bool Accepts(AssetKind kind) { return kind == AssetKind::Font; }
    Font(std::string name, std::string family, int size)
        : Asset(std::move(name), AssetKind::Font), _family(std::move(family)), _size(size) {}
    const std::string& family() const { return _family; }
    int size() const { return _size; }
    // The engine's built-in font of that file name (family = the name without its extension).
    static std::shared_ptr<const Font> Builtin(const std::string& fileName);

private:
    std::string _family;
    int _size;
};

// A list of shader variants that can be warmed up once loaded.
class ShaderVariantCollection : public Asset {
public:
    static bool Accepts(AssetKind kind) { return kind == AssetKind::ShaderVariants; }
    ShaderVariantCollection(std::string name, std::vector<std::string> shaders)
        : Asset(std::move(name), AssetKind::ShaderVariants), _shaders(std::move(shaders)) {}
    const std::vector<std::string>& shaders() const { return _shaders; }
    int variantCount() const { return static_cast<int>(_shaders.size()); }
    void WarmUp() { _warmedUp = true; }
    bool isWarmedUp() const { return _warmedUp; }

private:
    std::vector<std::string> _shaders;
    bool _warmedUp = false;
};

}  // namespace engine
