#include "debug/BootPlayer.h"

#include <chrono>
#include <memory>
#include <thread>

#include "content/AssetBundleLoader.h"
#include "core/DebugManager.h"
#include "debug/DeveloperTypes.h"
#include "debug/FirstDebugScript.h"
#include "download/AssetBundleDLController.h"
#include "download/AssetBundleDLUIController.h"
#include "startup/AppSystem.h"
#include "core/EventNotifier.h"
#include "ui/BackgroundWork.h"
#include "core/FSM.h"
#include "core/analytics/AnalyticsUtility.h"
#include "startup/GameRegistration.h"
#include "startup/title/TitleController.h"
#include "startup/title/TitleLogoController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/MainThread.h"
#include "progress/ScreenSettings.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "transfer/SaveDataMigrationController.h"

namespace Morvane {
namespace {

TitleFSM* Title() {
    auto* object = engine::GameObject::Find(TitleController::kName);
    auto* controller = object ? object->GetComponent<TitleController>() : nullptr;
    return controller ? controller->Fsm() : nullptr;
}

// A new player answers the transfer screens' restore question "no".
bool AnswerRestoreQuestion(engine::UIDriver& driver) {
    auto* screens = engine::GameObject::Find(SaveDataMigrationController::kObjectName);
    auto* controller = screens ? screens->GetComponent<SaveDataMigrationController>() : nullptr;
    if (!controller || !controller->fsm() || !controller->_param ||
        controller->fsm()->CurrentState() != SaveDataMigrationControllerFSM::State::DownloadConfirm)
        return false;
    engine::Button* no = controller->_param->_ynButtonDialog._negativeButton.get();
    return no && driver.Press(engine::UIScreen::PathOf(*no->gameObject()));
}

}  // namespace

void BootPlayer::Boot() {
    RegisterGameTypes();
    RegisterDeveloperTypes();
    // The before-first-scene hooks: analytics held back until start-up switches it on.
    AnalyticsUtility::AnalyticsInitStepOne();
    AppSystem::Initialize();
    // A development build starts on the developer start screen; its start button loads "Init".
    AssetBundleLoader::LoadSceneAsync(DebugManager::IsDevelopment() ? FirstDebugScript::kSceneName : "Init", nullptr, false);
}

void BootPlayer::Shutdown() {
    // A load still under way ends first (a load drops what was reserved before it); then the save
    // the game has reserved is written, as leaving the shop or the touch mode would have.
    SaveData::WaitForJobs();
    if (SaveData::IsInitialized()) UserData::DoReserveAutoSave();
    SaveData::WaitForJobs();
    SaveData::Reset();  // the save thread ends before the process does
    engine::Engine::Shutdown();
}

void BootPlayer::Frame() {
    engine::Engine::Tick(frameSeconds);
    ++_frames;
    if (TitleFSM* fsm = Title(); fsm && fsm->StateInt() != _lastState && fsm->StateInt() >= 0) {
        _lastState = fsm->StateInt();
        if (onStep) onStep(std::string(FSMStates<TitleState>::Members[static_cast<size_t>(_lastState)].name));
    }
    if (afterFrame) afterFrame();
}

bool BootPlayer::AnswerDownload(engine::UIDriver& driver) {
    auto* controller = AssetBundleDLController::Instance();
    auto* ui = controller && controller->Machine() ? controller->Machine()->UI() : nullptr;
    if (!ui) return false;
    engine::Button* button = nullptr;
    if (ui->IsDownloadSizeInformDialogOpen()) button = ui->_downloadSizeInformDialog.Button();
    else if (ui->IsMessageDialogOpen()) button = ui->_messageDialog.Button();
    if (!button || !engine::UIScreen::Find(engine::UIScreen::PathOf(*button->gameObject()))) return false;
    driver.Press(engine::UIScreen::PathOf(*button->gameObject()));
    return true;
}

void BootPlayer::Answer() {
    if (AnswerDownload(_driver)) return;
    if (AnswerRestoreQuestion(_driver)) return;
    if (auto* settings = engine::GameObject::Find(ScreenSettings::kWindowName)) {
        _driver.Press(engine::UIScreen::PathOf(*settings) + "/Window/BackButton");
        return;
    }
    if (auto* notation = engine::GameObject::Find("UINotation(Clone)")) {
        _driver.Press(notation->name() + "/Window/CloseButton");
        return;
    }
    TitleFSM* fsm = Title();
    if (fsm && fsm->View() && fsm->View()->SkipEnable() && _frames % 3 == 0) _driver.Press("InputButton");
}

bool BootPlayer::PlayToTitleFinish(int maxFrames) {
    _driver.frame = [this] { Frame(); };
    auto finished = std::make_shared<bool>(false);
    EventNotifier::AddOneListener(EventNotifier::Type::Scene_OnFinishedTitleLogo, [finished](const std::any&) { *finished = true; });
    // The budget guards against a hang: it counts the frames of the game's own work. Frames while
    // loads, saves or transfers are under way, or their results wait to be delivered, do not
    // count, so a busy machine never sees it spent before that work could finish.
    int counted = 0;
    while (!*finished && counted < maxFrames && !(stopWhen && stopWhen())) {
        Answer();
        if (*finished) break;
        Frame();
        if (!BackgroundWorkPending()) ++counted;
        // Loads and transfers run on their own threads: up to 1 ms a frame of real time, and only
        // while such work runs and nothing has been handed back to this thread yet (work that
        // goes on frame by frame gains nothing from waiting).
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1);
        while (OffThreadWorkRunning() && engine::MainThread::Pending() == 0 && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    if (*finished && onStep) onStep("finished");
    return *finished;
}

}  // namespace Morvane
