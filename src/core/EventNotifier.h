#pragma once
// The game-wide event bus. An event is one EventNotifier::Type plus one boxed argument
// (std::any, often empty). Persistent listeners are (target, method) pairs held weakly: the
// bus never keeps a target alive and never calls a released one; dead entries are pruned by
// the next notification or removal of their type. One-shot listeners are plain callables kept
// until the next notification of their type.
//
// The one rule that matters: a notification calls every persistent listener first, newest
// registration first, then the one-shot listeners, oldest first; listeners added while a
// notification runs take part from the next one.
//
// Main thread only. Worker results reach the bus through engine::MainThread.
#include <any>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/Delegate.h"
#include "engine/Object.h"

namespace Morvane {

class EventNotifier {
public:
    enum class Type : int {
        UI_OnSelectCommCommandButton = 0,
        UI_OnOutCommCommandWindow = 1,
        UI_OnOutGoOutCommandWindow = 2,
        UI_OnOutShopCommandWindow = 3,
        UI_OnOutPetSetCommandWindow = 5,
        UI_OnOutHoseSetCommandWindow = 6,
        UI_OnPressedViewModeButton = 7,
        UI_OnPressedSaveButton = 8,
        UI_OnPressedCallButton = 9,
        UI_HideCallAnimation = 10,
        UI_OnOutTouchPetHUD = 11,
        UI_OnOutBrushingHUD = 12,
        UI_OnOutWaterUI = 13,
        UI_OnSelectStartMealButton = 14,
        UI_OnOutMealUI = 15,
        UI_OnFadeThrowMenu = 16,
        UI_OnOutThrowUI = 17,
        UI_OnFadeDiscMenu = 18,
        UI_CompCountDownDiscMenu = 19,
        UI_OnOutDiscUI = 20,
        UI_OnOutDiscConventionUI = 21,
        UI_OnFadeToyFeatherMenu = 22,
        UI_OnOutToyFeatherUI = 23,
        UI_OnOutFoodShopUI = 24,
        UI_OnOutInteriorShopUI = 25,
        UI_OnOutToyShopUI = 26,
        UI_OnOutClothShopUI = 27,
        UI_OnOutInteriorUI = 29,
        UI_OnOutMakeOverUI = 30,
        UI_OnOutRenovationUI = 31,
        UI_OnOutClothesUI = 32,
        UI_OnOutOptionUI = 33,
        UI_OnOutScreenSettingsUI = 34,
        UI_DispPopUpDialog = 35,
        UI_DispResultDialog = 36,
        UI_DispStartDialog = 37,
        UI_DispYesNoDialog = 38,
        UI_OnOutDialog = 39,
        UI_OnOutYesNoDialog = 40,
        UI_DispAddPoint = 41,
        UI_HideYesNoDialog = 42,
        UI_DispManualCloseDialog = 43,
        UI_CloseManualCloseDialog = 44,
        UI_DispInformation = 45,
        UI_DispInformationWithoutButton = 46,
        UI_HideInformation = 47,
        UI_DispGetTreasure = 48,
        UI_HideGetTreasure = 49,
        UI_DispLoadingDialog = 50,
        UI_HideLoadingDialog = 51,
        UI_OnActionPressed = 52,
        UI_OnVoicePreviewRequested = 53,
        UI_OnVoicePreviewRequestedTemp = 54,
        UI_OnStartRecordingRequested = 55,
        UI_OnStopRecorgingRequested = 56,
        UI_OnDispCountDown = 57,
        UI_OnOutCountDown = 58,
        UI_OnVoiceRecorded = 59,
        UI_OnStencilsCameraSet = 60,
        UI_OnPartSelected = 61,
        UI_OnShapeSelected = 62,
        UI_OnColorSelected = 63,
        UI_OnSetDefaultColor = 64,
        UI_OnPreviewSelected = 65,
        Voice_OnActionMatch = 66,
        Animal_OnReload = 67,
        GAME_Pause = 69,
        Scene_StartLoading = 70,
        Scene_OnFinishedLoading = 71,
        Scene_OnFinishedTitleLogo = 72,
        Scene_OnLoaded = 73,
        Tutorial_FirstTouch = 74,
        UI_OnFadeInLoading = 75,
        UI_OnFadeOutLoading = 76,
        UI_StartWipe = 77,
        UI_OnFadeInWipe = 78,
        GAME_StartAutoSave = 79,
        GAME_FinishAutoSave = 80,
    };

    using Action = std::function<void(const std::any&)>;

