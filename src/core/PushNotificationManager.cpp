/*
 * Schedules a local notification when the app is paused, loses focus or quits, and withdraws it
 * when the focus returns. Start runs Initialize, which sets up the plug-in and then publishes the
 * component as the shared instance. The static Register and Unregister go through that instance
 * and do nothing while there is none, whereas the leaving events register directly on the
 * component that receives them. A failed plug-in call ends in an error log entry, with no retry.
 */
#include "core/PushNotificationManager.h"

#include "content/text/TextData.h"
#include "engine/DebugLogManager.h"
#include "engine/Log.h"
#include "engine/NotificationPlugin.h"
#include "engine/Settings.h"

namespace PushNotification {

using Morvane::DebugLogManager;
using engine::NotificationPlugin;

namespace {

void PluginFailed(const char* call) {
    engine::Log::Error(std::string("notification plug-in call failed: ") + call + " on class '" +
                       PushNotificationManager::PluginClass() + "'");
}

}  // namespace

// The names serve the log texts, while the plug-in gets the number itself. A value outside the
// enum yields an empty name.
const char* PushNotificationManager::IdName(NotificationId id) {
    switch (id) {
        case NotificationId::OnTest: return "OnTest";
        case NotificationId::OnApplicationQuit: return "OnApplicationQuit";
    }
    return "";
}

std::string PushNotificationManager::PluginClass() {
    return engine::Settings::GetString("notifications.plugin_class", "fennigo.notification.LocalNotification");
}

void PushNotificationManager::Initialize() {
    // Initialize is public as well as run by Start; the flag makes a repeated call return here, so
    // one component sets up the plug-in once.
    if (m_Initialized) return;
    InitializeInner();
    engine::Object::DontDestroyOnLoad(this);
    s_Instance = this;
    m_Initialized = true;
}

void PushNotificationManager::InitializeInner() {
    engine::Log::Info("PushNotification Initialize");
    if (!NotificationPlugin::LNInitialize(PluginClass())) PluginFailed("LNInitialize");
}

void PushNotificationManager::OnSuspendOrQuit() {
    // Pause, focus loss and quit all use this same id, the one the focus gain withdraws. With 1
    // hour, 30 minutes and 5 seconds the delay is 3600 + 1800 + 5 = 5405 seconds.
    RegisterLocalNotification(NotificationId::OnApplicationQuit, Morvane::TextData::GetText("Push_Title"), Morvane::TextData::GetText("Push_Message"),
                              DelaySeconds());
}

void PushNotificationManager::Register(NotificationId id, const std::string& title, const std::string& message,
                                       int intervalSec) {
    if (s_Instance != nullptr) s_Instance->RegisterLocalNotification(id, title, message, intervalSec);
}

void PushNotificationManager::Unregister(NotificationId id) {
    if (s_Instance != nullptr) s_Instance->UnregisterLocalNotification(id);
}

void PushNotificationManager::RegisterLocalNotification(NotificationId id, const std::string& title,
                                                        const std::string& message, int intervalSec) {
    engine::Log::Info(std::string("LocalNotification Register type:") + IdName(id) + " msg:" + message +
                      " interval:" + std::to_string(intervalSec));
    DebugLogManager::addLog("Push Notification", "Message : " + message + " Interval : " + std::to_string(intervalSec),
                            3.0f, DebugLogManager::logType::def);
    if (!NotificationPlugin::LNRegisterNotification(PluginClass(), static_cast<int>(id), title, message, intervalSec))
        PluginFailed("LNRegisterNotification");
}

void PushNotificationManager::UnregisterLocalNotification(NotificationId id) {
    engine::Log::Info(std::string("LocalNotification Unregister type:") + IdName(id));
    DebugLogManager::addLog("Push Notification", std::string("UnregisterLocalNotification Type : ") + IdName(id),
                            15.0f, DebugLogManager::logType::def);
    if (!NotificationPlugin::LNUnregisterNotification(PluginClass(), static_cast<int>(id)))
        PluginFailed("LNUnregisterNotification");
}

bool PushNotificationManager::GetOSSetting() {
    const auto enabled = NotificationPlugin::LNIsEnable(PluginClass());
    if (!enabled) PluginFailed("LNIsEnable");
    // A failed query leaves the optional empty and counts as disabled; the error log entry alone
    // tells it from a real false.
    return enabled.value_or(false);
}

void PushNotificationManager::Start() { Initialize(); }

void PushNotificationManager::OnApplicationPause(bool pause) {
    // The end of a pause changes nothing here, since withdrawal is left to the focus gain.
    if (pause) OnSuspendOrQuit();
}

void PushNotificationManager::OnApplicationFocus(bool focus) {
    engine::Log::Info(std::string("Application Focus : ") + (focus ? "True" : "False"));
    if (focus) Unregister(NotificationId::OnApplicationQuit);
    else OnSuspendOrQuit();
}

void PushNotificationManager::OnApplicationQuit() { OnSuspendOrQuit(); }

}  // namespace PushNotification
