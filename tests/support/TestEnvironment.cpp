/*
 * Gives each test the same starting point: static facades back in their initial state and an empty
 * folder of its own under the temporary directory. ResetAll does the work and shares one folder
 * name, g_folder, with TestFolder and RemoveTestFolder. It deletes the old folder, makes the new
 * one, then resets the facades and points the paths into it. OwnHome lasts for the whole program
 * run instead, and LoadEnglishTexts is for use inside a test, after the reset.
 */
#include "support/TestEnvironment.h"

#include <filesystem>
#include <unistd.h>

#include "content/AssetBundleLoader.h"
#include "engine/ar/ARPlanes.h"
#include "engine/capture/Gallery.h"
#include "engine/render/Texture.h"
#include "content/AssetBundleManager.h"
#include "content/master/Master.h"
#include "download/DownloadAssetBundleUtils.h"
#include "download/DownloadDiff.h"
#include "download/AssetBundleDLController.h"
#include "content/AnimalEffect.h"
#include "engine/assets/AssetMemory.h"
#include "core/AndroidBackKey.h"
#include "core/Revision.h"
#include "core/CAdService.h"
#include "core/EventNotifier.h"
#include "core/PushNotificationManager.h"
#include "core/analytics/AnalyticsUtility.h"
#include "engine/AdvertService.h"
#include "engine/AnalyticsService.h"
#include "content/ContentTables.h"
#include "content/text/TextData.h"
#include "dressup/CStencilsParameterManager.h"
#include "pet/mind/AnimalThinkBase.h"
#include "pet/mind/AnimalThinkStand.h"
#include "engine/Clock.h"
#include "engine/animation/AnimationEventRegistry.h"
#include "engine/animation/Animator.h"
#include "ui/Loading.h"
#include "ui/ButtonSelector.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/Input.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/NotificationPlugin.h"
#include "engine/Paths.h"
#include "engine/PermissionService.h"
#include "engine/Preferences.h"
#include "engine/Application.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/Settings.h"
#include "engine/Storage.h"
#include "save/ItemSaveData.h"
#include "engine/DebugLogManager.h"
#include "core/DevelopmentInfo.h"
#include "progress/Option.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Microphone.h"
#include "engine/physics/Physics.h"
#include "engine/render/Light.h"
#include "engine/render/Shader.h"
#include "engine/render/QualitySettings.h"
#include "core/sound/Audio.h"
#include "core/sound/AudioSettingSO.h"
#include "core/sound/BGMSettingSO.h"
#include "core/sound/VoiceSettingSO.h"
#include "core/analytics/AnalyticsDataFile.h"
#include "save/RoomDataAccessor.h"
#include "save/AnimalDataAccessor.h"
#include "save/SaveData.h"
#include "save/SystemData.h"
#include "save/UserData.h"
#include "save/VoiceData.h"
#include "voice/CVoiceInputManager.h"
#include "scene/SceneManagement.h"
#include "engine/SystemInfo.h"
#include "furniture/Interiors.h"
#include "pet/body/AnimalUtils.h"
#include "pet/body/motion/AnimalMoveManager.h"
#include "room/RoomController.h"
#include "room/RoomFSM.h"
#include "startup/AppSystem.h"

