#include "transfer/SaveDataMigrationController.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "content/text/TextData.h"
#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "ui/CodeScreen.h"

namespace Morvane {
namespace {
constexpr int kMaskOrder = 1500;
}

std::string SaveDataMigrationController::WorkFilePath(const char* name) {
    return engine::Paths::PersistentDataPath() + "/" + name;
}

void SaveDataMigrationController::Open(const std::string& message, std::vector<std::string> labels,
                                       std::function<void()> onFinish) {
    // One close per opening, whichever button closes it.
    auto pending = std::make_shared<std::function<void()>>(std::move(onFinish));
    auto close = [pending] {
        if (auto* screen = engine::GameObject::Find(kObjectName)) engine::Object::Destroy(screen);
        auto finish = std::move(*pending);
        *pending = nullptr;
        if (finish) finish();
    };
    std::vector<CodeScreen::Choice> choices;
    for (const auto& label : labels) choices.push_back({TextData::GetText(label), close});
    CodeScreen::Create(kObjectName, kMaskOrder, TextData::GetText(message), std::move(choices));
}

bool SaveDataMigrationController::CheckStartAsDownloadRestart(std::function<void()> onFinish) {
    if (!std::filesystem::exists(WorkFilePath(DOWNLOAD_WORK_FILE))) return false;
    Open("MigrationDownload_Description", {"OK"}, std::move(onFinish));
    return true;
}

void SaveDataMigrationController::StartAsFirstMigrationConfirm(std::function<void()> onFinish) {
    Open("MigrationConfirm_Description", {"Reward_Yes", "Reward_No"}, std::move(onFinish));
}

void SaveDataMigrationController::StartAsOptionWindow(std::function<void()> onBack) {
    Open("Migration_Title", {"Option_StaticText_Finish"}, std::move(onBack));
}

bool SaveDataMigrationController::CheckStartAsRestart(std::function<void()> onFinish) {
    std::ifstream upload(WorkFilePath(UPLOAD_WORK_FILE), std::ios::binary);
    if (upload && upload.peek() != std::ifstream::traits_type::eof()) {
        Open("MigrationUpload_Description", {"OK"}, std::move(onFinish));
        return true;
    }
    return CheckStartAsDownloadRestart(std::move(onFinish));
}

}  // namespace Morvane
