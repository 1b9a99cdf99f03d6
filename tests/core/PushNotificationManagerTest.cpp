/*
 * Sends focus, pause and quit signals to a PushNotificationManager and reads what reaches the
 * notification plugin. Losing focus, pausing or quitting schedules a local notification after the
 * interval set on the component, and regaining focus withdraws it. The first Engine::Tick
 * initialises the plugin; before that, leaving still schedules but withdrawing does nothing. The
 * plugin keeps a list of scheduled entries and a list of calls, so a replaced entry can be told
 * from one registered once.
 */
#include <gtest/gtest.h>

#include "core/PushNotificationManager.h"
#include "engine/DebugLogManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/NotificationPlugin.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "support/TestEnvironment.h"

using Morvane::DebugLogManager;
using PushNotification::PushNotificationManager;
using engine::Engine;
using engine::NotificationPlugin;
using Calls = std::vector<std::string>;

namespace {

// Sets the interval before the first frame, so the manager returned is awake but not started. A
// test that needs it initialised must run Engine::Tick itself.
PushNotificationManager* Make(int hour = 0, int minute = 0, int second = 5) {
    auto* manager = engine::GameObject::Create("PushNotification")->AddComponent<PushNotificationManager>();
    manager->m_IntervalHour = hour;
    manager->m_IntervalMin = minute;
    manager->m_IntervalSec = second;
    return manager;
}

}  // namespace

TEST(PushNotificationManager, LeavingSchedulesAndReturningWithdraws) {
    PushNotificationManager* manager = Make();
    Engine::Tick();  // Start: initialised once, kept across scene loads
    Engine::Tick();
    EXPECT_EQ(PushNotificationManager::Instance(), manager);
    EXPECT_EQ(manager->gameObject()->scene().name(), "DontDestroyOnLoad");
    engine::LogCapture log;
    Engine::SendApplicationFocus(false);
    // Leaving the app gives both signals, and each registers id 1. The second replaces the first,
    // so there is one scheduled entry but two register calls in the list below.
    Engine::SendApplicationPause(true);
    ASSERT_EQ(NotificationPlugin::Scheduled().size(), 1u);
    EXPECT_EQ(NotificationPlugin::Scheduled()[0].id, 1);
    EXPECT_EQ(NotificationPlugin::Scheduled()[0].seconds, 5);
    Engine::SendApplicationPause(false);  // a resume alone withdraws nothing
    EXPECT_EQ(NotificationPlugin::Scheduled().size(), 1u);
    Engine::SendApplicationFocus(true);
    EXPECT_TRUE(NotificationPlugin::Scheduled().empty());
    EXPECT_EQ(NotificationPlugin::Calls(),
              (Calls{"LNInitialize", "LNRegisterNotification 1 5", "LNRegisterNotification 1 5",
                     "LNUnregisterNotification 1"}));
    EXPECT_TRUE(log.Contains("Application Focus : False"));
    EXPECT_TRUE(log.Contains("Application Focus : True"));
    EXPECT_TRUE(log.Contains("LocalNotification Register type:OnApplicationQuit msg:"));
    EXPECT_TRUE(log.Contains("LocalNotification Unregister type:OnApplicationQuit"));
}

TEST(PushNotificationManager, DelayComesFromTheIntervalFields) {
    struct Case {
        int h, m, s, seconds;
    };
    // The delay is hours * 3600 + minutes * 60 + seconds: 1 h 30 min gives 3600 + 1800 = 5400, and
    // 2 min 3 s gives 120 + 3 = 123.
    for (const Case& c : {Case{0, 0, 5, 5}, Case{1, 30, 0, 5400}, Case{0, 2, 3, 123}}) {
        NotificationPlugin::Reset();
        PushNotificationManager* manager = Make(c.h, c.m, c.s);
        Engine::Tick();
        Engine::SendApplicationQuit();
        ASSERT_EQ(NotificationPlugin::Scheduled().size(), 1u);
        EXPECT_EQ(NotificationPlugin::Scheduled()[0].seconds, c.seconds);
        // Without this the old manager would still be alive when the next row creates its own, and
        // the quit signal could reach both.
        engine::Object::DestroyImmediate(manager->gameObject());
    }
}

