#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/AssetBundleManager.h"
#include "core/AppSystem.h"
#include "core/GameRegistration.h"
#include "core/InitController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SystemInfo.h"
#include "engine/ui/UIScreen.h"
#include "save/SaveData.h"
#include "transfer/SaveDataMigrationController.h"

using namespace Morvane;
using engine::SystemLanguage;

namespace {

TEST(AppSystemStart, LanguageAndPackageVariantFromTheSystemLanguage) {
    const std::pair<SystemLanguage, Language> cases[] = {
        {SystemLanguage::French, Language::fr},     {SystemLanguage::German, Language::de},
        {SystemLanguage::Japanese, Language::jp},   {SystemLanguage::English, Language::en},
        {SystemLanguage::Chinese, Language::en},    {SystemLanguage::Korean, Language::en},
        {SystemLanguage::Italian, Language::en},    {SystemLanguage::Spanish, Language::en},
        {SystemLanguage::Portuguese, Language::en}, {SystemLanguage::Turkish, Language::en},
        {SystemLanguage::Unknown, Language::en}};
    for (const auto& [system, language] : cases) {
        engine::SystemInfo::SetSystemLanguage(system);
        AppSystem::Initialize();
        EXPECT_EQ(AppSystem::Language(), language) << int(system);
        EXPECT_EQ(AssetBundles::AssetBundleManager::ActiveVariants(), std::vector<std::string>{std::string(LanguageName(language))});
    }
    // The device's locale names the language when nothing is set.
    EXPECT_EQ(engine::SystemInfo::FromLocale("de_DE.UTF-8"), SystemLanguage::German);
    EXPECT_EQ(engine::SystemInfo::FromLocale("ja"), SystemLanguage::Japanese);
    EXPECT_EQ(engine::SystemInfo::FromLocale("C.UTF-8"), SystemLanguage::Unknown);
}

// What follows the first scene, by the files on the device.
class NextControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameTypes();
        AppSystem::Initialize();
    }
    static void Touch(const std::string& path) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path) << "x";
    }
    void RunInitController() {
        engine::GameObject::Create("Init")->AddComponent<InitController>();
        engine::Engine::Tick();
    }
    static bool Panel() { return engine::GameObject::Find(SaveDataMigrationController::kObjectName) != nullptr; }
    static bool DownloadController() { return engine::GameObject::Find(InitController::kDownloadControllerName) != nullptr; }
};

TEST_F(NextControllerTest, AnyUserFileGoesStraightToTheDownloadController) {
    for (auto path : {SaveData::GetUserDataFilePath, SaveData::GetUserDataMirrorFilePath, SaveData::GetUserDataBackupFilePath}) {
        std::filesystem::remove_all(SaveData::GetDataDirectoryPath());
        engine::Engine::Reset();
        Touch(path());
        RunInitController();
        EXPECT_FALSE(Panel()) << path();
        EXPECT_TRUE(DownloadController()) << path();
        EXPECT_FALSE(engine::GameObject::Find("Init"));  // the first controller is gone
    }
}

TEST_F(NextControllerTest, WithoutAUserFileTheTransferScreensComeFirst) {
    // No interrupted download: the restore question, then (whatever the answer) the download.
    RunInitController();
    ASSERT_TRUE(Panel());
    EXPECT_FALSE(DownloadController());
    EXPECT_FALSE(engine::GameObject::Find("Init"));
    engine::UIDriver driver;
    ASSERT_EQ(engine::GameObject::Find(SaveDataMigrationController::kObjectName)->childCount(), 3);  // text, yes, no
    driver.Press(engine::UIScreen::PathOf(*engine::GameObject::Find(SaveDataMigrationController::kObjectName)->GetChild(1)));
    engine::Engine::Tick();
    EXPECT_FALSE(Panel());
    EXPECT_TRUE(DownloadController());

    // An interrupted download: its screen instead of the question, then the download.
    engine::Engine::Reset();
    RegisterGameTypes();
    Touch(SaveDataMigrationController::WorkFilePath(SaveDataMigrationController::DOWNLOAD_WORK_FILE));
    RunInitController();
    auto* panel = engine::GameObject::Find(SaveDataMigrationController::kObjectName);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->childCount(), 2);  // text and one button
    driver.Press(engine::UIScreen::PathOf(*panel->GetChild(1)));
    engine::Engine::Tick();
    EXPECT_TRUE(DownloadController());
}

}  // namespace
