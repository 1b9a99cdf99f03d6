/*
 * Converts the restart records to JSON text and back, leaving each record's own format to the
 * catalog, so the "_assets" key must stay the same in both directions.
 */
#include "download/DownloadRestartData.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"

std::optional<DownloadRestartData> DownloadRestartData::CreateFromJson(const std::string& text) {
    try {
        auto json = nlohmann::json::parse(text);
        DownloadRestartData data;
        for (const auto& r : json.at("_assets"))
            data._assetList.push_back(Morvane::DownloadAssetBundleCatalog::RecordFromJson(r));
        return data;
    } catch (const std::exception& e) {
        // An exception at any record lands here, so the caller gets every record or none.
        engine::Log::Warning(std::string("download: the restart data cannot be read: ") + e.what());
        return std::nullopt;
    }
}

std::string DownloadRestartData::ToJson() const {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& r : _assetList) list.push_back(Morvane::DownloadAssetBundleCatalog::RecordToJson(r));
    return nlohmann::json{{"_assets", list}}.dump();
}
