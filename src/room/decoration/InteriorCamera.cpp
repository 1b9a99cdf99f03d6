/*
 * Moves the view between interior slots by rewriting the instructions of one blend-list camera.
 * Initialize and SetTargetCameraIndex each start a routine through Restart, which ends the one
 * before it, so a single routine at a time edits the list.
 */
#include "room/decoration/InteriorCamera.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"

namespace Morvane {

void InteriorCamera::Initialize(int firstIndex) {
    // The routine can start this early because it waits for _isInitialized. A target set before
    // Initialize is dropped here, since Restart stops the routine still waiting with it.
    Restart(InitCameraBlend(firstIndex));
    if (engine::Camera* main = engine::Camera::main()) _brain = main->gameObject()->AddComponent<engine::CameraBrain>();
    if (_blendList) {
        engine::GameObject* temp = engine::GameObject::Create("Temp Virtual Camera", _blendList->gameObject());
        _tempVirtualCamera = temp->AddComponent<engine::VirtualCamera>();
        _blendList->priority(10);
    }
    _isInitialized = true;
}

void InteriorCamera::SetTargetCameraIndex(int targetIndex) { Restart(CameraBlend(targetIndex)); }

void InteriorCamera::Restart(engine::Routine routine) {
    StopRoutine(_routine);
    _routine = StartRoutine(std::move(routine));
}

engine::Routine InteriorCamera::InitCameraBlend(int targetIndex) {
    while (!_isInitialized) co_await engine::NextFrame();
    if (!ValidIndex(targetIndex) || !_blendList) co_return;
    // The instructions are replaced while the list is off, and it comes back on only in the next
    // frame.
    _blendList->enabled(false);
    _blendList->instructions = {{_vcams[static_cast<size_t>(targetIndex)], {engine::CameraBlendStyle::Cut, 0.0f}, 0.0f}};
    co_await engine::NextFrame();
    _blendList->enabled(true);
}

engine::Routine InteriorCamera::CameraBlend(int targetIndex) {
    while (!_isInitialized) co_await engine::NextFrame();
    if (!ValidIndex(targetIndex) || !_blendList) co_return;
    _blendList->enabled(false);
    // The temporary camera must take the view before the list is enabled, or the flight would
    // begin from an older pose. The brain's output is what is shown now, so a change in the middle
    // of a blend continues from there.
    if (_tempVirtualCamera) {
        if (engine::Camera* main = engine::Camera::main()) _tempVirtualCamera->fieldOfView = main->fieldOfView;
        if (_brain) {
            const engine::CameraState& view = _brain->OutputState();
            _tempVirtualCamera->transform()->SetPositionAndRotation(view.position, view.rotation);
        }
    }
    // With the default _blendTime, a change to slot 2 cuts to the temporary camera and then eases
    // to _vcams[2] in 0.5 seconds.
    _blendList->instructions = {
        {_tempVirtualCamera, {engine::CameraBlendStyle::Cut, 0.0f}, 0.0f},
        {_vcams[static_cast<size_t>(targetIndex)], {engine::CameraBlendStyle::EaseInOut, _blendTime}, 0.0f},
    };
    co_await engine::NextFrame();
    _blendList->enabled(true);
}

// The brain sits on the main camera, outside this object, so it has to be removed explicitly.
void InteriorCamera::OnDestroy() {
    if (_brain) engine::Object::Destroy(_brain.get());
}

void InteriorCamera::RegisterType() {
    engine::ComponentRegistry::Register<InteriorCamera>("InteriorCamera")
        .Field("_vcams", &InteriorCamera::_vcams)
        .Field("_blendList", &InteriorCamera::_blendList)
        .Field("_blendTime", &InteriorCamera::_blendTime);
}

}  // namespace Morvane
