/*
 * Sorts the given cameras by the direction of their targets and steps through that order with a
 * blend list. Init borrows the cameras by moving them under the blend list and records their
 * former parents; OnDestroy hands them back. _camIndex is a position in the sorted order, while
 * callers receive indices into the arrays they passed. ChangeCamera needs an Init that got past
 * its first check, since it divides by the list size.
 */
#include "room/camera/VirtualCameraController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"

namespace Morvane {

VirtualCameraController::SortParams VirtualCameraController::MakeSortParams(const glm::vec3& position, int index) {
    // A target at the origin stays a zero vector, as normalizing it would give NaN and upset the
    // sort; it lands in quadrant 2.
    const glm::vec3 n = glm::length(position) > 0.0f ? glm::normalize(position) : position;
    SortParams s;
    s.l = glm::dot(Left, n);
    s.t = glm::dot(Top, n);
    // Quadrants run 0 to 3 around the circle. A target at (-1, 0, -1) has l and t of about 0.7 and
    // gets 0; one at (1, 0, 1) gets 2.
    if (s.t > 0.0f) s.p = s.l > 0.0f ? 0.0f : 1.0f;
    else s.p = s.l > 0.0f ? 3.0f : 2.0f;
    s.i = index;
    return s;
}

void VirtualCameraController::Init(const std::vector<engine::Transform*>& targets,
                                   const std::vector<engine::VirtualCamera*>& cameras) {
    if (targets.empty() || cameras.empty() || !_blendList) return;
    std::vector<SortParams> order;
    // Targets or cameras beyond the shorter list are ignored. The parent is recorded here, before
    // the loop further down replaces it.
    for (size_t i = 0; i < std::min(targets.size(), cameras.size()); ++i) {
        _vcamList.emplace_back(cameras[i]);
        _camParentSetList.push_back({cameras[i], cameras[i]->transform()->parent()});
        order.push_back(MakeSortParams(targets[i]->position(), static_cast<int>(i)));
    }
    std::stable_sort(order.begin(), order.end(), [](const SortParams& a, const SortParams& b) {
        if (a.p != b.p) return a.p < b.p;
        // l falls through quadrants 0 and 1 and rises through 2 and 3, which joins the four into
        // one sweep. Equal entries keep the given order.
        return a.t > 0.0f ? a.l > b.l : a.l < b.l;
    });
    for (const SortParams& s : order) {
        _sortedIndexList.push_back(s.i);
        _vcamList[static_cast<size_t>(s.i)]->transform()->SetParent(_blendList->transform(), true);
    }
    if (engine::Camera* main = engine::Camera::main()) _brain = main->gameObject()->AddComponent<engine::CameraBrain>();
    engine::GameObject* temp = engine::GameObject::Create("Temp Virtual Camera", _blendList->gameObject());
    _tempVirtualCamera = temp->AddComponent<engine::VirtualCamera>();
    _blendList->priority(10);
    _camIndex = 0;
    _blendList->instructions = {{_vcamList[static_cast<size_t>(_sortedIndexList[0])], {engine::CameraBlendStyle::Cut, 0.0f}, 0.0f}};
    _blendList->Restart();
}

int VirtualCameraController::ChangeCamera(int move) {
    const int n = static_cast<int>(_sortedIndexList.size());
    // In C++ the remainder of a negative number is not positive, hence the added n: from 0 with
    // move -1 and n = 4, -1 becomes 3.
    _camIndex = ((_camIndex + move) % n + n) % n;
    if (engine::Camera* main = engine::Camera::main()) {
        engine::Transform* temp = _tempVirtualCamera->transform();
        temp->SetPositionAndRotation(main->transform()->position(), main->transform()->rotation());
        // The field of view is copied along with the pose, so the cut causes no jump in zoom.
        _tempVirtualCamera->fieldOfView = main->fieldOfView;
    }
    // With a sorted order of 2, 0, 1, display position 1 gives camera 0.
    const int shown = _sortedIndexList[static_cast<size_t>(_camIndex)];
    _blendList->instructions = {
        {_tempVirtualCamera, {engine::CameraBlendStyle::Cut, 0.0f}, 0.0f},
        {_vcamList[static_cast<size_t>(shown)], {engine::CameraBlendStyle::EaseInOut, _blendTime}, 0.0f},
    };
    _blendList->Restart();
    return shown;
}

void VirtualCameraController::OnDestroy() {
    for (ParentSet& set : _camParentSetList) {
        // Cameras destroyed in the meantime are skipped; the others are switched off and returned
        // to their recorded parents.
        if (!set.camera) continue;
        set.camera->gameObject()->SetActive(false);
        set.camera->transform()->SetParent(set.parent.get(), true);
    }
    // Init added this component to the main camera, which can outlive the controller.
    if (_brain) engine::Object::Destroy(_brain.get());
}

}  // namespace Morvane
