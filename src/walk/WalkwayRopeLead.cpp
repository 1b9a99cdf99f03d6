/*
 * Keeps the state of the walk's lead: the animal it belongs to, its tension, the dash flag and a
 * pause with the camera's rotation. No rope is driven here, so the range and control calls do
 * nothing and the reported tension range is 0.
 */
#include "walk/WalkwayRopeLead.h"

#include "engine/ComponentRegistry.h"
#include "engine/JsonGlm.h"
#include "engine/Transform.h"
#include "walk/WalkwayAnimal.h"

namespace Morvane {

void WalkwayRopeLead::Start() {
    _initialized = true;
    // Starting from the configured tension gives ChangeLeadTension a value to measure from.
    _currentTenstion = RopeLeadTension;
}

void WalkwayRopeLead::SetWalkwayAnimal(WalkwayAnimal* animal) {
    // May be called before Start: the routine waits for _initialized, which is set there, before
    // it calls CreateRopeLead. With null it ends without waiting.
    _warkwayAnimal = animal;
    StartRoutine(OnSetWalkwayAnimal());
}

engine::Routine WalkwayRopeLead::OnSetWalkwayAnimal() {
    if (!_warkwayAnimal) co_return;
    while (!_initialized) co_await engine::NextFrame();
    CreateRopeLead();
}

void WalkwayRopeLead::ChangeLeadTension(bool longTension) {
    if (longTension == _longTension) return;
    float target = longTension ? 1.0f : RopeLeadTension;
    _longTension = longTension;
    _tensionLerp = 0.0f;
    // The signed way still to go from the current tension: with RopeLeadTension and the current
    // tension both at 0.4, a long lead gives 0.6.
    _currentDivide = target - _currentTenstion;
}

void WalkwayRopeLead::SetDashLead(bool dash) {
    if (dash == _isDash) return;
    _isDash = dash;
    SetRopeLeadRange();
}

void WalkwayRopeLead::SetRopeLeadRange() {
    // Only a lead rope takes a length, and no walk creates one.
}

engine::Transform* WalkwayRopeLead::MainCameraTransform() const {
    WalkwayAnimal* animal = _warkwayAnimal.get();
    return animal ? animal->MainCameraTransform() : nullptr;
}

void WalkwayRopeLead::PauseConduct() {
    _pauseConduct = true;
    // Without a camera the rotation stored earlier stays.
    if (engine::Transform* camera = MainCameraTransform()) _pauseCameraRotation = camera->rotation();
}

void WalkwayRopeLead::ResumeConduct() { _pauseConduct = false; }

void WalkwayRopeLead::ControlRopeLead(float /*side*/, float /*slide*/, float /*height*/) {
    // Without a lead rope there is no hand end to drive; the tension change does not advance.
}

float WalkwayRopeLead::GetRopeTensionRange() const { return 0.0f; }

void WalkwayRopeLead::RegisterType() {
    engine::ComponentRegistry::Register<WalkwayRopeLead>("WalkwayRopeLead")
        .Field("RopeLeadObject", &WalkwayRopeLead::RopeLeadObject)
        .Field("RopeLeadRange", &WalkwayRopeLead::RopeLeadRange)
        .Field("RopeLeadRange_Dash", &WalkwayRopeLead::RopeLeadRange_Dash)
        .Field("RopeLeadMaxSide", &WalkwayRopeLead::RopeLeadMaxSide)
        .Field("RopeLeadHeight", &WalkwayRopeLead::RopeLeadHeight)
        .Field("RopeLeadTension", &WalkwayRopeLead::RopeLeadTension)
        .Field("RopeLeadSideShift", &WalkwayRopeLead::RopeLeadSideShift);
}

}  // namespace Morvane
