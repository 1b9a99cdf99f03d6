#pragma once
// What the voice screens (name calling and the voice tricks) share: showing parts, binding
// buttons, texts and questions by key, the microphone permission with its two messages, and the
// count-down (an object whose animator holds "Countdown_In" while its bool "In" is set).
#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Morvane::VoiceScreen {

void Show(engine::Component* part, bool on);
void Show(engine::GameObject* part, bool on);
void Label(engine::Text* text, const char* key);
// The first text below the button.
void LabelChild(engine::Button* button, const char* key);
// Replaces the button's handlers with the action.
void Bind(engine::Button* button, std::function<void()> action);
void Popup(const char* key);
void Ask(const char* key);
// The denied status names the settings; any other refusal explains the microphone.
void PermissionMessage(int status);
void Wave(bool on);

// Asks for the microphone permission on the behaviour; `granted` runs once it is given, else
// the matching message shows. Nothing runs once the behaviour is gone.
void WithMicrophone(engine::Behaviour& owner, std::function<void()> granted);

bool InCountDown(const engine::Animator* animator);
// Shows the count-down object and waits while its animator holds "Countdown_In"; an object
// without an animator is hidden at once.
engine::Routine CountDown(engine::Ref<engine::GameObject> object, engine::Ref<engine::Animator> animator);

}  // namespace Morvane::VoiceScreen
