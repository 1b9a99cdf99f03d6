// Content download throughput: a boot pass fetching 50 packages (1-5 MB each, 150 MB in all) and
// the small shader package from a loopback server through the game's transfer (five workers, size
// and MD5 checks, writes), next to curl fetching the same files with --parallel (at most 5 at once). The files are made
// at start in a temporary folder; the ratio game / curl is printed.
#include <httplib.h>
#include <openssl/evp.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "Ratio.h"

#include "content/AssetBundleLoader.h"
#include "download/AssetBundleDLController.h"
#include "download/AssetBundleDLUIController.h"
#include "content/text/TextData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Settings.h"
#include "engine/Storage.h"
#include "startup/GameRegistration.h"

namespace fs = std::filesystem;

namespace {

constexpr int kPackages = 50;
const char* kPlatform = "bucket/build/Proj/Android";

struct Content {
    fs::path root;
    std::vector<std::string> urls;
    std::uint64_t totalBytes = 0;
};

void Write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A package of the build's own content server.
std::string BuiltServerPackage(const std::string& name) {
    const fs::path platform = fs::path(engine::Paths::StreamingAssetsPath()).parent_path() / "content_server" /
                              "fennigo-content" / "dev" / "MorvaneSPClientCat" / "Android";
    std::ifstream in(platform / "AssetBundle" / "1.0.0" / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The server folder: 50 packages with their catalog and terms, and the shader package every
// boot loads once its download is done, as the game's server has it.
Content MakeContent(const fs::path& root) {
    Content c{root, {}, 0};
    nlohmann::json records = nlohmann::json::array(), terms = nlohmann::json::array();
    auto serve = [&](const std::string& path, const std::string& bytes) {
        unsigned char digest[16];
        unsigned int length = 0;
        EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
        records.push_back({{"_version", "1"}, {"_path", path}, {"_size", bytes.size()},
                           {"_hash", std::vector<int>(digest, digest + length)}});
        terms.push_back({{"termCategory", 1}, {"termName", ""}, {"termId", 0}, {"timing", 1}, {"assetBundleName", path}});
        Write(root / kPlatform / "AssetBundle" / "1" / path, bytes);
        c.urls.push_back(std::string(kPlatform) + "/AssetBundle/1/" + path);
        c.totalBytes += bytes.size();
    };
    std::mt19937_64 random(7);
    for (int i = 0; i < kPackages; ++i) {
        std::string bytes(1'000'000 + random() % 4'000'000, '\0');
        for (size_t k = 0; k + 8 <= bytes.size(); k += 8) {
            const std::uint64_t v = random();
            std::memcpy(&bytes[k], &v, 8);
        }
        serve("bench/p" + std::to_string(100 + i), bytes);
    }
    serve("preload_shaders", BuiltServerPackage("preload_shaders"));
    Write(root / kPlatform / "Catalog/1/catalog.json", nlohmann::json{{"_version", "1"}, {"_records", records}}.dump());
    Write(root / kPlatform / "Catalog/1/terms.json", nlohmann::json{{"_terms", terms}}.dump());
    Write(root / kPlatform / "RemoteParameters/parameters.csv", "ASSET_CDN_ENABLE,false\n");
    return c;
}

// Seconds the game's boot pass takes to fetch, check and write everything.
double GameDownload(const fs::path& work, const std::string& endpoint) {
    // The built-in path is taken before the first run points the streaming folder at `work`;
    // each run starts from an empty device so every repetition downloads everything again.
    static const std::string builtIn = engine::Paths::StreamingAssetsPath();
    fs::remove_all(work);
    fs::create_directories(work / "streaming");
    fs::create_directories(work / "persistent");
    fs::create_directory_symlink(fs::path(builtIn) / "AssetBundles", work / "streaming" / "AssetBundles");
    Write(work / "streaming" / "asset_version.save", "build\n1\n");
    engine::Paths::SetStreamingAssetsPath((work / "streaming").string());
    engine::Paths::SetPersistentDataPath((work / "persistent").string());
    engine::Settings::Set("content_server.endpoint", endpoint);
    engine::Settings::Set("content_server.bucket", "bucket");
    engine::Settings::Set("content_server.project", "Proj");
    engine::Storage::SetAvailableBytes(std::int64_t(64) << 30);
    engine::Log::SetEchoLevel(engine::LogLevel::Error);
    Morvane::RegisterGameTypes();  // the end of the download starts the title
    Morvane::AssetBundleLoader::Init();
    if (auto table = Morvane::AssetBundleLoader::LoadAsset<engine::TableAsset>("text_param_builtin", "TextParam")) {
        Morvane::TextParamSO texts;
        texts.ReadJson(table->data());
        Morvane::TextData::Init(Morvane::Language::en, texts);
    }
    auto start = std::chrono::steady_clock::now();
    auto* controller = AssetBundleDLController::Create();
    while (engine::GameObject::Find("TitleController") == nullptr) {
        if (auto* fsm = controller->Machine()) {
            if (auto* ui = fsm->UI(); ui && ui->IsDownloadSizeInformDialogOpen())
                ui->_downloadSizeInformDialog.Button()->onClick.Invoke();
        }
        engine::Engine::Tick();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double CurlDownload(const Content& c, const fs::path& out, const std::string& endpoint) {
    std::string command = "curl --parallel --parallel-max 5 -s --no-progress-meter -f";
    for (size_t i = 0; i < c.urls.size(); ++i)
        command += " -o '" + (out / ("f" + std::to_string(i))).string() + "' '" + endpoint + c.urls[i] + "'";
    auto start = std::chrono::steady_clock::now();
    const int status = std::system(command.c_str());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return status == 0 ? seconds : -1;
}

// The loopback server and its folder, shared by both benchmarks and removed at exit.
struct Served {
    Served() {
        work = fs::temp_directory_path() / ("fennigo-bench-download-" + std::to_string(::getpid()));
        fs::remove_all(work);
        content = MakeContent(work / "server");
        server.set_mount_point("/", (work / "server").string());
        const int port = server.bind_to_any_port("127.0.0.1");
        listener = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        endpoint = "http://127.0.0.1:" + std::to_string(port) + "/";
    }
    ~Served() {
        server.stop();
        listener.join();
        fs::remove_all(work);
    }
    double MegaBytes() const { return static_cast<double>(content.totalBytes) / 1024 / 1024; }
    fs::path work;
    Content content;
    httplib::Server server;
    std::thread listener;
    std::string endpoint;
};

Served& Server() {
    static Served served;
    return served;
}

void BM_GameDownload(benchmark::State& state) {
    Served& served = Server();
    double seconds = 0;
    for (auto _ : state) {
        seconds = GameDownload(served.work / "game", served.endpoint);
        state.SetIterationTime(seconds);
    }
    state.counters["MBps"] = served.MegaBytes() / seconds;
    state.counters["packages"] = static_cast<double>(served.content.urls.size());
    engine::Engine::Reset();
}

void BM_CurlDownload(benchmark::State& state) {
    Served& served = Server();
    fs::create_directories(served.work / "curl");
    double seconds = 0;
    for (auto _ : state) {
        seconds = CurlDownload(served.content, served.work / "curl", served.endpoint);
        if (seconds < 0) {
            state.SkipWithError("curl failed");
            break;
        }
        state.SetIterationTime(seconds);
    }
    state.counters["MBps"] = seconds > 0 ? served.MegaBytes() / seconds : 0;
}

}  // namespace

BENCHMARK(BM_GameDownload)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_CurlDownload)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

BENCHRATIO_MAIN("BM_GameDownload/iterations:1/manual_time", "BM_CurlDownload/iterations:1/manual_time")