namespace testsupport {
namespace {
std::string g_folder;
}

std::string TestFolder() { return g_folder; }

// Can be called twice in a row: the second call finds an empty name and returns before touching
// the disk, though it still resets the save data.
void RemoveTestFolder() {
    Morvane::SaveData::Reset();  // joins the save thread before its folder goes
    if (g_folder.empty()) return;
    std::error_code ec;
    // The overload with an error code does not throw, so a folder that cannot be deleted stays
    // behind without failing the test.
    std::filesystem::remove_all(g_folder, ec);
    g_folder.clear();
}

void UseBuiltStreamingAssets() { engine::Paths::SetStreamingAssetsPath(FENNIGO_DEFAULT_STREAMING_ASSETS); }

// The process id alone names the folder, so two of these objects in one program would share it and
// the first destructor would delete it under the other.
OwnHome::OwnHome() {
    namespace fs = std::filesystem;
    _folder = (fs::temp_directory_path() / ("fennigo-home-" + std::to_string(getpid()))).string();
    fs::create_directories(_folder);
    // The final 1 replaces a HOME that is already set. The destructor does not restore the old
    // value, so the object has to outlive whatever reads HOME; main keeps it until RUN_ALL_TESTS
    // has returned.
    setenv("HOME", _folder.c_str(), 1);
    // XDG_DATA_HOME takes precedence over the default below HOME, so leaving it set could still
    // lead to the user's folder.
    unsetenv("XDG_DATA_HOME");
}

OwnHome::~OwnHome() {
    std::error_code ec;
    std::filesystem::remove_all(_folder, ec);
}

std::string SourceDir() { return FENNIGO_SOURCE_DIR; }
std::string PackerPath() { return FENNIGO_PACKER; }

void ResetAll() {
    namespace fs = std::filesystem;
    // Has to run while g_folder still holds the old name; once that is overwritten, the old folder
    // would stay on disk.
    RemoveTestFolder();
    // The process id separates programs running side by side, the counter the folders within one
    // program. The listener calls ResetAll at the start and the end of a test, so the first test
    // works in a folder ending in -0 and the second in one ending in -2.
    static int counter = 0;
    g_folder = (fs::temp_directory_path() /
                ("fennigo-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++)))
                   .string();
    fs::create_directories(g_folder + "/persistent");
    fs::create_directories(g_folder + "/cache");

    engine::Log::SetEchoLevel(engine::LogLevel::Error);
    engine::Engine::Reset();
    engine::ComponentRegistry::Reset();
    engine::Animator::Reset();
    engine::AnimationEventRegistry::Reset();
    engine::StateMachineBehaviourRegistry::Reset();
    engine::Clock::UseSystem();
    engine::Settings::Reset();
    // Comes before the setters so that it cannot undo them. The persistent and cache folders exist
    // by now; gallery and data are just paths here, not yet created.
    engine::Paths::Reset();
    engine::Paths::SetPersistentDataPath(g_folder + "/persistent");
    engine::Paths::SetTemporaryCachePath(g_folder + "/cache");
    engine::Paths::SetGalleryPath(g_folder + "/gallery");
    engine::Paths::SetDataPath(g_folder + "/data");
    engine::Random::InitState(12345);
    engine::MainThread::Clear();
    engine::Input::Reset();
    engine::Screen::Reset();
    // The figure set after this reset is 64 * 2^30 = 68,719,476,736 bytes; it is computed in 64
    // bits because it does not fit a 32-bit int.
    engine::Storage::Reset();
    // Tests see a roomy device whatever the disk of the machine running them holds; the
    // low-storage paths set their own figure.
    engine::Storage::SetAvailableBytes(std::int64_t{64} << 30);
    engine::Preferences::Reset();
    engine::Application::Reset();
    engine::AnalyticsService::Reset();
    engine::AdvertService::Reset();
    engine::ARPlanes::Reset();
    engine::Gallery::Reset();
    engine::Graphics::Reset();
    engine::NotificationPlugin::Reset();
    engine::PermissionService::Reset();
    Morvane::AndroidBackKey::Reset();
    Morvane::Revision::Reset();
    Morvane::Loading::Reset();
    Morvane::ButtonSelector::Reset();
    engine::SpriteAtlas::Reset();
    Morvane::ShortLoading::Reset();
    Morvane::EventNotifier::Reset();
    Morvane::CAdService::Reset();
    PushNotification::PushNotificationManager::Reset();
    Morvane::AnalyticsUtility::Reset();
    Morvane::InteriorSaveData::ResetSmallInteriorQuery();
    engine::Microphone::Reset();
    Morvane::CVoiceInputManager::Reset();
    engine::AudioPlayLog::Reset();
    engine::Physics::Reset();
    engine::Shader::Reset();
    engine::RenderSettings::Reset();
    engine::QualitySettings::Reset();
    Morvane::AudioSettingSO::Reset();
    Morvane::BGMSettingSO::Reset();
    Morvane::VoiceSettingSO::Reset();
    Morvane::Audio::Reset();
    AssetBundles::AssetBundleManager::Reset();
    Morvane::AssetBundleLoader::Reset();
    Master::ResetAllKinds();
    Morvane::DownloadAssetBundleUtils::Reset();
    DownloadUserData::Reset();
    AssetBundleDLController::Reset();
    Morvane::AnimalEffect::Reset();
    engine::AssetMemory::Reset();
    Morvane::AnalyticsDataFile::Reset();
    Morvane::RoomDataAccessor::ResetDefaultPatternSource();
    Morvane::ResetContentTables();
    Morvane::AnimalThinkBase::Reset();
    Morvane::AnimalThinkBase::ResetInteriors();
    Morvane::AnimalThinkStand::ResetRoomEdgeSize();
    Morvane::CStencilsParameterManager::Reset();
    Morvane::UserData::Reset();
    Morvane::VoiceData::Reset();
    Morvane::SystemData::Reset();
    // These three hooks are cleared by hand so that a callback installed by one test cannot be
    // called during the next.
    Morvane::SystemSaveDataAccessor::SetResolutionApplier(nullptr);
    Morvane::DebugLogManager::MenuRegistration = nullptr;
    Morvane::UIOptionExtra::DeleteAllCache = nullptr;
    Morvane::DevelopmentInfo::Reset();
    Morvane::PetCareEffects::Reset();
    Morvane::SceneManagement::Reset();
    engine::SystemInfo::Reset();
    Morvane::AnimalUtils::Reset();
    Morvane::AnimalMoveManager::Reset();
    Morvane::ResetFurniture();
    Morvane::RoomFSM::Reset();
    Morvane::AppSystem::Reset();
}

// Fills just the id and the English column of each row; the other columns keep their defaults.
void LoadEnglishTexts(const std::vector<std::pair<std::string, std::string>>& rows) {
    Morvane::TextParamSO table;
    for (const auto& [key, text] : rows) {
        Morvane::TextParam row;
        row.id = key;
        row.en = text;
        table.AddParam(std::any(row));
    }
    Morvane::TextData::Init(Morvane::Language::en, table);
}

}  // namespace testsupport
