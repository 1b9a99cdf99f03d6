#pragma once
// ParamSO<T>: the base of every parameter-table asset, an ordered list of rows of one type.
// Tables are filled once when their asset is read and only read afterwards. AddParam takes an
// untyped value and refuses anything that is not a T (the list then stays as it was).
// ReadJson reads a table asset's data: a JSON array of row objects in stored order.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "content/param/Fields.h"
#include "engine/Log.h"
#include "engine/assets/DataAssets.h"

namespace Morvane {

template <class T>
class ParamSO {
public:
    using Row = T;
    virtual ~ParamSO() = default;

    virtual void AddParam(const std::any& p) {
        const T* row = std::any_cast<T>(&p);
        FN_FAIL_COND(row == nullptr, "InvalidCastException: the row is not of the table's row type");
        _param.push_back(*row);
    }
    void Clear() { _param.clear(); }

    const std::vector<T>& Params() const { return _param; }
    std::vector<T>& Params() { return _param; }

    void ReadJson(const Json& data) {
        if (!data.is_array()) throw Json::type_error::create(302, "a table asset is an array of rows", &data);
        // Stored rows are taken as they are (duplicates included); AddParam is for building tables.
        std::vector<T> rows;
        rows.reserve(data.size());
        for (const auto& row : data) rows.push_back(JsonCodec<T>::Read(row));
        _param = std::move(rows);
    }
    OrderedJson WriteJson() const { return JsonCodec<std::vector<T>>::Write(_param); }

    std::vector<T> _param;
};

// A single-record data asset (tuning records such as the care tuning); Self lists its fields.
template <class Self>
class DataAsset {
public:
    virtual ~DataAsset() = default;
    void ReadJson(const Json& data) { ReadFields(data, static_cast<Self&>(*this)); }
    OrderedJson WriteJson() const { return WriteFields(static_cast<const Self&>(*this)); }
};

// Reads a table asset from its data; logs and returns null when the data does not fit the layout.
template <class Asset>
std::shared_ptr<Asset> ReadTableAsset(const Json& data, const std::string& assetName) {
    auto asset = std::make_shared<Asset>();
    try {
        asset->ReadJson(data);
    } catch (const Json::exception& e) {
        engine::Log::Error("table " + assetName + " could not be read: " + e.what());
        return nullptr;
    }
    return asset;
}

// The data of a handed-over table asset, or null when there is none; never a copy.
inline const Json& TableDataOrNull(const std::shared_ptr<engine::TableAsset>& table) {
    static const Json none;
    return table ? table->data() : none;
}

// The same from JSON text.
template <class Asset>
std::shared_ptr<Asset> ParseTableAsset(const std::string& text, const std::string& assetName) {
    Json data = Json::parse(text, nullptr, false);
    FN_FAIL_COND_V(data.is_discarded(), nullptr, "table " + assetName + " is not valid JSON");
    return ReadTableAsset<Asset>(data, assetName);
}

}  // namespace Morvane