TEST(PushNotificationManager, BeforeInitialisingLeavingStillSchedulesButNothingIsWithdrawn) {
    Make();
    Engine::SendApplicationFocus(false);  // awake, not yet started
    EXPECT_EQ(NotificationPlugin::Scheduled().size(), 1u);
    Engine::SendApplicationFocus(true);
    EXPECT_EQ(NotificationPlugin::Scheduled().size(), 1u);
    // The static call is ignored before initialising, unlike the manager's own scheduling on
    // leaving; a second id would have raised the count to 2.
    PushNotificationManager::Register(PushNotificationManager::NotificationId::OnTest, "t", "m", 1);
    EXPECT_EQ(NotificationPlugin::Scheduled().size(), 1u);
}

TEST(PushNotificationManager, PluginFailuresAreLoggedAndOnScreenLinesKept) {
    DebugLogManager& screenLog = *engine::GameObject::Create("DebugLog")->AddComponent<DebugLogManager>();
    engine::Settings::Set("notifications.plugin_class", "");
    PushNotificationManager* manager = Make();
    // The capture has to exist before the first frame, because the failed initialisation is logged
    // while the manager starts.
    engine::LogCapture log;
    Engine::Tick();
    Engine::SendApplicationQuit();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "LNInitialize"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "LNRegisterNotification"));
    // A failed plugin call is logged as an error and the query answers false, so the manager goes
    // on working.
    EXPECT_FALSE(manager->GetOSSetting());
    ASSERT_EQ(screenLog.log().size(), 1u);
    EXPECT_EQ(screenLog.log()[0].tag, "Push Notification");
    EXPECT_EQ(screenLog.log()[0].time, 3.0f);
    manager->UnregisterLocalNotification(PushNotificationManager::NotificationId::OnApplicationQuit);
    // The entry at index 0 now holds the new text and a time of 15 instead of 3: the message took
    // the old line's place instead of following it.
    EXPECT_EQ(screenLog.log()[0].meaasge, "UnregisterLocalNotification Type : OnApplicationQuit");
    EXPECT_EQ(screenLog.log()[0].time, 15.0f);
}

TEST(PushNotificationManager, DestroyedManagerIsNoLongerTheInstance) {
    PushNotificationManager* manager = Make();
    Engine::Tick();
    engine::Object::DestroyImmediate(manager->gameObject());
    EXPECT_EQ(PushNotificationManager::Instance(), nullptr);
    // With no instance left the static call returns without reaching the plugin, so the
    // initialisation remains the sole recorded call.
    PushNotificationManager::Unregister(PushNotificationManager::NotificationId::OnApplicationQuit);
    EXPECT_EQ(NotificationPlugin::Calls(), Calls{"LNInitialize"});
}

TEST(PushNotificationManager, TextsAreLookedUpWhenThePlayerLeaves) {
    Make();
    Engine::Tick();
    // Loaded after the manager has started, so these texts can appear in the notification only if
    // they are read at the moment of leaving.
    testsupport::LoadEnglishTexts({{"Push_Title", "Your cat misses you"}, {"Push_Message", "Come back and play!"}});
    Engine::SendApplicationPause(true);
    ASSERT_EQ(NotificationPlugin::Scheduled().size(), 1u);
    EXPECT_EQ(NotificationPlugin::Scheduled()[0].title, "Your cat misses you");
    EXPECT_EQ(NotificationPlugin::Scheduled()[0].message, "Come back and play!");
    testsupport::LoadEnglishTexts({{"Push_Title", "Meow?"}, {"Push_Message", "Dinner time"}});
    // Registers again under the same id with the newly loaded texts, which shows that they are
    // read each time and not kept from the pause.
    Engine::SendApplicationQuit();
    ASSERT_EQ(NotificationPlugin::Scheduled().size(), 1u) << "the same id replaces the earlier one";
    EXPECT_EQ(NotificationPlugin::Scheduled()[0].title, "Meow?");
}
