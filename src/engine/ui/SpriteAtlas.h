#pragma once
// A named set of sprites looked up by sprite name (icon sheets). Atlases are registered by name
// so screens can find them; the rule: a name missing from the atlas gives null and a warning,
// never another sprite.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/DataAssets.h"

namespace engine {

class SpriteAtlas {
public:
    using SpritePtr = std::shared_ptr<const Sprite>;

    SpriteAtlas(std::string name, std::vector<SpritePtr> sprites) : _name(std::move(name)), _sprites(std::move(sprites)) {}
    const std::string& name() const { return _name; }
    int spriteCount() const { return static_cast<int>(_sprites.size()); }
    const std::vector<SpritePtr>& GetSprites() const { return _sprites; }
    // The sprite of that name; a name with the instance suffix "(Clone)" finds its original.
    SpritePtr GetSprite(const std::string& spriteName) const;

    static void Register(std::shared_ptr<SpriteAtlas> atlas);
    static std::shared_ptr<SpriteAtlas> Find(const std::string& atlasName);
    static void Reset();

private:
    std::string _name;
    std::vector<SpritePtr> _sprites;
};

}  // namespace engine
