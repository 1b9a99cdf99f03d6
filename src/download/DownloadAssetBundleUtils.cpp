/*
 * Builds the addresses of remote content, maps package names to local files and runs the reads,
 * writes and deletes on them. A URL grows outwards: a category path, then build name, project and
 * platform in front of it, then endpoint and bucket. Setup has to supply the build name before
 * URLs are made, or they point at the default build. Package operations on the device go through
 * GetAssetBundlePath, which may refuse a name, so their callers must expect an empty or false
 * result.
 */
#include "download/DownloadAssetBundleUtils.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

#include "download/DownloadedAssetSet.h"
#include "engine/FileWrite.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Settings.h"

#ifndef FENNIGO_CONTENT_ENDPOINT
// The build can define each of these three itself; at run time the matching content_server setting
// is looked up with this value as the default.
#define FENNIGO_CONTENT_ENDPOINT "file:///"
#endif
#ifndef FENNIGO_CONTENT_BUCKET
#define FENNIGO_CONTENT_BUCKET "fennigo-content"
#endif
#ifndef FENNIGO_CONTENT_PROJECT
#define FENNIGO_CONTENT_PROJECT "MorvaneSPClientCat"
#endif

namespace Morvane {
namespace fs = std::filesystem;

std::string DownloadAssetBundleUtils::_AssetBuildName = ASSET_BUILD_NAME_DEFAULT;
bool CloudStorageUtils::_useCdn = false;

std::string DownloadAssetBundleUtils::GCS_BUCKET_NAME() {
    return engine::Settings::GetString("content_server.bucket", FENNIGO_CONTENT_BUCKET);
}

std::string DownloadAssetBundleUtils::ASSET_PROJECT() {
    return engine::Settings::GetString("content_server.project", FENNIGO_CONTENT_PROJECT);
}

void DownloadAssetBundleUtils::Reset() {
    _AssetBuildName = ASSET_BUILD_NAME_DEFAULT;
    // The CDN flag is cleared along with the build name.
    CloudStorageUtils::Reset();
}

std::string DownloadAssetBundleUtils::GetRemoteParametersObjectPath() {
    return std::string(ASSET_CATEGORY_NAME_PARAMETER) + "/" + PARAMETERFILE_NAME;
}

std::string DownloadAssetBundleUtils::GetDownloadCatalogObjectPath(const std::string& version) {
    return std::string(ASSET_CATEGORY_NAME_CATALOG) + "/" + version + "/" + CATALOGFILE_NAME;
}

std::string DownloadAssetBundleUtils::GetDownloadTermsObjectPath(const std::string& version) {
    return std::string(ASSET_CATEGORY_NAME_CATALOG) + "/" + version + "/" + TERMSFILE_NAME;
}

std::string DownloadAssetBundleUtils::GetAssetBundleObjectPath(const std::string& version, const std::string& path) {
    return std::string(ASSET_CATEGORY_NAME_ASSETBUNDLE) + "/" + version + "/" + path;
}

std::string DownloadAssetBundleUtils::GetSoundObjectPath(const std::string& version, const std::string& path) {
    return std::string(ASSET_CATEGORY_NAME_SOUND) + "/" + version + "/" + path;
}

std::string DownloadAssetBundleUtils::GenerateObjectPath(const std::string& relativePath) {
    return GenerateObjectPath(ASSET_PROJECT(), _AssetBuildName, ASSET_PLATFORM, relativePath);
}

// Project comes first in the arguments but second in the result: ("P", "B", "Android",
// "Catalog/7/catalog.json") gives B/P/Android/Catalog/7/catalog.json. Swapping the first two still
// compiles and yields a wrong address.
std::string DownloadAssetBundleUtils::GenerateObjectPath(const std::string& project, const std::string& buildName,
                                                         const std::string& platform, const std::string& path) {
    return buildName + "/" + project + "/" + platform + "/" + path;
}

std::string DownloadAssetBundleUtils::GenerateRemoteParametersUrl() {
    return CloudStorageUtils::GenerateGcsUrl(GCS_BUCKET_NAME(), GenerateObjectPath(GetRemoteParametersObjectPath()));
}

std::string DownloadAssetBundleUtils::GenerateAssetCatalogUrl(const std::string& version) {
    return CloudStorageUtils::GenerateGcsUrl(GCS_BUCKET_NAME(),
                                             GenerateObjectPath(GetDownloadCatalogObjectPath(version)));
}

std::string DownloadAssetBundleUtils::GenerateAssetDownloadTermsUrl(const std::string& version) {
    return CloudStorageUtils::GenerateGcsUrl(GCS_BUCKET_NAME(),
                                             GenerateObjectPath(GetDownloadTermsObjectPath(version)));
}

std::string DownloadAssetBundleUtils::GenerateAssetBundleUrl(const std::string& version, const std::string& path) {
    return CloudStorageUtils::GenerateGcsUrl(GCS_BUCKET_NAME(),
                                             GenerateObjectPath(GetAssetBundleObjectPath(version, path)));
}

std::string DownloadAssetBundleUtils::GenerateSoundUrl(const std::string& version, const std::string& path) {
    return CloudStorageUtils::GenerateGcsUrl(GCS_BUCKET_NAME(), GenerateObjectPath(GetSoundObjectPath(version, path)));
}

std::string DownloadAssetBundleUtils::GetAssetCatalogPath() {
    return engine::Paths::PersistentDataPath() + "/" + CATALOGFILE_NAME;
}

std::string DownloadAssetBundleUtils::GetDownloadedAssetListPath() {
    return engine::Paths::PersistentDataPath() + "/" + DOWNLOADEDLISTFILE_NAME;
}

std::string DownloadAssetBundleUtils::GetRestartDataPath() {
    return engine::Paths::PersistentDataPath() + "/" + RESTARTDATAFILE_NAME;
}

std::string DownloadAssetBundleUtils::GetAssetBundleRootPath() {
    return engine::Paths::PersistentDataPath() + "/" + ASSET_CATEGORY_NAME_ASSETBUNDLE;
}

std::optional<std::string> DownloadAssetBundleUtils::GetAssetBundlePath(const std::string& path) {
    FN_FAIL_COND_V(!engine::Paths::IsSafeRelative(path), std::nullopt,
                   "download: package path '" + path + "' would leave the download root; refused");
    // The comparison works on normalised paths, name by name and without touching the disk. With a
    // root of /data/AssetBundle, a result of /data/AssetBundle2/x differs at the second name,
    // whereas a plain text prefix test would accept it.
    const fs::path root = fs::path(GetAssetBundleRootPath()).lexically_normal();
    const fs::path full = (root / path).lexically_normal();
    auto [rootEnd, fullIt] = std::mismatch(root.begin(), root.end(), full.begin(), full.end());
    // The root's iterator reaches its end only when every part of the root was matched.
    FN_FAIL_COND_V(rootEnd != root.end(), std::nullopt,
                   "download: package path '" + path + "' is not below the download root; refused");
    return GetAssetBundleRootPath() + "/" + path;
}

std::optional<std::string> DownloadAssetBundleUtils::PrepareAssetBundlePath(const std::string& path) {
    auto target = GetAssetBundlePath(path);
    if (!target) return std::nullopt;
    std::error_code ec;
    // create_directories returns false for a folder that already exists, so the error code is
    // tested instead of the result.
    fs::create_directories(fs::path(*target).parent_path(), ec);
    FN_FAIL_COND_V(ec, std::nullopt, "download: cannot create the folder of " + *target + ": " + ec.message());
    return target;
}

bool DownloadAssetBundleUtils::HasAssetBundleFile(const std::string& path, std::uint64_t size) {
    auto file = GetAssetBundlePath(path);
    std::error_code ec;
    // A refused path ends the test at once. The error-code overloads report failure without
    // throwing, and a failed file_size gives the largest value of its type, which matches no real
    // file. A partial file of 900 bytes fails against an expected 1000.
    return file && fs::is_regular_file(*file, ec) && fs::file_size(*file, ec) == size;
}

bool DownloadAssetBundleUtils::CompareAssetBundleHash(const std::vector<std::uint8_t>& first,
                                                      const std::vector<std::uint8_t>& second) {
    return first.size() == second.size() && first == second;
}

engine::Routine DownloadAssetBundleUtils::ReadLocalTextFile(
    std::string path, std::function<void(std::optional<std::string>)> onComplete) {
    std::optional<std::string> text;
    std::error_code ec;
    if (fs::is_regular_file(path, ec)) {
        std::ifstream in(path, std::ios::binary);
        text = std::string(std::istreambuf_iterator<char>(in), {});
        // A failed open sets failbit without eofbit, so the caller gets no value rather than an
        // empty text; an empty file that does open still gives an empty string.
        if (!in.good() && !in.eof()) text.reset();
    }
    if (onComplete) onComplete(std::move(text));
    // This is what makes the function a coroutine, since it has no co_await.
    co_return;
}

void DownloadAssetBundleUtils::ReportWriteFailure(const std::string& why) {
    engine::Log::Error("download: " + why);
    static std::atomic<bool> told{false};
    // The disk test comes first, so other failures do not use up the one notice. exchange returns
    // the old value, so a single caller passes even when several threads fail together.
    if (engine::DeviceIsFull(why) && !told.exchange(true)) engine::TellDiskFull("the downloaded content cannot be stored", why);
}

// The strings are taken by value because the routine's frame lives on across frames while the
// write is polled.
engine::Routine DownloadAssetBundleUtils::WriteLocalFile(std::string path, std::string data, std::uint64_t size,
                                                         bool cloudBackup, std::function<void(bool)> onComplete) {
    (void)cloudBackup;  // no cloud backup on this platform
    // size is an upper limit: 128 bytes with a size of 100 are cut to 100, while 80 bytes stay 80.
    if (size < data.size()) data.resize(size);
    auto write = engine::FileWrite::Start(path, std::move(data));
    while (!write->isDone()) co_await engine::NextFrame();
    if (!write->ok()) ReportWriteFailure(write->error());
    if (onComplete) onComplete(write->ok());
}

engine::Routine DownloadAssetBundleUtils::WriteAssetBundleCache(std::string path, std::string data, std::uint64_t size,
                                                                std::function<void(bool)> onComplete) {
    auto target = PrepareAssetBundlePath(path);
    bool ok = false;
    if (target) {
        // The lambda may hold ok by reference because ok lives in this routine's frame, which
        // waits here for the write to finish. When the path was refused, this is skipped and
        // onComplete gets false.
        auto awaited1 = WriteLocalFile(*target, std::move(data), size, false, [&ok](bool written) { ok = written; });
        co_await awaited1;
    }
    if (onComplete) onComplete(ok);
}

void DownloadAssetBundleUtils::DeleteLocalFile(const std::string& path) {
    std::error_code ec;
    // fs::remove would also delete an empty directory, hence the test for a regular file. A failed
    // delete is not reported.
    if (fs::is_regular_file(path, ec)) fs::remove(path, ec);
}

void DownloadAssetBundleUtils::DeleteLocalDirectory(const std::string& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) fs::remove_all(path, ec);
}

