#pragma once
// TouchCommunicationSound: the touch mode's sounds. Stroke and brush sounds are throttled: one
// plays only when its interval has passed since the last one of its kind played.
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace Morvane {

class TouchCommunicationSound : public engine::Behaviour {
public:
    float StrokehSoundInterval = 0.2f;
    float BrushSoundInterval = 0.5f;

    void SetCommunicationTarget(engine::GameObject* pet) { (void)pet; }
    void CallStroke();
    void CallBrush();
    void CallSucceed();
    void CallBrushSuccess();
    void CallPick();
    void CallPicking();

    // Game time of the last stroke and brush sound that played (negative before the first).
    float StrokeTime() const { return _strokeTime; }
    float BrushTime() const { return _brushTime; }

    static void RegisterType();

private:
    static bool Throttle(float& last, float interval);
    float _strokeTime = -1000.0f;
    float _brushTime = -1000.0f;
};

}  // namespace Morvane
