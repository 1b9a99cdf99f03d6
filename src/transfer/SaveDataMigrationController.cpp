/*
 * Opens the save transfer screens: a start mode comes from the entry point called or from the work
 * files on disk, the UI template is loaded asynchronously, and the instance's own controller
 * receives a state machine with that mode and the callback. The entry points are static and do not
 * wait for the load, so a true result means only that opening has begun. From then on Update
 * drives the machine, which does all further work.
 */
#include "transfer/SaveDataMigrationController.h"

#include "content/AssetBundleLoader.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/assets/ObjectTree.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace Morvane {

SaveDataMigrationController::~SaveDataMigrationController() = default;

void SaveDataMigrationController::StartAsOptionWindow(std::function<void()> onBack) {
    StartFSMWithMode(FSMClass::OpenMode::FromOption, false, std::move(onBack));
}

void SaveDataMigrationController::StartAsFirstMigrationConfirm(std::function<void()> onFinish) {
    StartFSMWithMode(FSMClass::OpenMode::FirstBoot, true, std::move(onFinish));
}

bool SaveDataMigrationController::CheckStartAsRestart(std::function<void()> onFinish) {
    if (FSMClass::MigrationUploadWork::Exists()) {
        // A file that exists but does not read is no resume: control falls through to the download
        // and completion checks.
        if (auto work = FSMClass::MigrationUploadWork::Read()) {
            StartFSMWithMode(work->_complete ? FSMClass::OpenMode::RestartUploaded : FSMClass::OpenMode::RestartUploading,
                             true, std::move(onFinish));
            return true;
        }
    }
    // The callback is copied here, not moved, because the completion branch below still needs it
    // when there is no download to resume.
    if (CheckStartAsDownloadRestart(onFinish)) return true;
    if (!FSMClass::MigrationCompleteWork::Exists()) return false;
    StartFSMWithMode(FSMClass::OpenMode::RestartCompleting, true, std::move(onFinish));
    return true;
}

bool SaveDataMigrationController::CheckStartAsDownloadRestart(std::function<void()> onFinish) {
    if (!FSMClass::MigrationDownloadWork::Exists()) return false;
    StartFSMWithMode(FSMClass::OpenMode::RestartDownloading, true, std::move(onFinish));
    return true;
}

void SaveDataMigrationController::StartFSMWithMode(FSMClass::OpenMode mode, bool maskEnable, std::function<void()> onFinish) {
    AssetBundleLoader::LoadAssetAsync<engine::TemplateAsset>(
        kPackageName, kTemplateName, [mode, maskEnable, onFinish = std::move(onFinish)](auto tree) {
            engine::GameObject* root = tree ? engine::ObjectTree::Instantiate(*tree) : nullptr;
            auto* controller = root ? root->GetComponent<SaveDataMigrationController>() : nullptr;
            if (!controller) {
                engine::Log::Error("[Migration] the transfer screens did not load");
                // The template may instantiate without this component; the useless object must go
                // before the caller continues.
                if (root) engine::Object::Destroy(root);
                if (onFinish) onFinish();
                return;
            }
            root->name(kObjectName);
            engine::Object::DontDestroyOnLoad(root);
            // Before the start-up has made the kept event system, the screens bring their own.
            if (engine::EventSystem::current() == nullptr) root->AddComponent<engine::EventSystem>();
            controller->_fsm = std::make_unique<FSMClass>();
            controller->_fsm->Setup(controller, controller->_param.get(), mode, maskEnable, onFinish);
        });
}

void SaveDataMigrationController::Update() {
    // There is no machine until the load callback has made one.
    if (_fsm) _fsm->Update();
}

void SaveDataMigrationController::StartLayout(SaveDataMigrationUIParam::AttentionWindow& window) {
    engine::Ref<engine::ScrollRect> scroll = window._scrollView;
    engine::Ref<engine::Text> text = window._attentionText;
    // The two references are captured by value, so the delayed code does not depend on the window
    // reference and can test them again a frame later.
    WaitForFrame(1, [scroll, text] {
        if (!scroll || !text || !scroll->content) return;
        auto* textRect = text->gameObject()->GetComponent<engine::RectTransform>();
        // The taller of the two heights wins: a text preferring 1200 in a rect of 800 gives 1200,
        // one preferring 300 gives 800.
        const float height = textRect ? std::max(text->preferredHeight(), textRect->sizeDelta().y) : text->preferredHeight();
        scroll->content->sizeDelta({scroll->content->sizeDelta().x, height});
        scroll->verticalNormalizedPosition(1.0f);
    });
}

void SaveDataMigrationController::RegisterType() {
    engine::ComponentRegistry::Register<SaveDataMigrationController>("SaveDataMigrationController")
        .Field("_param", &SaveDataMigrationController::_param);
    SaveDataMigrationUIParam::RegisterType();
}

}  // namespace Morvane
