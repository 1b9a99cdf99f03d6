/*
 * Lets the player spend catnip on points in a room. The host's Start fills the machine and its
 * Update drives it; loading ends in SetUp, which builds the camera switcher, the window and
 * _pointParams, after which the window's callbacks do the work. _pointParams runs parallel to the
 * targets and cameras given to the switcher, so _locateIndex picks the point that a use edits. Its
 * entries are raw pointers into the host's two lists, which must not be resized while the machine
 * lives.
 */
#include "room/decoration/FavoritePointEditor.h"

#include <algorithm>

#include "content/MultiLoader.h"
#include "content/text/TextData.h"
#include "engine/Log.h"
#include "engine/assets/ObjectTree.h"
#include "room/InteriorUtil.h"
#include "room/camera/VirtualCameraController.h"
#include "room/decoration/InteriorCamera.h"
#include "room/decoration/UIMatatabiController.h"
#include "ui/Loading.h"

namespace Morvane {

FavoritePointFSM::FavoritePointFSM(FavoritePointEditor* parent) : FSM(this), _parent(parent) {}

// Select has no handler, because everything in that state is started by the window's callbacks.
std::vector<FSMHandler<FavoritePointFSM>> FavoritePointFSM::FSMHandlers() {
    using M = FavoritePointFSM;
    return {FSM_HANDLER(M, InitLoading), FSM_HANDLER(M, InitFinish), FSM_HANDLER(M, ExecFinish)};
}

void FavoritePointFSM::InitLoading() {
    _notUsableStr = TextData::GetText(NOT_USABLE_TEXT);
    _notHaveStr = TextData::GetText(NOT_HAVE_TEXT);
    // The load callbacks and the wipe share this block, which keeps the templates alive after this
    // method returns; a template that was not requested stays null, and SetUp tests for that.
    auto t = std::make_shared<Templates>();
    MultiLoader loader;
    loader.Load<engine::TemplateAsset>("favorite_point_camera", "FavoritePointCamera", [t](auto a) { t->camera = std::move(a); });
    loader.Load<engine::TemplateAsset>("ui_matatabi", "Matatabi", [t](auto a) { t->window = std::move(a); });
    if (_existsInteriorParams && !_existsInteriorParams->empty()) {
        loader.Load<engine::TemplateAsset>("interior_camera", "InteriorCamera", [t](auto a) { t->interiorCamera = std::move(a); });
        loader.Load<engine::TemplateAsset>(InteriorLocator::PACKAGE, InteriorLocator::ASSET,
                                           [t](auto a) { t->interiorLocator = std::move(a); });
    }
    // Loading and the wipe can each outlast the machine, so both callbacks check life before they
    // touch this.
    loader.OnLoaded([life = std::weak_ptr<int>(_life), this, t] {
        if (life.expired()) return;
        ShortLoading::StartWipe([life, this, t] {
            if (!life.expired()) SetUp(*t);
        });
    });
    loader.Start();
}

void FavoritePointFSM::SetUp(const Templates& t) {
    engine::GameObject* host = _parent->gameObject();
    engine::GameObject* switcher = t.camera ? engine::ObjectTree::Instantiate(*t.camera, host) : nullptr;
    _vcamCtrl = engine::Ref<VirtualCameraController>(switcher ? switcher->GetComponent<VirtualCameraController>() : nullptr);

    std::vector<engine::Transform*> targets;
    std::vector<engine::VirtualCamera*> cameras;
    if (_smallInteriorParams) {
        for (FavoritePointParam& p : *_smallInteriorParams) {
            // A point is offered only if its index names a locator that has a camera. A skipped
            // point adds to none of the three lists, which keeps them aligned: with points 0, 1
            // and 2 and no camera at 1, list index 1 is point 2.
            if (p.index < 0 || p.index >= static_cast<int>(_smallInteriorLocators.size())) continue;
            SmallInteriorLocator* locator = _smallInteriorLocators[static_cast<size_t>(p.index)].get();
            engine::VirtualCamera* camera = locator ? locator->VCam() : nullptr;
            if (!camera) continue;
            locator->SetCameraActive(true);
            targets.push_back(locator->transform());
            cameras.push_back(camera);
            _pointParams.push_back(&p);
        }
    }
    if (t.interiorCamera && t.interiorLocator) OfferInteriors(t, targets, cameras);
    for (engine::VirtualCamera* camera : cameras) _vcams.emplace_back(camera);

    const int n = static_cast<int>(_pointParams.size());
    // Without a switcher or a point _locateIndex stays -1, which makes ShownLimit return 0 and
    // OnUse refuse.
    if (_vcamCtrl && n > 0) {
        _vcamCtrl->Init(targets, cameras);
        _locateIndex = _vcamCtrl->GetLocatorIndex();
    }

    engine::GameObject* window = t.window ? engine::ObjectTree::Instantiate(*t.window, host) : nullptr;
    _uiCtrl = engine::Ref<UIMatatabiController>(window ? window->GetComponent<UIMatatabiController>() : nullptr);
    if (_uiCtrl) {
        // Wraps a window callback so that a click reported after the machine is gone does nothing.
        auto alive = [life = std::weak_ptr<int>(_life)](auto f) {
            return [life, f] {
                if (!life.expired()) f();
            };
        };
        _uiCtrl->OnClickNext = alive([this] { OnMove(1); });
        _uiCtrl->OnClickPrev = alive([this] { OnMove(-1); });
        _uiCtrl->OnClickUse = alive([this] { OnUse(); });
        _uiCtrl->OnClosed = alive([this] { OnClosed(); });
        _uiCtrl->Init(_count, ShownLimit());
        _uiCtrl->SetLocationIndexText(n > 0 ? 0 : -1, n);
    } else {
        engine::Log::Error("FavoritePoint: the catnip window is missing");
    }
    NextStateInt(static_cast<int>(States::Select));
    if (OnLoadedResources) OnLoadedResources();
    // A room without a point to offer: the window says so, and the return button leaves.
    if (n == 0 && _uiCtrl) _uiCtrl->PopUp(_notUsableStr);
    // With no window there is nobody to call OnClosed, the other way to Finish, so the machine
    // goes there by itself.
    if (!_uiCtrl) NextStateInt(static_cast<int>(States::Finish));
}

// The large interiors: slot i's marker is the target and slot i's camera frames it; the rest of
// the camera template goes at the end of the frame.
void FavoritePointFSM::OfferInteriors(const Templates& t, std::vector<engine::Transform*>& targets,
                                      std::vector<engine::VirtualCamera*>& cameras) {
    engine::GameObject* host = _parent->gameObject();
    engine::GameObject* cameraRoot = engine::ObjectTree::Instantiate(*t.interiorCamera, host);
    engine::GameObject* locatorRoot = engine::ObjectTree::Instantiate(*t.interiorLocator, host);
    InteriorCamera* slotCameras = cameraRoot ? cameraRoot->GetComponent<InteriorCamera>() : nullptr;
    InteriorLocator* markers = locatorRoot ? locatorRoot->GetComponent<InteriorLocator>() : nullptr;
    if (slotCameras && markers && _existsInteriorParams) {
        const auto& vcams = slotCameras->VirtualCameras();
        const auto& slots = markers->Locators();
        for (FavoritePointParam& p : *_existsInteriorParams) {
            // The same index picks from both templates, so it must lie within the shorter of the
            // two lists.
            if (p.index < 0 || p.index >= static_cast<int>(vcams.size()) || p.index >= static_cast<int>(slots.size())) continue;
            engine::VirtualCamera* camera = vcams[static_cast<size_t>(p.index)].get();
            engine::GameObject* marker = slots[static_cast<size_t>(p.index)].get();
            if (!camera || !marker) continue;
            camera->gameObject()->SetActive(true);
            targets.push_back(marker->transform());
            cameras.push_back(camera);
            _pointParams.push_back(&p);
        }
    }
    // The marker tree is kept, since targets holds transforms from it.
    if (cameraRoot) engine::Object::Destroy(cameraRoot);
}

int64_t FavoritePointFSM::ShownLimit() const {
    if (_locateIndex < 0 || _locateIndex >= static_cast<int>(_pointParams.size())) return 0;
    return _pointParams[static_cast<size_t>(_locateIndex)]->limit;
}

// The two indexes differ: _locateIndex is the switcher's answer and picks the point, while
// _dispIndex only counts steps from the first view for the window's text.
void FavoritePointFSM::OnMove(int move) {
    const int n = static_cast<int>(_pointParams.size());
    if (!_vcamCtrl || n == 0) return;
    _locateIndex = _vcamCtrl->ChangeCamera(move);
    if (_uiCtrl) _uiCtrl->UpdateValues(_count, ShownLimit());
    // Adding n keeps the remainder from going negative on a step back: with n = 3, going from 0 by
    // -1 gives (0 - 1 + 3) % 3 = 2.
    _dispIndex = (_dispIndex + move + n) % n;
    if (_uiCtrl) _uiCtrl->SetLocationIndexText(_dispIndex, n);
}

// The refusals come first, so a refused use changes neither the stock nor the point.
void FavoritePointFSM::OnUse() {
    if (!_uiCtrl) return;
    if (_count <= 0) return _uiCtrl->PopUp(_notHaveStr);
    if (_locateIndex < 0 || _locateIndex >= static_cast<int>(_pointParams.size())) return _uiCtrl->PopUp(_notUsableStr);
    const int64_t now = FavoritePoint::Now();
    FavoritePointParam& point = *_pointParams[static_cast<size_t>(_locateIndex)];
    const int64_t limit = std::max(point.limit, now) + AddTime;
    // A use is whole or refused. With now = 1000 the cap is 87400: an end of 4600 becomes 8200,
    // but an end of 84000 would become 87600 and is refused, although 3400 seconds are still free.
    if (limit > now + AddLimit) return _uiCtrl->PopUp(_notUsableStr);
    --_count;
    point.limit = limit;
    _uiCtrl->UpdateValues(_count, limit);
}

void FavoritePointFSM::OnClosed() {
    // A close reported when Finish is already reached must not request the state again.
    if (CurrentState() == States::Select) NextStateInt(static_cast<int>(States::Finish));
}

// Until now the host's _count is still the stock copied in Start, whereas the new ends are already
// in its lists.
void FavoritePointFSM::InitFinish() { _parent->_count = _count; }

void FavoritePointFSM::ExecFinish() {
    if (OnFinished) OnFinished();
}

// The point lists are shared by address, but the locators, the count and the callbacks are copied,
// so the room has to set those on the host before Start runs.
void FavoritePointEditor::Start() {
    _fsm = std::make_unique<FavoritePointFSM>(this);
    _fsm->_existsInteriorParams = &_existsInteriorParams;
    _fsm->_smallInteriorParams = &_smallInteriorParams;
    _fsm->_smallInteriorLocators = _smallInteriorLocators;
    _fsm->_count = _count;
    _fsm->OnLoadedResources = OnLoadedResources;
    _fsm->OnFinished = OnFinished;
}

void FavoritePointEditor::Update() {
    if (_fsm) _fsm->Update();
}

}  // namespace Morvane
