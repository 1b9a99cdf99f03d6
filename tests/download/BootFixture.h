#pragma once
// A running download controller against a loopback content server: the fixture publishes
// packages, a catalog and terms, starts the controller on the built-in content and drives frames
// (waiting for the transfers, which run on the platform's thread), pressing every dialog's
// button and recording the message dialogs it saw.
#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

#include "DownloadFixture.h"
#include "support/Frames.h"
#include "ui/BackgroundWork.h"
#include "content_service/LoopbackServer.h"
#include "content/AssetBundleLoader.h"
#include "download/AssetBundleDLController.h"
#include "download/AssetBundleDLUIController.h"
#include "content/text/TextData.h"
#include "engine/Settings.h"
#include "engine/Storage.h"
#include "support/TestEnvironment.h"

namespace downloadtest {

using contentservice::Fault;
using contentservice::LoopbackServer;

class BootFixture : public ::testing::Test {
protected:
    static constexpr const char* kVersion = "1.4.0";
    std::string serverRoot;  // in the test's folder: set by SetUp, which a case loop calls again
    std::string platform;
    std::unique_ptr<LoopbackServer> server;
    std::vector<std::string> dialogs;  // message dialog texts, once per opening
    std::vector<std::string> sizeDialogs;
    std::function<void(const std::string&)> onDialog;
    // A message dialog stays open until no transfer is in flight any more (failures meanwhile join
    // it) before its button is pressed.
    bool holdDialogWhileTransfers = false;
    nlohmann::json records = nlohmann::json::array();
    std::vector<AssetBundleDownloadTermParam> terms;
    std::string parameters = "REQUIRED_VERSION,1.0.0\n";

    void SetUp() override {
        namespace fs = std::filesystem;
        serverRoot = testsupport::TestFolder() + "/server";
        platform = serverRoot + "/bucket/build7/Proj/Android";
        const std::string builtIn = engine::Paths::StreamingAssetsPath();
        const std::string streaming = testsupport::TestFolder() + "/streaming";
        fs::create_directories(streaming);
        fs::create_directory_symlink(builtIn + "/AssetBundles", streaming + "/AssetBundles");
        WriteFile(streaming + "/asset_version.save", std::string("build7\n") + kVersion + "\n");
        engine::Paths::SetStreamingAssetsPath(streaming);
        _packedServer = (fs::path(builtIn).parent_path() / "content_server").string();
        engine::Settings::Set("content_server.bucket", "bucket");
        engine::Settings::Set("content_server.project", "Proj");
        engine::Settings::Set("app.version", "1.2.9");
        engine::Settings::Set("http.connect_timeout_seconds", 2);
        engine::Settings::Set("http.low_speed_bytes_per_second", 1000);
        engine::Settings::Set("http.low_speed_seconds", 1);
        engine::Storage::SetAvailableBytes(std::int64_t(4) << 30);
        Morvane::AssetBundleLoader::Init();
        auto table = Morvane::AssetBundleLoader::LoadAsset<engine::TableAsset>("text_param_builtin", "TextParam");
        Morvane::TextParamSO texts;
        if (table) texts.ReadJson(table->data());
        Morvane::TextData::Init(Morvane::Language::en, texts);
    }
    void TearDown() override { server.reset(); }

    void StartServer(int delayMs = 0) {
        server = std::make_unique<LoopbackServer>(serverRoot, delayMs);
        engine::Settings::Set("content_server.endpoint", server->Endpoint());
    }

    // A package of `size` bytes with a term of `timing` (category Always).
    std::string AddPackage(const std::string& path, size_t size,
                           AssetBundleDownloadTiming timing = AssetBundleDownloadTiming::Boot) {
        std::string bytes(size, '\0');
        for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + path.size() * 7) & 0xff);
        AddPackageBytes(path, bytes, timing);
        return bytes;
    }
    void AddPackageBytes(const std::string& path, const std::string& bytes, AssetBundleDownloadTiming timing) {
        WriteFile(platform + "/AssetBundle/" + kVersion + "/" + path, bytes);
        unsigned char digest[16];
        unsigned int length = 0;
        EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
        records.push_back(Morvane::DownloadAssetBundleCatalog::RecordToJson(
            {kVersion, path, bytes.size(), std::vector<std::uint8_t>(digest, digest + length)}));
        if (timing != AssetBundleDownloadTiming::Never)
            terms.push_back({AssetBundleDownloadTermCategory::Always, "", 0, timing, path});
    }
    // The bytes of a package the build packed for its content server; empty when it has none.
    std::string PackedPackage(const std::string& path) const {
        return ReadFile(_packedServer + "/fennigo-content/dev/MorvaneSPClientCat/Android/AssetBundle/1.0.0/" + path);
    }
    // The shader package the build packed, so the boot's set-up step finds its collection.
    void AddPackedShaders() { AddPackageBytes("preload_shaders", PackedPackage("preload_shaders"), AssetBundleDownloadTiming::Boot); }
    std::string CatalogPath() const { return platform + "/Catalog/" + kVersion + "/catalog.json"; }
    std::string ServerPath(const std::string& package) const {
        return "bucket/build7/Proj/Android/AssetBundle/" + std::string(kVersion) + "/" + package;
    }
    void Publish() {
        WriteFile(CatalogPath(), nlohmann::json{{"_version", kVersion}, {"_records", records}}.dump());
        AssetBundleDownloadTerms t{terms};
        WriteFile(platform + "/Catalog/" + kVersion + "/terms.json", t.ToJson().dump());
        WriteFile(platform + "/RemoteParameters/parameters.csv", parameters);
    }

    AssetBundleDLController* controller = nullptr;
    void StartController() { controller = AssetBundleDLController::Create(); }
    AssetBundleDLFSM* Machine() const { return controller->Machine(); }
    AssetBundleDLUIController* UI() const { return Machine() ? Machine()->UI() : nullptr; }

    // One frame: presses the buttons of open dialogs (recording them), then ticks.
    void Frame() {
        if (auto* ui = UI()) {
            if (ui->IsDownloadSizeInformDialogOpen()) {
                sizeDialogs.push_back(ui->_downloadSizeInformDialog.MessageText()->text());
                ui->_downloadSizeInformDialog.Button()->onClick.Invoke();
            } else if (ui->IsMessageDialogOpen()) {
                if (!_dialogShown) {
                    _dialogShown = true;
                    dialogs.push_back(ui->_messageDialog.MessageText()->text());
                }
                if (!holdDialogWhileTransfers || !Morvane::TransfersInFlight()) {
                    if (onDialog) onDialog(dialogs.back());
                    _dialogShown = false;
                    ui->_messageDialog.Button()->onClick.Invoke();
                }
            }
        }
        engine::Engine::Tick();
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    // Frames until `done`, at most `frames` of the game's own work (see support/Frames.h).
    bool RunUntil(const std::function<bool()>& done, int frames = 1200) {
        return testsupport::FramesUntil(done, frames, [this] { Frame(); });
    }
    static bool TitleCreated() { return engine::GameObject::Find("TitleController") != nullptr; }
    bool RunBoot() {
        StartController();
        return RunUntil([this] { return TitleCreated() && Machine()->StateInt() == static_cast<int>(AssetBundleDLFSMState::Idle); });
    }
    std::string Downloaded(const std::string& path) const { return ReadFile(Persistent("AssetBundle/" + path)); }

private:
    std::string _packedServer;
    bool _dialogShown = false;
};

}  // namespace downloadtest
