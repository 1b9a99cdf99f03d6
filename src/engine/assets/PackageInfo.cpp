/*
 * Turns a package manifest into a PackageInfo and back. There are two ways in: FromJson walks
 * parsed JSON and explains each refusal, while FromPlainText scans simple text directly, without
 * building a JSON tree, and gives up silently. Both fill the fields, check the names, and finish
 * with IndexAssets, which derives the scene list and the name order that Find searches. Whatever
 * one reader comes to accept or refuse has to be matched in the other, or the same manifest could
 * give two results.
 */
#include "engine/assets/PackageInfo.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "engine/Paths.h"

namespace engine {
namespace {

using nlohmann::json;

// A missing key counts as an empty list. Names are appended as they pass, so `out` may be partly
// filled on failure; FromJson then drops the whole PackageInfo.
bool ReadNameList(const json& j, const char* key, std::vector<std::string>& out, std::string& error) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_array()) {
        error = std::string(key) + " is not a list";
        return false;
    }
    for (const auto& v : *it) {
        if (!v.is_string() || !Paths::IsSafeRelative(v.get_ref<const std::string&>())) {
            error = std::string(key) + " holds an invalid name";
            return false;
        }
        out.push_back(v.get_ref<const std::string&>());
    }
    return true;
}

// Shared by both readers so that they agree. The asset name only has to be non-empty, while the
// entry has to be a relative path that Paths accepts and may not be the manifest itself.
bool ValidNameAndEntry(const PackageAssetEntry& asset) {
    return !asset.name.empty() && Paths::IsSafeRelative(asset.entry) && asset.entry != PackageInfo::kManifestEntry;
}

std::optional<PackageAssetEntry> ReadAsset(const json& a, std::string& error) {
    if (!a.is_object()) {
        error = "asset is not an object";
        return std::nullopt;
    }
    auto name = a.find("name"), kind = a.find("kind"), entry = a.find("entry");
    // The string checks must come before get_ref below, which throws on a value of another type.
    if (name == a.end() || kind == a.end() || entry == a.end() || !name->is_string() || !kind->is_string() ||
        !entry->is_string()) {
        error = "asset needs name, kind and entry";
        return std::nullopt;
    }
    const auto& kindName = kind->get_ref<const std::string&>();
    auto parsedKind = KindFromName(kindName);
    if (!parsedKind) {
        error = "unknown asset kind " + kindName;
        return std::nullopt;
    }
    PackageAssetEntry out{name->get<std::string>(), *parsedKind, entry->get<std::string>()};
    if (!ValidNameAndEntry(out)) {
        error = "asset " + out.name + " has an invalid name or entry";
        return std::nullopt;
    }
    return out;
}

// The position of the first asset, in manifest order, that repeats the name and kind of an
// earlier one; `byName` holds the positions ordered by name and then by position.
std::optional<size_t> FirstRepeat(const std::vector<PackageAssetEntry>& assets, const std::vector<uint32_t>& byName) {
    // Example: assets 0 "a", 1 "b", 2 "b", 3 "a", all of one kind, give byName 0, 3, 1, 2. The run
    // of "a" finds the repeat at 3, then the run of "b" finds the one at 2, and 2 is returned
    // because it comes first in the manifest.
    std::optional<size_t> first;
    for (size_t run = 0; run < byName.size();) {
        size_t end = run + 1;
        while (end < byName.size() && assets[byName[end]].name == assets[byName[run]].name) ++end;
        for (size_t i = run + 1; i < end; ++i) {
            for (size_t j = run; j < i; ++j) {
                // One name may be used by several kinds; only the pair of name and kind has to be
                // unique.
                if (assets[byName[j]].kind != assets[byName[i]].kind) continue;
                // Runs come in name order, not manifest order, so a later run can still hold a
                // smaller position.
                if (!first || byName[i] < *first) first = byName[i];
                break;
            }
        }
        run = end;
    }
    return first;
}

// Reads a manifest written plainly (see FromPlainText) into its fields, checking its form but
// not its names; false at anything else.
class PlainManifestReader {
public:
    // Keeps pointers into the text, which must outlive the reader.
    explicit PlainManifestReader(std::string_view text) : _p(text.data()), _end(text.data() + text.size()) {}

