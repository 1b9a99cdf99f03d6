#pragma once
// Where the content download finds things: the object paths and public URLs of the content
// server (endpoint, bucket and project folder are deployment settings; the build name comes
// from the installed app's version configuration), the local files and folders of downloaded
// content below the persistent data folder, and the small file operations of the download.
//
// The one rule that matters: a package path from the catalog is outside input. Every local
// path built from one is refused unless the path is a plain relative name (no "..", no
// absolute path, no backslash) that stays below the download root.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Routine.h"

namespace Morvane {

class DownloadAssetBundleUtils {
public:
    static constexpr const char* CATALOGFILE_NAME = "catalog.json";
    static constexpr const char* TERMSFILE_NAME = "terms.json";
    static constexpr const char* DOWNLOADEDLISTFILE_NAME = "downloaded.json";
    static constexpr const char* RESTARTDATAFILE_NAME = "download_restart_data.json";
    static constexpr const char* PARAMETERFILE_NAME = "parameters.csv";
    static constexpr const char* ASSET_BUILD_NAME_DEFAULT = "default";
    static constexpr const char* ASSET_CATEGORY_NAME_CATALOG = "Catalog";
    static constexpr const char* ASSET_CATEGORY_NAME_ASSETBUNDLE = "AssetBundle";
    static constexpr const char* ASSET_CATEGORY_NAME_SOUND = "Sound";
    static constexpr const char* ASSET_CATEGORY_NAME_PARAMETER = "RemoteParameters";
    static constexpr const char* ASSET_PLATFORM = "Android";

    // Deployment settings: "content_server.bucket" and "content_server.project".
    static std::string GCS_BUCKET_NAME();
    static std::string ASSET_PROJECT();

    static std::string _AssetBuildName;  // heads every object path; set once per process
    static void Setup(const std::string& buildName) { _AssetBuildName = buildName; }

    // Relative object paths below the platform folder.
    static std::string GetRemoteParametersObjectPath();
    static std::string GetDownloadCatalogObjectPath(const std::string& version);
    static std::string GetDownloadTermsObjectPath(const std::string& version);
    static std::string GetAssetBundleObjectPath(const std::string& version, const std::string& path);
    static std::string GetSoundObjectPath(const std::string& version, const std::string& path);
    // Build name + "/" + project + "/" + platform + "/" + relative path.
    static std::string GenerateObjectPath(const std::string& relativePath);
    static std::string GenerateObjectPath(const std::string& project, const std::string& buildName,
                                          const std::string& platform, const std::string& path);

    static std::string GenerateRemoteParametersUrl();
    static std::string GenerateAssetCatalogUrl(const std::string& version);
    static std::string GenerateAssetDownloadTermsUrl(const std::string& version);
    static std::string GenerateAssetBundleUrl(const std::string& version, const std::string& path);
    static std::string GenerateSoundUrl(const std::string& version, const std::string& path);

    // Local layout below the persistent data folder.
    static std::string GetAssetCatalogPath();
    static std::string GetDownloadedAssetListPath();
    static std::string GetRestartDataPath();
    static std::string GetAssetBundleRootPath();
    // Root + "/" + path; none (logged) when the path could leave the root.
    static std::optional<std::string> GetAssetBundlePath(const std::string& path);
    // GetAssetBundlePath with its folder made; none (logged) when either fails.
    static std::optional<std::string> PrepareAssetBundlePath(const std::string& path);
    // Whether the downloaded package `path` is on the device with exactly `size` bytes.
    static bool HasAssetBundleFile(const std::string& path, std::uint64_t size);

    static bool CompareAssetBundleHash(const std::vector<std::uint8_t>& first, const std::vector<std::uint8_t>& second);

    // Logs a file of the download that could not be written; a full disk is also told on the
    // terminal, once a run (the download's error dialog offers the retry that meets it again).
    static void ReportWriteFailure(const std::string& why);
    // Step routines. The read completes in its first step; the writes poll an asynchronous
    // write once per frame and report whether the file was written.
    static engine::Routine ReadLocalTextFile(std::string path, std::function<void(std::optional<std::string>)> onComplete);
    static engine::Routine WriteLocalFile(std::string path, std::string data, std::uint64_t size, bool cloudBackup,
                                          std::function<void(bool)> onComplete = {});
    static engine::Routine WriteAssetBundleCache(std::string path, std::string data, std::uint64_t size,
                                                 std::function<void(bool)> onComplete = {});

    static void DeleteLocalFile(const std::string& path);
    static void DeleteLocalDirectory(const std::string& path);
    static void DeleteAssetBundleCache(const std::string& path);
    // The cache clear of the options screen: local catalog, the package list of the
    // downloaded list (its terms stay), the restart file and the download root.
    static void DeleteAllCache(const std::function<void()>& onComplete);

    static void Reset();  // build name back to "default"
};

// The storage service's URLs. Setup reads the remote parameter "ASSET_CDN_ENABLE" into
// _useCdn; no URL depends on it.
class CloudStorageUtils {
public:
    static bool _useCdn;
    static void Setup();
    // Endpoint (setting "content_server.endpoint", ends with "/") + bucket + "/" + object path.
    static std::string GenerateGcsUrl(const std::string& bucketName, const std::string& objectPath);
    static void Reset() { _useCdn = false; }
};

}  // namespace Morvane
