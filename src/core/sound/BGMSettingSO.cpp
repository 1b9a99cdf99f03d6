/*
 * Builds the music asset from a JSON row by way of a name table, then makes it the one Audio::BGM
 * reads once OnEnable runs.
 */
#include "core/sound/BGMSettingSO.h"

#include "engine/Log.h"

namespace Morvane {

const ClipFields<BGMSettingSO::Bgm>& BGMSettingSO::BgmFields() {
    using T = Bgm;
    // "room" stands in the second brace because it is a list of tracks; the others are single
    // clips.
    static const ClipFields<T> f{{{"title", &T::title},
                                  {"walk", &T::walk},
                                  {"disc", &T::disc},
                                  {"kennel", &T::kennel},
                                  {"shop", &T::shop},
                                  {"game0", &T::game0},
                                  {"game1", &T::game1},
                                  {"game2", &T::game2},
                                  {"hotel", &T::hotel},
                                  {"credit", &T::credit},
                                  {"fosterParent", &T::fosterParent}},
                                 {{"room", &T::room}}};
    return f;
}

std::shared_ptr<BGMSettingSO> BGMSettingSO::FromJson(const nlohmann::json& row, const ClipResolver& resolve) {
    FN_FAIL_COND_V(!row.is_object(), nullptr, "BGMSettingSO: the row is not an object");
    auto so = std::make_shared<BGMSettingSO>();
    // A row without "_bgm" still gives a valid asset, with its clips left empty.
    BgmFields().Read(so->_bgm, row.contains("_bgm") ? row["_bgm"] : nlohmann::json::object(), resolve);
    return so;
}

void BGMSettingSO::OnEnable() {
    // Needs an owning shared pointer, as FromJson returns; the asset enabled last replaces the
    // earlier one.
    _so = shared_from_this();
    engine::Log::Info("BGMSettingSO enabled");
}

}  // namespace Morvane
