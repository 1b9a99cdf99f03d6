/*
 * Runs the download unattended: it resets the engine, loads the built-in English texts, creates
 * the controller, then loops until an object named TitleController exists or 30 seconds of wall
 * time have passed. Each pass presses the button of an open dialog, ticks the engine and lets the
 * device act on a caught exit signal. The folders are the ones DemoDevice set on engine::Paths, so
 * the device has to exist first. Finding TitleController decides the exit code.
 */
#include "DownloadDemo.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include "Demo.h"
#include "content/AssetBundleLoader.h"
#include "download/AssetBundleDLController.h"
#include "download/AssetBundleDLUIController.h"
#include "download/DownloadAssetBundleUtils.h"
#include "content/text/TextData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Paths.h"

namespace app {

// The boot content download as the game starts it, against the default content server (the
// build's server folder through file://): prints each dialog the player would see, presses its
// button, and reports what was fetched.
int RunDownloadDemo(DemoDevice& device) {
    engine::Engine::Reset();
    std::error_code ec;
    std::filesystem::create_directories(engine::Paths::PersistentDataPath(), ec);
    std::filesystem::create_directories(engine::Paths::TemporaryCachePath(), ec);
    Morvane::AssetBundleLoader::Init();
    // Without this table the block is skipped and the run goes on, with no texts set up here.
    if (auto table = Morvane::AssetBundleLoader::LoadAsset<engine::TableAsset>("text_param_builtin", "TextParam")) {
        Morvane::TextParamSO texts;
        texts.ReadJson(table->data());
        Morvane::TextData::Init(Morvane::Language::en, texts);
    }
    auto* controller = AssetBundleDLController::Create();
    engine::Engine::Tick();  // the controller starts: the version configuration names the build
    std::printf("fennigo demo: content download from %s into %s\n",
                Morvane::DownloadAssetBundleUtils::GenerateRemoteParametersUrl().c_str(),
                engine::Paths::PersistentDataPath().c_str());
    std::set<std::string> seen;
    int frames = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Each pass is one tick and sleeps at least 1 ms, so no more than about 30,000 passes fit
    // before the deadline.
    for (; std::chrono::steady_clock::now() < deadline && engine::GameObject::Find("TitleController") == nullptr; ++frames) {
        auto* fsm = controller->Machine();
        if (auto* ui = fsm ? fsm->UI() : nullptr) {
            // At most one dialog is answered per pass, so the tick below runs before the next one
            // is looked at. The texts are printed before the press, since the press may change the
            // dialog.
            if (ui->IsDownloadSizeInformDialogOpen()) {
                std::printf("  dialog: %s / %s [%s]\n", ui->_downloadSizeInformDialog.MessageText()->text().c_str(),
                            ui->_downloadSizeInformDialog.AlertText()->text().c_str(),
                            ui->_downloadSizeInformDialog.ButtonText()->text().c_str());
                ui->_downloadSizeInformDialog.Button()->onClick.Invoke();
            } else if (ui->IsMessageDialogOpen()) {
                std::printf("  dialog: %s [%s]\n", ui->_messageDialog.MessageText()->text().c_str(),
                            ui->_messageDialog.ButtonText()->text().c_str());
                ui->_messageDialog.Button()->onClick.Invoke();
            }
        }
        engine::Engine::Tick();
        device.EndOnCaughtSignal(engine::Engine::Shutdown);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    auto* fsm = controller->Machine();
    // Looked up again because the loop may also end on the deadline; a title that appears in the
    // last tick still counts as finished.
    const bool done = engine::GameObject::Find("TitleController") != nullptr;
    std::printf("  %s after %d frames: content version %s, %zu packages held, %zu shader collections warmed up\n",
                done ? "boot download finished" : "boot download still running", frames,
                fsm->LocalCatalog().version().c_str(), fsm->DownloadedAssets().assets().size(), fsm->PreloadShaderCount());
    // Comes after the report, which still reads the controller's machine.
    engine::Engine::Shutdown();
    return done ? 0 : 1;
}

}  // namespace app
