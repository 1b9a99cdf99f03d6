/*
 * Finds sprites by name inside an atlas and keeps a process-wide table of atlases that Register
 * fills, Find reads and Reset empties.
 */
#include "engine/ui/SpriteAtlas.h"

#include <map>

#include "engine/Log.h"

namespace engine {

namespace {

std::map<std::string, std::shared_ptr<SpriteAtlas>>& Atlases() {
    static std::map<std::string, std::shared_ptr<SpriteAtlas>> atlases;
    return atlases;
}

}  // namespace

SpriteAtlas::SpritePtr SpriteAtlas::GetSprite(const std::string& spriteName) const {
    static const std::string kClone = "(Clone)";
    std::string wanted = spriteName;
    // Only a longer name loses the suffix: "Coin(Clone)" becomes "Coin", while a bare "(Clone)" is
    // searched as it is.
    if (wanted.size() > kClone.size() && wanted.compare(wanted.size() - kClone.size(), kClone.size(), kClone) == 0)
        wanted.erase(wanted.size() - kClone.size());
    for (const auto& s : _sprites)
        if (s && s->name() == wanted) return s;
    Log::Warning("SpriteAtlas " + _name + ": no sprite '" + spriteName + "'");
    return nullptr;
}

void SpriteAtlas::Register(std::shared_ptr<SpriteAtlas> atlas) {
    // A later atlas of the same name replaces the earlier one; null is ignored.
    if (atlas) Atlases()[atlas->name()] = std::move(atlas);
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Find(const std::string& atlasName) {
    auto it = Atlases().find(atlasName);
    return it == Atlases().end() ? nullptr : it->second;
}

void SpriteAtlas::Reset() { Atlases().clear(); }

}  // namespace engine
