#pragma once
// The interior editor's camera (template "interior_camera"/"InteriorCamera"): one framing camera
// per interior slot, in slot order, as the children of a blend-list camera. Initialize adds a
// brain to the main camera and cuts to the first slot; every later slot change flies from the
// view shown now (a temporary camera takes that view, the list cuts to it and eases to the slot
// over _blendTime seconds). The catnip editor borrows the slot cameras of the same template.
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"

namespace Morvane {

class InteriorCamera : public engine::Behaviour {
public:
    // Template data.
    std::vector<engine::Ref<engine::VirtualCamera>> _vcams;
    engine::Ref<engine::BlendListCamera> _blendList;
    float _blendTime = 0.5f;

    const std::vector<engine::Ref<engine::VirtualCamera>>& VirtualCameras() const { return _vcams; }

    void Initialize(int firstIndex);
    void SetTargetCameraIndex(int targetIndex);

    static void RegisterType();

protected:
    void OnDestroy() override;

private:
    engine::Routine InitCameraBlend(int targetIndex);
    engine::Routine CameraBlend(int targetIndex);
    void Restart(engine::Routine routine);
    bool ValidIndex(int i) const { return i >= 0 && i < static_cast<int>(_vcams.size()); }

    engine::Ref<engine::CameraBrain> _brain;
    engine::Ref<engine::VirtualCamera> _tempVirtualCamera;
    engine::RoutineHandle _routine;
    bool _isInitialized = false;
};

}  // namespace Morvane