void DownloadAssetBundleUtils::DeleteAssetBundleCache(const std::string& path) {
    if (auto target = GetAssetBundlePath(path)) DeleteLocalFile(*target);
}

void DownloadAssetBundleUtils::DeleteAllCache(const std::function<void()>& onComplete) {
    // The records go before the packages, so a clear that stops midway leaves packages without
    // records instead of records naming deleted packages.
    DeleteLocalFile(GetAssetCatalogPath());
    DownloadedAssetSet::DeleteAssetBundleDownloadedAssetList();
    // The restart records would name files that are gone; the next boot must fetch them again.
    DeleteLocalFile(GetRestartDataPath());
    DeleteLocalDirectory(GetAssetBundleRootPath());
    if (onComplete) onComplete();
}

namespace {

// `base` and `part` with exactly one slash at the seam, whichever of them brings one.
std::string JoinUrl(std::string base, std::string_view part) {
    while (!part.empty() && part.front() == '/') part.remove_prefix(1);
    // An empty base gets no slash. Base "e/" with part "b" gives "e/b", and joining "/o" to that
    // gives "e/b/o".
    if (!base.empty() && base.back() != '/') base += '/';
    return base.append(part);
}

}  // namespace

std::string CloudStorageUtils::GenerateGcsUrl(const std::string& bucketName, const std::string& objectPath) {
    const std::string endpoint = engine::Settings::GetString("content_server.endpoint", FENNIGO_CONTENT_ENDPOINT);
    return JoinUrl(JoinUrl(endpoint, bucketName), objectPath);
}

}  // namespace Morvane
