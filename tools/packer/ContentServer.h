#pragma once
// Lays out the content-server folder the game downloads from, below the bucket:
//   <build>/<project>/Android/RemoteParameters/parameters.csv
//   <build>/<project>/Android/Catalog/<version>/catalog.json   every downloadable package with
//                                                             its size and MD5 digest
//   <build>/<project>/Android/Catalog/<version>/terms.json     the packages' download terms
//   <build>/<project>/Android/AssetBundle/<version>/<package>  the package files
// The build name and content version are the two lines of content/server/asset_version.save,
// which is also the version configuration the app installs; the remote parameters come from
// content/server/parameters.csv.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace packer {

// One term of a downloadable package, as written in its package.json.
struct SourceTerm {
    int timing = 0;
    int category = 0;
    std::string name;
    int id = 0;
};

struct ServerPackage {
    std::string bytes;
    std::vector<SourceTerm> terms;
};

class ContentServer {
public:
    // Reads the version configuration below content/server; none (logged) when it is missing
    // or has no second line.
    static std::optional<std::pair<std::string, std::string>> ReadVersion(const std::filesystem::path& contentRoot);
    // Parses a package.json "terms" list; false (logged) for a malformed entry.
    static bool ParseTerms(const std::string& package, const std::string& json, std::vector<SourceTerm>& out);

    // Every file of the server folder (path relative to the bucket folder -> bytes).
    static std::map<std::filesystem::path, std::string> Layout(const std::filesystem::path& contentRoot,
                                                               const std::string& buildName, const std::string& version,
                                                               const std::string& project,
                                                               const std::map<std::string, ServerPackage>& packages);
};

}  // namespace packer