    // One persistent registration: a weakly held target and the method called on it. Made by
    // Bind; copies compare equal (same target, same method), which is what removal matches.
    class WeakDelegate {
    public:
        // A member function of an object owned by a shared_ptr (held through a weak_ptr).
        template <class T, class U>
        static WeakDelegate Bind(const std::shared_ptr<T>& target, void (U::*method)(const std::any&)) {
            return Bind(std::weak_ptr<T>(target), method);
        }
        template <class T, class U>
        static WeakDelegate Bind(const std::weak_ptr<T>& target, void (U::*method)(const std::any&)) {
            static_assert(std::is_base_of_v<U, T>, "the method must belong to the target");
            WeakDelegate d;
            auto locked = target.lock();
            d._identity = locked ? Identity(locked.get()) : nullptr;
            d._obj = target;
            d._method = Method::Bind(static_cast<U*>(locked.get()), method);
            return d;
        }
        // A member function of an engine object or component: dead once it is destroyed.
        template <class T, class U>
            requires std::is_base_of_v<engine::Object, T>
        static WeakDelegate Bind(T* target, void (U::*method)(const std::any&)) {
            static_assert(std::is_base_of_v<U, T>, "the method must belong to the target");
            WeakDelegate d;
            if (target == nullptr || !target->IsAlive()) return d;
            d._identity = Identity(target);
            d._life = target->Life();
            d._method = Method::Bind(static_cast<U*>(target), method);
            return d;
        }
        template <class T, class U>
        static WeakDelegate Bind(const engine::Ref<T>& target, void (U::*method)(const std::any&)) {
            return Bind(target.get(), method);
        }
        // A callable owned by an engine object or component (dead once it is destroyed).
        static WeakDelegate Bind(const engine::Object* owner, Action action);
        // A callable kept by an owner that the bus holds weakly (for lambdas and step routines:
        // the owner keeps the returned delegate to remove it later; copies match each other).
        template <class T>
        static WeakDelegate Bind(const std::weak_ptr<T>& owner, Action action) {
            WeakDelegate d;
            auto locked = owner.lock();
            d._identity = locked ? Identity(locked.get()) : nullptr;
            d._obj = owner;
            d._method = Method(std::move(action));
            return d;
        }
        // A listener without a target object: dead from the start, never called.
        static WeakDelegate Free(Action action);

        bool IsDead() const {
            if (_identity == nullptr) return true;
            return _life ? !_life->alive : _obj.expired();
        }
        const void* Target() const { return _identity; }
        bool SameTarget(const void* target) const { return _identity == target; }
        bool operator==(const WeakDelegate& other) const {
            return _identity == other._identity && _method == other._method;
        }

        // Calls the method when the target is alive (kept alive for the call); false otherwise.
        bool Invoke(const std::any& arg) const;

        template <class T>
        static const void* Identity(const T* object) {
            if constexpr (std::is_polymorphic_v<T>) return dynamic_cast<const void*>(object);
            else return static_cast<const void*>(object);
        }

    private:
        using Method = engine::Delegate<const std::any&>;

        const void* _identity = nullptr;
        std::weak_ptr<const void> _obj;                          // shared_ptr targets
        std::shared_ptr<const engine::detail::ObjectLife> _life;  // engine objects
        Method _method;
    };

    static void AddListener(Type ev, const WeakDelegate& listener);
    static void AddOneListener(Type ev, Action listener);
    // Removes every persistent entry of `ev` matching the listener (same target and method),
    // and every dead one. One-shot listeners are not touched.
    static void RemoveListener(Type ev, const WeakDelegate& listener);
    // Removes every persistent entry of `ev` whose target is `instance`, and every dead one.
    template <class T>
    static void RemoveListener(Type ev, const T* instance) {
        RemoveTarget(ev, WeakDelegate::Identity(instance));
    }
    static void Notify(Type ev, const std::any& arg = {});

    // Diagnostics for tests: entries currently held for a type (dead ones included).
    static size_t PersistentCount(Type ev);
    static size_t OneShotCount(Type ev);

    // Back to the initial state: no lists at all.
    static void Reset();

private:
    struct Entry {
        WeakDelegate listener;
        bool removed = false;
    };
    using EntryList = std::vector<std::shared_ptr<Entry>>;

    static void RemoveTarget(Type ev, const void* target);
    static void RemoveMatching(Type ev, const std::function<bool(const WeakDelegate&)>& matches);
    static void Erase(Type ev, const std::shared_ptr<Entry>& entry);

    static std::map<Type, EntryList>& _eventLisntnerMap();
    static std::map<Type, std::vector<Action>>& _eventOneLisntnerMap();
};

}  // namespace Morvane