    bool Read(PackageInfo& info) {
        static constexpr std::string_view kKeys[] = {"format", "name", "variant", "dependencies", "assets", "scenes"};
        bool given[std::size(kKeys)] = {};
        std::vector<std::string> scenes;  // rebuilt from the assets, as FromJson does
        const bool read = Members([&](std::string_view key) {
            const size_t k = static_cast<size_t>(std::find(std::begin(kKeys), std::end(kKeys), key) - std::begin(kKeys));
            // An unknown key gives `k` equal to the number of keys, so that test has to stand
            // before `given[k]`, which would otherwise read past the array.
            if (k == std::size(kKeys) || given[k]) return false;
            given[k] = true;
            switch (k) {
                case 0: return One();
                case 1: return String(info.name);
                case 2: return String(info.variant);
                case 3: return Strings(info.dependencies);
                case 4: return Items([&] { return Asset(info.assets); });
                default: return Strings(scenes);
            }
        });
        Space();
        // Only white space may follow the closing brace. Format, name and assets are required, as
        // in FromJson; variant, dependencies and scenes may be missing.
        return read && _p == _end && given[0] && given[1] && given[4];
    }

private:
    void Space() {
        while (_p < _end && (*_p == ' ' || *_p == '\n' || *_p == '\r' || *_p == '\t')) ++_p;
    }

    bool Take(char c) {
        Space();
        if (_p == _end || *_p != c) return false;
        ++_p;
        return true;
    }

    // "{" key ":" value ("," key ":" value)* "}", or "{}"; `member` reads each value.
    template <class Member>
    bool Members(Member member) {
        if (!Take('{')) return false;
        if (Take('}')) return true;
        do {
            std::string_view key;
            // A comma must be followed by another key, so a trailing comma fails here when View
            // finds no opening quote.
            if (!View(key) || !Take(':') || !member(key)) return false;
        } while (Take(','));
        return Take('}');
    }

    template <class Item>
    bool Items(Item item) {
        if (!Take('[')) return false;
        if (Take(']')) return true;
        do {
            if (!item()) return false;
        } while (Take(','));
        return Take(']');
    }

    // A string of printable ASCII characters other than the backslash.
    bool View(std::string_view& out) {
        if (!Take('"')) return false;
        // Bytes of 0x80 and above stop the scan whether char is signed (they are negative, below
        // 0x20) or unsigned (above 0x7E). The scan then fails, since only a closing quote may end
        // it.
        const char* start = _p;
        while (_p < _end && *_p >= 0x20 && *_p <= 0x7E && *_p != '"' && *_p != '\\') ++_p;
        if (_p == _end || *_p != '"') return false;
        // Points into the manifest text without copying; String, Strings and Asset make their own
        // copies of what they keep.
        out = std::string_view(start, static_cast<size_t>(_p - start));
        ++_p;
        return true;
    }

    bool String(std::string& out) {
        std::string_view view;
        if (!View(view)) return false;
        out.assign(view);
        return true;
    }

    bool Strings(std::vector<std::string>& out) {
        return Items([&] {
            std::string_view view;
            if (!View(view)) return false;
            out.emplace_back(view);
            return true;
        });
    }

    // The number 1, the only format there is.
    bool One() {
        Space();
        if (_p == _end || *_p != '1') return false;
        ++_p;
        // The character after the 1 must not continue the number, so "10", "1.0" and "1e0" are
        // refused. Other stray characters, as in "1x", fail in Members, which expects a comma or a
        // closing brace next.
        return _p == _end || !(std::isdigit(static_cast<unsigned char>(*_p)) || *_p == '.' || *_p == 'e' || *_p == 'E');
    }

    bool Asset(std::vector<PackageAssetEntry>& out) {
        std::string_view fields[3];  // name, kind, entry
        bool given[3] = {};
        const bool read = Members([&](std::string_view key) {
            // The value 3 marks an unknown key and is tested before it could index `given`.
            const size_t k = key == "name" ? 0 : key == "kind" ? 1 : key == "entry" ? 2 : 3;
            if (k == 3 || given[k]) return false;
            given[k] = true;
            return View(fields[k]);
        });
        if (!read || !given[0] || !given[1] || !given[2]) return false;
        const auto kind = KindFromName(fields[1]);
        if (!kind) return false;
        out.push_back({std::string(fields[0]), *kind, std::string(fields[2])});
        return true;
    }

