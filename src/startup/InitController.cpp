/*
 * Takes the game from its first object to loaded static data. The component sets up the texts and
 * the objects that outlive scenes, loads the built-in parameters, then hands over to the download
 * controller, directly or by way of the save migration, and destroys itself. LoadStaticData is a
 * separate stage: it gathers the parameter, master and resource loads in one join, whose end
 * prepares the player data and then calls back. The same steps serve a blocking and an
 * asynchronous run, chosen by whether a callback was given.
 */
#include "startup/InitController.h"

#include "content/AssetBundleLoader.h"
#include "content/MultiLoader.h"
#include "content/master/Master.h"
#include "content/param/GameParam.h"
#include "content/param/ParamSO.h"
#include "content/text/TextData.h"
#include "core/analytics/AnalyticsUtility.h"
#include "core/sound/BGMSettingSO.h"
#include "download/AssetBundleDLController.h"
#include "dressup/CStencilsParameterManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/assets/ObjectTree.h"
#include "engine/ui/EventSystem.h"
#include "pet/mind/AnimalThinkBase.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "startup/AppSystem.h"
#include "transfer/SaveDataMigrationController.h"
#include "ui/Loading.h"
#include "ui/UICommon.h"

namespace Morvane {
namespace {

// The copy is marked to survive scene loads, since the object holding the template is destroyed at
// the end of start-up. A template that was not set is skipped.
void KeepCopy(const std::shared_ptr<engine::TemplateAsset>& tree) {
    if (!tree) return;
    if (engine::GameObject* copy = engine::ObjectTree::Instantiate(*tree)) engine::Object::DontDestroyOnLoad(copy);
}

// One master kind as a step of the join.
template <class Kind>
void QueueMaster(MultiLoader& join, Language lang, const char* name, bool async,
                 std::function<void()> after = nullptr) {
    // The inner callback runs after before done, so the join cannot end until the extra step has
    // been carried out. The name is kept as a bare pointer and may be read later; it must outlive
    // the load, which the literals passed below do.
    join.LoadAnywhere([lang, name, async, after](std::function<void()> done) {
        Kind::Init(lang, name, [after, done] {
            if (after) after();
            done();
        }, async);
    }, nullptr);
}

// A resident package: the asset is asked for with its package kept open; the step is done at once.
template <class T>
void QueueResident(MultiLoader& join, const char* bundle, const char* asset, bool async) {
    join.LoadAnywhere([bundle, asset, async](std::function<void()> done) {
        // In the asynchronous case no callback is given and the join does not wait for the asset,
        // so code that runs at its end cannot count on it being there yet.
        if (async) AssetBundleLoader::LoadAssetAsync<T>(bundle, asset, nullptr, true);
        else AssetBundleLoader::LoadAsset<T>(bundle, asset);
        done();
    }, nullptr);
}

// The music settings arrive as a table naming clips of their own package; loading the table
// enables them.
void EnableBGMSetting(std::shared_ptr<engine::TableAsset> table) {
    if (!table) return;  // the failed load has been logged
    // Clips are fetched with the blocking call, also when the table itself came asynchronously. A
    // name without a clip gives null.
    auto fromPackage = [](const std::string& name) -> engine::AudioClipPtr {
        auto clip = AssetBundleLoader::LoadAsset<engine::AudioClipAsset>("bgm_setting", name);
        return clip ? clip->clip() : nullptr;
    };
    if (auto so = BGMSettingSO::FromJson(table->data(), fromPackage)) so->OnEnable();
}

}  // namespace

void InitController::Register() {
    // The quoted names are the keys by which data fills the fields, so renaming one here means
    // changing the data too.
    engine::ComponentRegistry::Register<InitController>(kName)
        .Field("textParamSO", &InitController::textParamSO)
        .Field("_loadingAnim", &InitController::_loadingAnim)
        .Field("_touchEffectManagerPrefab", &InitController::_touchEffectManagerPrefab);
}

void InitController::Awake() {
    // Texts are set up only if the asset is present and its table can be read; otherwise TextData
    // is not touched.
    if (textParamSO) {
        if (auto table = ReadTableAsset<TextParamSO>(textParamSO->data(), textParamSO->name()))
            TextData::Init(AppSystem::Language(), *table);
    }
    KeepCopy(_loadingAnim);
    KeepCopy(_touchEffectManagerPrefab);
}

void InitController::Start() {
    // The built-in parameters come before the next controller is created. The analytics call uses
    // no member, so it does not depend on this object, which CreateNextController has by then
    // given up to Destroy.
    LoadBuiltInStaticData();
    CreateNextController();
    AnalyticsUtility::Instance().InitializeAnalytice();
}

void InitController::LoadBuiltInStaticData() { GameParam::LoadBuiltInParams(); }

void InitController::CreateNextController() {
    // An existing save goes straight to the download. Without one, the migration code is first
    // asked whether this is a restart for a download, and the first-start question follows only if
    // it says no.
    if (SaveData::ExistsUserDataFile()) {
        CreateAssetBundleDLController();
    } else {
        // Captures nothing, so it can still be called after this object is gone.
        auto handOver = [] { CreateAssetBundleDLController(); };
        if (!SaveDataMigrationController::CheckStartAsDownloadRestart(handOver))
            SaveDataMigrationController::StartAsFirstMigrationConfirm(handOver);
    }
    engine::Object::Destroy(gameObject());
}

void InitController::CreateAssetBundleDLController() {
    // The controller is found by its object name, so a second call changes neither it nor its
    // language.
    if (engine::GameObject::Find(kDownloadControllerName)) return;  // one per process
    // Set before Create, so the controller starts out with the right language.
    AssetBundleDLController::SetLanguage(AppSystem::Language());
    AssetBundleDLController::Create();
}

void InitController::LoadStaticData(std::function<void()> on_initialized) {
    // Shared by the steps and the end handler through a shared_ptr, because asynchronous callbacks
    // can run after this function has returned and its locals are gone.
    struct Work {
        std::function<void()> on_initialized;
        std::function<void()> bundle_instantiate;
        bool async = false;
        Language lang = Language::jp;
    };
    auto work = std::make_shared<Work>();
    work->on_initialized = std::move(on_initialized);
    // Having a callback is what selects asynchronous loading; a null one makes every step block.
    // The member is tested because the parameter has just been moved from.
    work->async = static_cast<bool>(work->on_initialized);
    work->lang = AppSystem::Language();
    const bool async = work->async;
    const Language lang = work->lang;

    MultiLoader join;
    join.OnLoaded([work] {
        // Player data is prepared before the caller's callback, which may therefore use it. The
        // curtain lookup comes last so that it also finds objects created by the two callbacks.
        UserData::Init();
        if (work->on_initialized) work->on_initialized();
        if (work->bundle_instantiate) work->bundle_instantiate();
        // The scene-switch curtain listens from its creation on, not from its first frame.
        if (engine::GameObject* copy = engine::GameObject::Find("UILoading(Clone)"))
            for (auto* curtain : copy->GetComponentsInChildren<CurtainBehaviour>(true))
                if (curtain->loading()) curtain->InitCurtain();
    });
    join.LoadAnywhere([work, async](std::function<void()> done) {
        // The last argument is the shared member that the end handler reads, so what the fixed
        // bundle leaves to be instantiated is done after all steps have reported.
        AssetBundleLoader::LoadFixedBundle(done, async, work->bundle_instantiate);
    }, nullptr);
    join.LoadAnywhere([lang, async](std::function<void()> done) {
        // The tutorial's language and the stencil parameters are handled inside the callback, when
        // the parameters have arrived, and before done, so the join's end finds both ready.
        GameParam::LoadParams([lang, done] {
            if (auto tutorial = GameParam::TutorialParam()) tutorial->Init(lang);
            CStencilsParameterManager::LoadParameters();
            done();
        }, async);
    }, nullptr);
    QueueMaster<Master::Food>(join, lang, "food", async);
    QueueMaster<Master::Disc>(join, lang, "disc", async);
    QueueMaster<Master::Feather>(join, lang, "feather", async);
    QueueMaster<Master::ThrowToy>(join, lang, "throw_toy", async);
    QueueMaster<Master::Interior>(join, lang, "interior", async);
    QueueMaster<Master::Dress>(join, lang, "dress", async);
    QueueMaster<Master::Skirt>(join, lang, "skirt", async);
    QueueMaster<Master::HeadAccesory>(join, lang, "head_accesory", async);
    QueueMaster<Master::GlassAccesory>(join, lang, "glass_accesory", async);
    QueueMaster<Master::NeckAccesory>(join, lang, "neck_accesory", async);
    QueueMaster<Master::BodyAccesory>(join, lang, "body_accesory", async);
    QueueMaster<Master::RoomPattern>(join, lang, "room_pattern", async);
    QueueMaster<Master::RoomTheme>(join, lang, "room_theme", async);
    QueueMaster<Master::AnimalPersonality>(join, lang, "animal_personality", async);
    QueueMaster<Master::Achievement>(join, lang, "achievement", async);
    QueueMaster<Master::DiscGameDogs>(join, lang, "disc_game_dogs", async);
    // The only master with an extra step: its texts are switched to the chosen language once the
    // rows are in.
    QueueMaster<Master::LoginBonus>(join, lang, "login_bonus", async, [lang] { LoginBonusTextParam::SwitchLanguage(lang); });
    join.LoadAnywhere([async](std::function<void()> done) { AnimalThinkBase::LoadParams(done, async); }, nullptr);
    QueueResident<engine::Font>(join, "font", "FOT-NewCinemaAStd-D", async);
    QueueResident<engine::Asset>(join, "icon_tex", "acc_body_float", async);
    join.LoadAnywhere([async](std::function<void()> done) {
        engine::Log::Info("--- start Load");
        // The asynchronous branch reports done without waiting, so the music settings may be
        // enabled after the join has ended; the blocking branch enables them before done.
        if (async) AssetBundleLoader::LoadAssetAsync<engine::TableAsset>("bgm_setting", "BGMSetting", &EnableBGMSetting, true);
        else EnableBGMSetting(AssetBundleLoader::LoadAsset<engine::TableAsset>("bgm_setting", "BGMSetting"));
        engine::Log::Info("--- end   Load");
        done();
    }, nullptr);
    // Called after the end handler and all steps are in place, since blocking steps can finish
    // within this call.
    join.Start();
    // The first scene's own event system served its screens until now; the kept one replaces it
    // (two would take every touch twice).
    while (engine::EventSystem* sceneSystem = engine::EventSystem::current()) sceneSystem->enabled(false);
    // Must follow the loop, which disables whichever system is current until none is left and
    // would switch off the new one as well.
    UICommon::CreateEventSystem();
}

}  // namespace Morvane
