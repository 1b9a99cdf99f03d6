#pragma once
// Calls the player back after they leave the game: when the app is paused, loses its focus or
// quits, one local notification is scheduled through the maker's notification plug-in (its
// class name is the setting "notifications.plugin_class"); when the focus returns it is
// withdrawn. The delay is m_IntervalHour x 3600 + m_IntervalMin x 60 + m_IntervalSec seconds.
//
// The rule that matters: the texts are looked up in the current language at the moment of
// leaving, and a failing plug-in call is logged and ends only that event's handling.
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace PushNotification {

class PushNotificationManager : public engine::Behaviour {
public:
    enum class NotificationId : int { OnTest = 0, OnApplicationQuit = 1 };

    int m_IntervalHour = 0;
    int m_IntervalMin = 0;
    int m_IntervalSec = 5;

    static PushNotificationManager* Instance() { return s_Instance.get(); }
    static const char* IdName(NotificationId id);
    static std::string PluginClass();

    int DelaySeconds() const { return m_IntervalHour * 3600 + m_IntervalMin * 60 + m_IntervalSec; }
    bool Initialized() const { return m_Initialized; }

    void Initialize();
    void OnSuspendOrQuit();
    static void Register(NotificationId id, const std::string& title, const std::string& message, int intervalSec);
    static void Unregister(NotificationId id);
    void RegisterLocalNotification(NotificationId id, const std::string& title, const std::string& message,
                                   int intervalSec);
    void UnregisterLocalNotification(NotificationId id);
    bool GetOSSetting();
    bool IsNotificationEnable() const { return true; }
    void TogglePushNotification() {}

    // Forgets the instance (tests).
    static void Reset() { s_Instance.reset(); }

protected:
    void Start() override;
    void OnApplicationPause(bool pause) override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationQuit() override;

private:
    void InitializeInner();

    bool m_Initialized = false;
    static inline engine::Ref<PushNotificationManager> s_Instance;
};

}  // namespace PushNotification