    const char* _p;
    const char* _end;
};

}  // namespace

json PackageInfo::ToJson() const {
    // Starts as an array so that a package without assets writes [] rather than null, which
    // FromJson would refuse.
    json assetList = json::array();
    for (const auto& a : assets) {
        assetList.push_back({{"name", a.name}, {"kind", KindName(a.kind)}, {"entry", a.entry}});
    }
    return {{"format", kFormat}, {"name", name},     {"variant", variant}, {"dependencies", dependencies},
            {"assets", assetList}, {"scenes", scenes}};
}

std::optional<PackageInfo> PackageInfo::FromJson(const json& j, std::string& error) {
    if (!j.is_object()) {
        error = "manifest is not an object";
        return std::nullopt;
    }
    auto format = j.find("format");
    // Requires an integer in the JSON, so 1.0 is refused just as in the plain reader.
    if (format == j.end() || !format->is_number_integer() || format->get<long long>() != kFormat) {
        error = "unsupported format";
        return std::nullopt;
    }
    PackageInfo info;
    auto name = j.find("name");
    if (name == j.end() || !name->is_string() || !Paths::IsSafeRelative(name->get_ref<const std::string&>())) {
        error = "invalid package name";
        return std::nullopt;
    }
    info.name = name->get_ref<const std::string&>();
    if (auto variant = j.find("variant"); variant != j.end()) {
        if (!variant->is_string()) {
            error = "variant is not a name";
            return std::nullopt;
        }
        info.variant = variant->get<std::string>();
    }
    if (!ReadNameList(j, "dependencies", info.dependencies, error)) return std::nullopt;
    auto assets = j.find("assets");
    if (assets == j.end() || !assets->is_array()) {
        error = "assets is not a list";
        return std::nullopt;
    }
    info.assets.reserve(assets->size());
    for (const auto& a : *assets) {
        auto entry = ReadAsset(a, error);
        if (!entry) return std::nullopt;
        info.assets.push_back(std::move(*entry));
    }
    // The manifest's own "scenes" key is not read: the list is rebuilt from the assets, so the two
    // cannot disagree.
    if (!info.IndexAssets(error)) return std::nullopt;
    return info;
}

std::optional<PackageInfo> PackageInfo::FromPlainText(std::string_view text) {
    PackageInfo info;
    // The scanner checks only the form, so the name rules that FromJson applies are applied here
    // and below. A half-filled `info` is dropped on any failure.
    if (!PlainManifestReader(text).Read(info) || !Paths::IsSafeRelative(info.name)) return std::nullopt;
    for (const auto& dependency : info.dependencies)
        if (!Paths::IsSafeRelative(dependency)) return std::nullopt;
    for (const auto& asset : info.assets)
        if (!ValidNameAndEntry(asset)) return std::nullopt;
    // The reason is dropped on purpose of the interface: an empty result carries no message, and
    // FromJson reports a repeated asset by name.
    std::string error;
    if (!info.IndexAssets(error)) return std::nullopt;
    return info;
}

// Must run once, after `assets` is complete: it appends to `scenes`, and a later change to
// `assets` would leave the index out of date. The index holds positions instead of pointers, so it
// stays right when the PackageInfo is copied or moved.
bool PackageInfo::IndexAssets(std::string& error) {
    for (const auto& asset : assets)
        if (asset.kind == AssetKind::Scene) scenes.push_back(asset.name);
    _byName.resize(assets.size());
    for (uint32_t i = 0; i < _byName.size(); ++i) _byName[i] = i;
    std::sort(_byName.begin(), _byName.end(), [&](uint32_t a, uint32_t b) {
        const int order = assets[a].name.compare(assets[b].name);
        // Names "b", "a", "a" give the order 1, 2, 0. Breaking ties by position is what lets Find
        // return the first match in manifest order, as std::sort alone does not keep equal
        // elements in order. Find's binary search relies on this same name comparison.
        return order != 0 ? order < 0 : a < b;
    });
    if (auto repeat = FirstRepeat(assets, _byName)) {
        error = "asset " + assets[*repeat].name + " is listed twice";
        return false;
    }
    return true;
}

}  // namespace engine
