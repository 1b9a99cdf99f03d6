#pragma once
// Master::Base: one master table of rows keyed by int id, with per-language texts. Each kind
// (Master::Food, Master::Dress, ...) derives from it and so has its own static table. The map
// keeps the row order of the asset (GetIds and Map enumerate in that order) and the language
// switch replaces entries in place. Rows are read-only after the load.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "content/AssetBundleLoader.h"
#include "content/master/MasterParam.h"
#include "content/param/ParamSO.h"
#include "engine/Log.h"
#include "engine/assets/DataAssets.h"

namespace Master {

// The holder of one master row; readers get rows only through it.
template <class T>
class InclusionData {
public:
    explicit InclusionData(const T& row) : _(row) {}
    const T _;
};

// Entries in the order they were first added; replacing an entry keeps its place.
template <class V>
class InsertionOrderedMap {
public:
    bool Add(int key, V value) {
        if (_index.count(key)) return false;
        _index.emplace(key, _entries.size());
        _entries.emplace_back(key, std::move(value));
        return true;
    }
    void Replace(int key, V value) {
        auto it = _index.find(key);
        if (it == _index.end()) Add(key, std::move(value));
        else _entries[it->second].second = std::move(value);
    }
    const V* Find(int key) const {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_entries[it->second].second;
    }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<std::pair<int, V>> _entries;
    std::unordered_map<int, size_t> _index;
};

// "disc_game_dogs" -> "DiscGameDogs": each underscore piece with its first letter in upper case.
std::string AssetStem(const std::string& name);

inline constexpr const char* MASTER_PACKAGE = "master";

template <class Kind, class T, class U>
class Base {
public:
    using Row = T;
    using TextRow = U;
    using Holder = std::shared_ptr<const InclusionData<T>>;
    using MapType = InsertionOrderedMap<Holder>;

    static std::string RowAssetName(const std::string& name) { return AssetStem(name) + "Param"; }
    static std::string TextAssetName(const std::string& name) { return AssetStem(name) + "TextParam"; }

    // Loads the kind's row and text tables from "master" through one join, builds the table in
    // `lang`, then runs on_loaded (before returning when blocking, on a later frame when async).
    // A missing or malformed table is logged and leaves the kind without rows; on_loaded still runs.
    static void Init(Morvane::Language lang, const std::string& name, std::function<void()> on_loaded, bool async) {
        auto rows = std::make_shared<std::shared_ptr<engine::TableAsset>>();
        auto texts = std::make_shared<std::shared_ptr<engine::TableAsset>>();
        Morvane::AssetBundleLoader::MultiLoader join(async);
        join.Load<engine::TableAsset>(MASTER_PACKAGE, RowAssetName(name),
                                      [rows](std::shared_ptr<engine::TableAsset> t) { *rows = std::move(t); });
        join.Load<engine::TableAsset>(MASTER_PACKAGE, TextAssetName(name),
                                      [texts](std::shared_ptr<engine::TableAsset> t) { *texts = std::move(t); });
        join.OnLoaded([lang, name, rows, texts, on_loaded] {
            bool built = *rows && *texts && BuildFromJson(lang, (*rows)->data(), (*texts)->data());
            if (!built) {
                engine::Log::Error("master table " + name + " could not be loaded from " + MASTER_PACKAGE);
                Build(lang, {}, nullptr);
            }
            if (on_loaded) on_loaded();
        });
        join.Start();
    }

    // The build step of the load: both tables handed over, the map is made and switched to `lang`.
    static void Build(Morvane::Language lang, const std::vector<T>& rows, std::shared_ptr<Morvane::ParamSO<U>> texts,
                      const std::function<void()>& on_loaded = {}) {
        _map.emplace();
        for (const T& row : rows) {
            if (!_map->Add(row.GetId(), std::make_shared<const InclusionData<T>>(row)))
                engine::Log::Warning("master row id " + std::to_string(row.GetId()) + " repeated; the first row is kept");
        }
        _textParamList = texts ? std::move(texts) : std::make_shared<Morvane::ParamSO<U>>();
        SwitchLanguage(lang);
        if (on_loaded) on_loaded();
    }

    // Builds from the data of the two table assets; false (and nothing changed) when either does
    // not fit its layout.
    static bool BuildFromJson(Morvane::Language lang, const Morvane::Json& rowData, const Morvane::Json& textData,
                              const std::function<void()>& on_loaded = {}) {
        auto rows = Morvane::ReadTableAsset<Morvane::ParamSO<T>>(rowData, "master rows");
        auto texts = Morvane::ReadTableAsset<Morvane::ParamSO<U>>(textData, "master texts");
        if (!rows || !texts) return false;
        Build(lang, rows->Params(), std::move(texts), on_loaded);
        return true;
    }

    static Holder GetParam(int id) {
        if (!_map) return nullptr;
        const Holder* h = _map->Find(id);
        return h ? *h : nullptr;
    }

    static std::vector<int> GetIds() {
        std::vector<int> ids;
        if (!_map) return ids;
        ids.reserve(_map->size());
        for (const auto& entry : *_map) ids.push_back(entry.first);
        return ids;
    }

    static const MapType& Map() {
        static const MapType empty;
        return _map ? *_map : empty;
    }

    static std::vector<U>& TextList() {
        static std::vector<U> empty;
        return _textParamList ? _textParamList->Params() : empty;
    }

    static const U* GetTextParam(const std::string& id) {
        for (const U& text : TextList())
            if (text.GetTextId() == id) return &text;
        return nullptr;
    }

    static void SwitchLanguage(Morvane::Language lang) {
        if (!_map || _map->empty()) return;
        std::vector<int> ids = GetIds();
        const std::string suffix(Morvane::LanguageName(lang));
        for (int id : ids) {
            T row = (*_map->Find(id))->_;
            const U* text = GetTextParam(row.GetTextId());
            for (const auto& [fieldName, member] : T::SwitchFields()) {
                const std::string* column = text ? FindTextColumn(*text, fieldName + "_" + suffix) : nullptr;
                row.*member = column ? *column : std::string();
            }
            _map->Replace(id, std::make_shared<const InclusionData<T>>(row));
        }
    }

    static void Reset() {
        _map.reset();
        _textParamList.reset();
    }

private:
    static inline std::optional<MapType> _map;
    static inline std::shared_ptr<Morvane::ParamSO<U>> _textParamList;
};

}  // namespace Master
