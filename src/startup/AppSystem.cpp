/*
 * Sets up language, content loader and scene switching in that order, and runs the review question
 * as a pair of notifier events, one that shows the dialog and one that brings back its answer.
 */
#include "startup/AppSystem.h"

#include <any>

#include "content/AssetBundleLoader.h"
#include "content/AssetBundleManager.h"
#include "content/text/TextData.h"
#include "core/EventNotifier.h"
#include "engine/PermissionService.h"
#include "engine/Settings.h"
#include "engine/SystemInfo.h"
#include "scene/SceneManagement.h"

namespace Morvane {

Language AppSystem::GetSystemLanguage() {
    switch (engine::SystemInfo::systemLanguage()) {
        case engine::SystemLanguage::French: return Morvane::Language::fr;
        case engine::SystemLanguage::German: return Morvane::Language::de;
        case engine::SystemLanguage::Japanese: return Morvane::Language::jp;
        default: return Morvane::Language::en;
    }
}

void AppSystem::Initialize() {
    // Comes first because the package variant below is named after it.
    _lang = GetSystemLanguage();
    AssetBundleLoader::Init();
    AssetBundles::AssetBundleManager::ActiveVariants({std::string(LanguageName(_lang))});
    SceneManagement::Init();
}

std::string AppSystem::StoreReviewUrl() {
    return engine::Settings::GetString("app.store_review_url", "market://details?id=" + engine::PermissionService::PackageName());
}

void AppSystem::RequestReview(std::function<void()> onFinish) {
    // The listener is added before the dialog is requested, so even an immediate answer reaches
    // it.
    EventNotifier::AddOneListener(EventNotifier::Type::UI_OnOutYesNoDialog, [onFinish = std::move(onFinish)](const std::any& answer) {
        // The pointer form of any_cast gives null for a payload that is not a bool; that counts as
        // no, and onFinish still runs.
        const bool* yes = std::any_cast<bool>(&answer);
        if (yes && *yes) engine::PermissionService::StartActivity({"android.intent.action.VIEW", StoreReviewUrl(), "", 0});
        if (onFinish) onFinish();
    });
    EventNotifier::Notify(EventNotifier::Type::UI_DispYesNoDialog, TextData::GetText("RequestReview"));
}

}  // namespace Morvane
