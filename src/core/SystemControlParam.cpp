/*
 * Copies live engine settings into a record, and writes single fields of a changed record back to
 * the engine. The quality settings use overloads: the call without an argument reads, the one with
 * an argument writes. The handlers keep no state, so the record is a copy that goes stale when a
 * setting changes elsewhere. Until Init has run, a record holds its defaults, not the engine's
 * values.
 */
#include "core/SystemControlParam.h"

#include "engine/Screen.h"
#include "engine/Time.h"

namespace Morvane {

using engine::QualitySettings;

void SystemControlParam::Init() {
    vsync = QualitySettings::vSyncCount();
    resolution = {engine::Screen::width(), engine::Screen::height()};
    // With no main camera, these three fields keep what the record held before: the defaults on a
    // fresh record, the earlier values on a reused one.
    if (engine::Camera* camera = engine::Camera::main()) {
        renderingPath = camera->renderingPath;
        allowMSAA = camera->allowMSAA;
        allowHDR = camera->allowHDR;
    }
    antiAliasing = QualitySettings::antiAliasing();
    shadowmaskMode = QualitySettings::shadowmaskMode();
    shadowCascade = QualitySettings::shadowCascades();
    shadowDistance = QualitySettings::shadowDistance();
    shadowResolution = QualitySettings::shadowResolution();
    shadowQuality = QualitySettings::shadows();
    pixelLightCount = QualitySettings::pixelLightCount();
    timeScale = engine::Time::timeScale();
}

// The old record is ignored here and in the handlers below, so a call writes the setting even when
// both values are equal.
void SystemControlCallback::OnChanged_vsync(const Param&, const Param& after) {
    QualitySettings::vSyncCount(after.vsync);
}

void SystemControlCallback::OnChanged_resolution(const Param&, const Param& after) {
    engine::Screen::SetResolution(after.resolution.x, after.resolution.y, true);
}

// The main camera is looked up again on every call, so the value goes to whichever camera is the
// main one at that moment.
void SystemControlCallback::OnChanged_renderingPath(const Param&, const Param& after) {
    if (engine::Camera* camera = engine::Camera::main()) camera->renderingPath = after.renderingPath;
}

void SystemControlCallback::OnChanged_allowMSAA(const Param&, const Param& after) {
    if (engine::Camera* camera = engine::Camera::main()) camera->allowMSAA = after.allowMSAA;
}

void SystemControlCallback::OnChanged_allowHDR(const Param&, const Param& after) {
    if (engine::Camera* camera = engine::Camera::main()) camera->allowHDR = after.allowHDR;
}

void SystemControlCallback::OnChanged_shadowmaskMode(const Param&, const Param& after) {
    QualitySettings::shadowmaskMode(after.shadowmaskMode);
}

void SystemControlCallback::OnChanged_shadowCascade(const Param&, const Param& after) {
    QualitySettings::shadowCascades(after.shadowCascade);
}

void SystemControlCallback::OnChanged_shadowDistance(const Param&, const Param& after) {
    QualitySettings::shadowDistance(after.shadowDistance);
}

void SystemControlCallback::OnChanged_shadowResolution(const Param&, const Param& after) {
    QualitySettings::shadowResolution(after.shadowResolution);
}

void SystemControlCallback::OnChanged_shadowQuality(const Param&, const Param& after) {
    QualitySettings::shadows(after.shadowQuality);
}

void SystemControlCallback::OnChanged_antiAliasing(const Param&, const Param& after) {
    QualitySettings::antiAliasing(after.antiAliasing);
}

void SystemControlCallback::OnChanged_pixelLightCount(const Param&, const Param& after) {
    QualitySettings::pixelLightCount(after.pixelLightCount);
}

// Scaled waits follow this value: at 0.5, a wait of 2 scaled seconds lasts 4 real seconds.
void SystemControlCallback::OnChanged_timeScale(const Param&, const Param& after) {
    engine::Time::timeScale(after.timeScale);
}

}  // namespace Morvane
