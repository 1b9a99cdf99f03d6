#pragma once
// The music settings asset (package "bgm_setting", object "BGMSetting"): one clip per place or
// mode, several for the room. The asset enabled last is the current one (`_so`).
#include <memory>
#include <nlohmann/json.hpp>

#include "core/sound/ClipTable.h"

namespace Morvane {

class BGMSettingSO : public std::enable_shared_from_this<BGMSettingSO> {
public:
    using Clip = engine::AudioClipPtr;
    struct Bgm {
        Clip title;
        ClipList room;
        Clip walk, disc, kennel, shop, game0, game1, game2, hotel, credit, fosterParent;
    };
    static_assert(sizeof(Bgm) == 11 * sizeof(Clip) + sizeof(ClipList));

    // From a content row {"_bgm": {"title": name, "room": [names], ...}}.
    static std::shared_ptr<BGMSettingSO> FromJson(const nlohmann::json& row, const ClipResolver& resolve);
    static const ClipFields<Bgm>& BgmFields();

    void OnEnable();
    static std::shared_ptr<BGMSettingSO> Current() { return _so; }
    static void Reset() { _so.reset(); }

    Bgm _bgm;

private:
    static inline std::shared_ptr<BGMSettingSO> _so;
};

}  // namespace Morvane
