/*
 * Turns already packed packages into the full set of files a download server offers, held in
 * memory as a map from relative path to bytes; nothing here writes to disk. The build name and
 * version read from the source tree become folder names in that map, and the terms parsed from
 * each package's JSON come back out as one combined list. The functions share no state, so the
 * caller carries results from one to the next. Bad input is logged and reported through the return
 * value.
 */
#include "ContentServer.h"

#include <openssl/evp.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "content/DownloadAssetBundleCatalog.h"
#include "download/DownloadTerms.h"
#include "engine/Log.h"
#include "engine/Paths.h"

namespace packer {
namespace fs = std::filesystem;
using engine::Log;

namespace {

// A file that can't be opened gives an empty string, not an error. Binary mode keeps the bytes
// exact, so CRLF endings survive and Line has to strip them.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::uint8_t> Md5(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
    return {digest, digest + length};
}

// Takes the text from `from` up to but not including `to`; npos means up to the end of the text.
std::string Line(const std::string& text, size_t from, size_t to) {
    std::string line = text.substr(from, to == std::string::npos ? std::string::npos : to - from);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

}  // namespace

std::optional<std::pair<std::string, std::string>> ContentServer::ReadVersion(const fs::path& contentRoot) {
    const fs::path file = contentRoot / "server" / "asset_version.save";
    std::string text = ReadAll(file);
    // A missing file was read as empty text, so it ends in this same error.
    const size_t lf = text.find('\n');
    if (lf == std::string::npos) {
        Log::Error("packer: " + file.string() + " must hold the build name and the content version on two lines");
        return std::nullopt;
    }
    // With "b1\r\n42\r\n", lf is 3: build is "b1", and version starts at 4, stops before the
    // newline at 7 and loses its '\r' to give "42".
    std::string build = Line(text, 0, lf), version = Line(text, lf + 1, text.find('\n', lf + 1));
    // Layout uses each name as a single path component, so a slash would add a folder level.
    if (!engine::Paths::IsSafeRelative(build) || !engine::Paths::IsSafeRelative(version) ||
        build.find('/') != std::string::npos || version.find('/') != std::string::npos) {
        Log::Error("packer: the build name and content version of " + file.string() + " must be plain folder names");
        return std::nullopt;
    }
    return std::pair{build, version};
}

// Appends to `out` without clearing it; on false, the terms before the malformed entry are still
// there.
bool ContentServer::ParseTerms(const std::string& package, const std::string& json, std::vector<SourceTerm>& out) {
    try {
        auto list = nlohmann::json::parse(json);
        for (const auto& t : list) {
            SourceTerm term;
            // Timing and category are required, since at() throws when a key is absent; name and
            // id fall back to defaults.
            auto timing = TimingFromName(t.at("timing").get<std::string>());
            auto category = TermCategoryFromName(t.at("category").get<std::string>());
            if (!timing || !category) throw std::invalid_argument("unknown timing or category");
            term.timing = static_cast<int>(*timing);
            term.category = static_cast<int>(*category);
            term.name = t.value("name", "");
            term.id = t.value("id", 0);
            out.push_back(term);
        }
        return true;
    } catch (const std::exception& e) {
        Log::Error("packer: the terms of " + package + " are malformed: " + e.what());
        return false;
    }
}

std::map<fs::path, std::string> ContentServer::Layout(const fs::path& contentRoot, const std::string& buildName,
                                                      const std::string& version, const std::string& project,
                                                      const std::map<std::string, ServerPackage>& packages) {
    using Catalog = Morvane::DownloadAssetBundleCatalog;
    const fs::path platform = fs::path(buildName) / project / "Android";
    std::map<fs::path, std::string> files;
    std::error_code ec;
    const fs::path parameters = contentRoot / "server" / "parameters.csv";
    files[platform / "RemoteParameters" / "parameters.csv"] = fs::exists(parameters, ec) ? ReadAll(parameters) : "";

    nlohmann::json records = nlohmann::json::array();
    AssetBundleDownloadTerms terms;
    for (const auto& [name, package] : packages) {
        records.push_back(Catalog::RecordToJson({version, name, package.bytes.size(), Md5(package.bytes)}));
        for (const auto& t : package.terms) {
            terms._terms.push_back({static_cast<AssetBundleDownloadTermCategory>(t.category), t.name, t.id,
                                    static_cast<AssetBundleDownloadTiming>(t.timing), name});
        }
        // A slash in the package name, as in "cat/color_setting", becomes a subfolder.
        files[platform / "AssetBundle" / version / name] = package.bytes;
    }
    files[platform / "Catalog" / version / "catalog.json"] = nlohmann::json{{"_version", version}, {"_records", records}}.dump(1);
    files[platform / "Catalog" / version / "terms.json"] = terms.ToJson().dump(1);
    return files;
}

}  // namespace packer
