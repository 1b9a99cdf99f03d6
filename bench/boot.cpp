// The start of the game for a returning player, from the before-first-scene hook to the end of
// the title (all static data, the save files, the room scene), next to merely reading and
// decrypting the same save files and opening the same content packages. Prints the ratio.
#include "Ratio.h"

#include <filesystem>

#include "content/AssetBundleLoader.h"
#include "content/AssetBundleManager.h"
#include "content/ContentTables.h"
#include "startup/AppSystem.h"
#include "core/EventNotifier.h"
#include "startup/GameRegistration.h"
#include "scene/SceneManagement.h"
#include "debug/BootPlayer.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Paths.h"
#include "engine/assets/Package.h"
#include "progress/ResolutionSettings.h"
#include "save/SaveData.h"
#include "save/SystemData.h"
#include "save/UserData.h"
#include "ui/Loading.h"

using namespace Morvane;

namespace {

// The static state a boot leaves behind, dropped between runs.
void ResetGame() {
    SaveData::Reset();
    engine::Engine::Reset();
    engine::MainThread::Clear();
    EventNotifier::Reset();
    AssetBundles::AssetBundleManager::Reset();
    AssetBundleLoader::Reset();
    Loading::Reset();
    ShortLoading::Reset();
    SceneManagement::Reset();
    ResetContentTables();
    UserData::Reset();
    SystemData::Reset();
}

struct ReturningPlayer {
    ReturningPlayer() {
        engine::Log::SetEchoLevel(engine::LogLevel::Error);
        path = (std::filesystem::temp_directory_path() / "fennigo-bench-boot").string();
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        engine::Paths::SetPersistentDataPath(path);
        RegisterGameTypes();
        AppSystem::Initialize();
        UserData::Init();
        UserData::AddAnimalData(-1);
        SaveData::Init();
        UserData::SaveAsync(nullptr);
        SystemData::GetSystemSaveData().Data()._termsOfServiceVersion = 1000000;
        SystemData::GetSystemSaveData().Data()._privacyPolicyVersion = 1000000;
        SystemData::SaveAsync(nullptr);
        SaveData::WaitForJobs();
        ResetGame();
    }
    ~ReturningPlayer() {
        ResetGame();
        std::filesystem::remove_all(path);
    }
    std::string path;
};

ReturningPlayer& Player() {
    static ReturningPlayer player;
    return player;
}

void BM_BootToTitleFinish(benchmark::State& state) {
    Player();
    for (auto _ : state) {
        BootPlayer player;
        BootPlayer::Boot();
        const bool finished = player.PlayToTitleFinish();
        state.PauseTiming();
        ResetGame();
        state.ResumeTiming();
        if (!finished) {
            state.SkipWithError("the title did not finish");
            break;
        }
    }
}
BENCHMARK(BM_BootToTitleFinish)->Unit(benchmark::kMillisecond);

bool ReadAndDecryptSaveFiles() {
    bool system = false, user = false;
    SystemData::LoadAsync([&](bool ok) { system = ok; });
    UserData::Init();
    UserData::LoadAsync([](SaveData::UserDataLoadSource) { return true; },
                        [&](bool ok, SaveData::UserDataLoadSource) { user = ok; });
    SaveData::WaitForJobs();
    return system && user;
}

size_t OpenPackages(const std::vector<std::string>& files) {
    size_t opened = 0;
    for (const auto& file : files)
        if (auto package = engine::Package::OpenFromFile(file)) {
            ++opened;
            package->Unload();
        }
    return opened;
}

// The reference: the boot's file work alone.
void BM_ReadSavesAndOpenPackages(benchmark::State& state) {
    Player();
    SaveData::Init();
    // The loaded system record applies its screen settings, as at a boot, to the instance the
    // boot's settings template makes.
    engine::GameObject::Create("ResolutionSettings")->AddComponent<ResolutionSettings>();
    const std::string folder = engine::Paths::StreamingAssetsPath() + AssetBundleLoader::kSourceDirectory;
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(entry.path().string());
    for (auto _ : state) {
        if (!ReadAndDecryptSaveFiles()) {
            state.SkipWithError("the save files did not load");
            break;
        }
        benchmark::DoNotOptimize(OpenPackages(files));
    }
    state.counters["packages"] = static_cast<double>(files.size());
    ResetGame();
}
BENCHMARK(BM_ReadSavesAndOpenPackages)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHRATIO_MAIN("BM_BootToTitleFinish", "BM_ReadSavesAndOpenPackages")
