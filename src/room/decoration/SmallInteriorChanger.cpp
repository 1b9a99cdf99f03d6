/*
 * Lets the player preview, place, swap and remove small interiors at points in the room and on its
 * larger interiors. The host copies its settings into the state machine, which loads a camera rig
 * and a window, gathers the points into one list and then reacts to the window's callbacks.
 * _locateIndex picks a point from that list, and the point's type and index find its entry in the
 * parameter list shared with the host. _tmpSmall holds an object that is being previewed but not
 * yet placed. Leaving waits for chosen items that are still loading, then writes the ids back to
 * the points.
 */
#include "room/decoration/SmallInteriorChanger.h"

#include "content/MultiLoader.h"
#include "engine/Log.h"
#include "engine/assets/ObjectTree.h"
#include "pet/mind/AnimalThinkBase.h"

namespace Morvane {

void SmallInteriorCamera::Init(const std::vector<SmallInteriorLocator*>& points) {
    std::vector<engine::Transform*> targets;
    std::vector<engine::VirtualCamera*> cameras;
    for (SmallInteriorLocator* point : points) {
        engine::VirtualCamera* camera = point ? point->VCam() : nullptr;
        if (!camera) continue;
        // Target and camera are pushed as a pair, so the same position in both vectors belongs to
        // one point.
        targets.push_back(point->transform());
        cameras.push_back(camera);
    }
    VirtualCameraController::Init(targets, cameras);
}

SmallInteriorChangerFSM::SmallInteriorChangerFSM(SmallInteriorChanger* parent) : FSM(this), _parent(parent) {}

SmallInteriorChangerFSM::~SmallInteriorChangerFSM() { Terminate(); }

std::vector<FSMHandler<SmallInteriorChangerFSM>> SmallInteriorChangerFSM::FSMHandlers() {
    using M = SmallInteriorChangerFSM;
    return {FSM_HANDLER(M, InitLoading), FSM_HANDLER(M, ExecFinish)};
}

void SmallInteriorChangerFSM::Terminate() {
    // _life doubles as the not-yet-terminated flag, so the destructor can call this again after an
    // explicit call without effect. Dropping it also expires the weak pointers held by the menu
    // callbacks, which then do nothing.
    if (!_life) return;
    InteriorEditorSteps::SetArranging(_animals, false);
    _life.reset();
}

void SmallInteriorChangerFSM::InitLoading() {
    MultiLoader loader;
    InteriorEditorSteps::LoadThenWipe(loader, "small_interior_camera", "SmallInteriorCamera", "ui_komono_interior",
                                      "UI_Komono_Interior", _life, [this](const auto& camera, const auto& ui) { SetUp(camera, ui); });
}

void SmallInteriorChangerFSM::SetUp(const std::shared_ptr<engine::TemplateAsset>& camera,
                                    const std::shared_ptr<engine::TemplateAsset>& ui) {
    InteriorEditorSteps::SetArranging(_animals, true);
    for (size_t i = 0; i < _animals.size(); ++i) {
        // With three animals and two spawn points the third stays where it is, but its thinking is
        // still restarted below.
        if (i < _spawnPoints.size() && _animals[i])
            _animals[i]->transform()->SetPositionAndRotation(_spawnPoints[i].pos, _spawnPoints[i].rot);
        AnimalThinkBase::RestartThink(_animals[i]);
    }
    engine::GameObject* host = _parent->gameObject();
    engine::GameObject* rig = camera ? engine::ObjectTree::Instantiate(*camera, host) : nullptr;
    engine::GameObject* window = ui ? engine::ObjectTree::Instantiate(*ui, host) : nullptr;
    _camera = engine::Ref<SmallInteriorCamera>(rig ? rig->GetComponent<SmallInteriorCamera>() : nullptr);
    _menuController = engine::Ref<SmallInteriorMenuController>(window ? window->GetComponent<SmallInteriorMenuController>() : nullptr);
    // The loaded callback runs on this path too, so a host waiting for it is released. Select is
    // skipped and ExecFinish reports the end.
    if (!_camera || !_menuController) {
        engine::Log::Error("SmallInteriorChanger: the camera or window template is missing");
        if (OnLoadedResources) OnLoadedResources();
        return NextStateInt(static_cast<int>(States::Finish));
    }

    if (_smallInteriorLocatorParent) {
        const auto& points = _smallInteriorLocatorParent->Locators();
        for (size_t i = 0; i < points.size(); ++i) {
            if (!points[i]) continue;
            points[i]->Type(LocationType::InRoom);
            // The index is the position in Locators(), gaps included. If the second of three
            // locators is null, the others get indexes 0 and 2 but sit at positions 0 and 1 of
            // _smallLocatorList, so a locate index must go through Point() and not be used as a
            // point's index.
            points[i]->Index(static_cast<int>(i));
            _smallLocatorList.push_back(points[i]);
        }
    }
    for (size_t slot = 0; slot < _interiorList.size(); ++slot) {
        auto* point = _interiorList[slot] ? _interiorList[slot]->GetComponentInChildren<SmallInteriorLocator>(true) : nullptr;
        if (!point) continue;
        point->Type(LocationType::OnInterior);
        // Here the index is the interior's slot, so it can equal that of a room point; entries are
        // therefore told apart by type and index together.
        point->Index(static_cast<int>(slot));
        _smallLocatorList.emplace_back(point);
    }
    std::vector<SmallInteriorLocator*> points;
    for (const auto& point : _smallLocatorList) {
        // Ids are cleared while editing. ExecFinish sets them again for entries that have an
        // object, so a point left empty stays at -1.
        point->HasInteriorId(-1);
        point->SetCameraActive(true);
        points.push_back(point.get());
    }
    _camera->Init(points);
    // With no points the index is -1, which Point() turns into null and GetSelectId() into -1.
    _locateIndex = points.empty() ? -1 : _camera->GetLocatorIndex();

    // The window can outlive this state machine, so its callbacks check the weak pointer before
    // they touch this.
    auto alive = std::weak_ptr<int>(_life);
    _menuController->OnChangedTargetId([alive, this](int prev, int id, bool is_new) {
        if (!alive.expired()) OnChangedTargetId(prev, id, is_new);
    });
    _menuController->OnChangeSelectTarget = [alive, this](int id, bool selected) {
        if (!alive.expired()) OnChangeSelectTarget(id, selected);
    };
    _menuController->OnSelectRemove = [alive, this] {
        if (!alive.expired()) OnSelectRemove();
    };
    _menuController->OnClickMoveButton = [alive, this](int move) {
        if (!alive.expired()) OnMoveCamera(move);
    };
    _menuController->OnFadeOut = [alive, this] {
        if (!alive.expired()) OnFadeOut();
    };
    _menuController->SetLocationIndexText(_dispIndex, static_cast<int>(points.size()));
    const int selected = GetSelectId(_locateIndex);
    for (const auto& icon : _iconParamList) {
        icon->count = -1;
        icon->selected = icon->id == selected;
    }
    _menuController->Init(_iconParamList, selected);
    if (OnLoadedResources) OnLoadedResources();
    NextStateInt(static_cast<int>(States::Select));
}

// ---- entries

SmallInteriorChangerFSM::Entry* SmallInteriorChangerFSM::GetSmallInteriorParam(int type, int index) {
    // The result points into the shared list, so writing through it changes the host's data as
    // well.
    if (!_smallInteriorParamList) return nullptr;
    for (Entry& e : *_smallInteriorParamList)
        if (e.p.type == type && e.p.index == index) return &e;
    return nullptr;
}

void SmallInteriorChangerFSM::SetSmallInteriorParam(int type, int index, int id, engine::GameObject* obj) {
    // An existing entry is overwritten rather than added twice. The object it held is not
    // destroyed here; that is left to the caller.
    if (Entry* e = GetSmallInteriorParam(type, index)) {
        e->p.id = id;
        e->obj = engine::Ref<engine::GameObject>(obj);
    } else if (_smallInteriorParamList) {
        _smallInteriorParamList->push_back({{type, index, id}, engine::Ref<engine::GameObject>(obj)});
    }
}

bool SmallInteriorChangerFSM::IsEmptySmallInteriorObj(int type, int index) { return !Live(GetSmallInteriorParam(type, index)); }

SmallInteriorLocator* SmallInteriorChangerFSM::Point(int locate_index) const {
    if (locate_index < 0 || locate_index >= static_cast<int>(_smallLocatorList.size())) return nullptr;
    return _smallLocatorList[static_cast<size_t>(locate_index)].get();
}

SmallInteriorChangerFSM::Entry* SmallInteriorChangerFSM::EntryOf(int locate_index) {
    SmallInteriorLocator* point = Point(locate_index);
    return point ? GetSmallInteriorParam(static_cast<int>(point->Type()), point->Index()) : nullptr;
}

int SmallInteriorChangerFSM::GetSelectId(int locate_index) {
    const Entry* e = EntryOf(locate_index);
    return e ? e->p.id : -1;
}

void SmallInteriorChangerFSM::SetSmallInteriorId(int index, int id) {
    SmallInteriorLocator* point = Point(index);
    if (!point) return;
    // Changes the id alone and leaves the entry's object in place, which lets OnChangeSelectTarget
    // still find the old object during a swap. A new entry starts without an object.
    if (Entry* e = EntryOf(index)) e->p.id = id;
    else if (_smallInteriorParamList) _smallInteriorParamList->push_back({{static_cast<int>(point->Type()), point->Index(), id}, {}});
}

// ---- moving and previews

void SmallInteriorChangerFSM::OnMoveCamera(int move) {
    const int n = static_cast<int>(_smallLocatorList.size());
    if (!_camera || n == 0) return;
    _locateIndex = _camera->ChangeCamera(move);
    // The item under the cursor is previewed at the new point too.
    LoadBundle(_locateIndex, _targetId);
    const int selected = GetSelectId(_locateIndex);
    _menuController->SetSelectId(selected);
    for (const auto& icon : _iconParamList) icon->selected = icon->id == selected;
    _menuController->UpdateIconList();
    _menuController->ResetSelectIcon();
    // Adding n keeps a step back from going negative: with n = 5, index 0 and move -1 this gives
    // 4. It holds for moves down to -n.
    _dispIndex = (_dispIndex + move + n) % n;
    _menuController->SetLocationIndexText(_dispIndex, n);
}

void SmallInteriorChangerFSM::OnChangedTargetId(int, int target_id, bool) {
    _targetId = target_id;
    LoadBundle(_locateIndex, target_id);
}

void SmallInteriorChangerFSM::LoadBundle(int locate_index, int load_id) {
    // Taking a new number makes earlier preview loads stale, even when this call returns before
    // loading anything.
    const int request = ++_loadCount;
    DestroyPreview();
    Entry* entry = EntryOf(locate_index);
    if (Live(entry)) {
        const bool own = entry->p.id == load_id;
        // A placed object gives way to the preview of another item. With 7 placed, targeting 9
        // hides 7 and loads 9; targeting 7 again shows the placed object and needs no load.
        entry->obj->SetActive(own);
        if (own) return;
    }
    SmallInteriorLocator* point = Point(locate_index);
    if (load_id < 0 || !point) return;
    // Type and index are captured instead of the entry, which may not exist yet and is looked up
    // again when the load arrives.
    const int type = static_cast<int>(point->Type()), index = point->Index();
    engine::Ref<SmallInteriorLocator> at(point);
    Load(load_id, [this, request, load_id, type, index, at](std::shared_ptr<engine::TemplateAsset> tree) {
        if (_loadCount != request || !tree || !at) return;  // a newer request came
        _tmpSmall = engine::Ref<engine::GameObject>(engine::ObjectTree::Instantiate(*tree, at->gameObject()));
        if (Entry* e = GetSmallInteriorParam(type, index); e && e->p.id == load_id) {
            // The entry already carries this id, so the object becomes the placed one, and
            // _tmpSmall is emptied so that it no longer counts as a preview.
            e->obj = _tmpSmall;  // decided while loading
            _tmpSmall.reset();
        }
    });
}

void SmallInteriorChangerFSM::LoadSelectedBundle(int locate_index, int load_id) {
    // Drops a preview still loading, since the chosen item now takes its place.
    ++_loadCount;
    ++_loadSelectedCount;
    engine::Log::Info("Load Selected Count : " + std::to_string(_loadSelectedCount));
    SmallInteriorLocator* point = Point(locate_index);
    const int type = point ? static_cast<int>(point->Type()) : -1, index = point ? point->Index() : -1;
    engine::Ref<SmallInteriorLocator> at(point);
    Load(load_id, [this, type, index, load_id, at](std::shared_ptr<engine::TemplateAsset> tree) {
        // Counted down before the early return below, because ExecFinish does not proceed while
        // the count is above zero.
        --_loadSelectedCount;
        engine::Log::Info("Rest Load Selected Count : " + std::to_string(_loadSelectedCount));
        if (!tree || !at || !IsEmptySmallInteriorObj(type, index)) return;
        SetSmallInteriorParam(type, index, load_id, engine::ObjectTree::Instantiate(*tree, at->gameObject()));
    });
}

// ---- place, swap, remove

void SmallInteriorChangerFSM::OnChangeSelectTarget(int id, bool selected) {
    for (const auto& icon : _iconParamList)
        if (icon->id == id) {
            icon->selected = selected;
            break;
        }
    // Stored before the early return, so both reports of a swap reach the entry. Swapping 7 for 9
    // first reports 7 as deselected, giving id -1, and then 9 as selected, giving id 9.
    SetSmallInteriorId(_locateIndex, selected ? id : -1);
    _menuController->UpdateIconList();
    if (id != _targetId) return;  // the swap's first report: the item leaving
    SmallInteriorLocator* point = Point(_locateIndex);
    if (!point) return;
    const int type = static_cast<int>(point->Type()), index = point->Index();
    Entry* entry = GetSmallInteriorParam(type, index);
    if (selected) {
        // After a swap the entry still holds the old item's object, which is destroyed before the
        // preview takes its place.
        if (Live(entry) && entry->obj.get() != _tmpSmall.get()) engine::Object::Destroy(entry->obj.get());
        if (_tmpSmall) {
            SetSmallInteriorParam(type, index, id, _tmpSmall.get());
            _tmpSmall.reset();
        } else {
            // The preview has not arrived yet. The entry gets the id with no object, so that
            // LoadSelectedBundle finds the place empty and fills it.
            SetSmallInteriorParam(type, index, id, nullptr);
            LoadSelectedBundle(_locateIndex, id);
        }
        return;
    }
    // Deselecting the targeted item turns its placed object back into the preview, so it stays in
    // view. The old preview must go first, as _tmpSmall is overwritten.
    DestroyPreview();
    if (entry) {
        _tmpSmall = entry->obj;
        entry->p.id = -1;
        entry->obj.reset();
    }
}

void SmallInteriorChangerFSM::OnSelectRemove() {
    // Keeps a preview still loading from appearing after removal was picked. The placed object is
    // hidden, not destroyed, and its entry stays unchanged here.
    ++_loadCount;
    DestroyPreview();
    if (Entry* entry = EntryOf(_locateIndex); Live(entry)) entry->obj->SetActive(false);
}

void SmallInteriorChangerFSM::OnFadeOut() { NextStateInt(static_cast<int>(States::Finish)); }

void SmallInteriorChangerFSM::ExecFinish() {
    if (_loadSelectedCount > 0) return;
    if (_smallInteriorParamList)
        for (Entry& e : *_smallInteriorParamList) {
            if (!e.obj) continue;
            // Brings back objects that were hidden for a preview or by OnSelectRemove.
            e.obj->SetActive(true);
            engine::GameObject* parent = e.obj->parent();
            // Objects are instantiated under their point's game object, so the parent leads back
            // to the point.
            if (auto* point = parent ? parent->GetComponent<SmallInteriorLocator>() : nullptr) point->HasInteriorId(e.p.id);
        }
    DestroyPreview();
    if (OnFinished) OnFinished();
}

// ---- the host

void SmallInteriorChanger::Start() {
    _fsm = std::make_unique<SmallInteriorChangerFSM>(this);
    _fsm->_interiorList = _interiorList;
    _fsm->OnLoadedResources = OnLoadedResources;
    _fsm->OnFinished = OnFinished;
    _fsm->_animals = _animals;
    _fsm->_spawnPoints = _spawnPoints;
    _fsm->_iconParamList = _iconParamList;
    _fsm->_smallInteriorParamList = _smallInteriorParamList;
    _fsm->_smallInteriorLocatorParent = _smallInteriorLocatorParent;
    // Comes last because loading and SetUp use the fields above. The callbacks are copied, so
    // assigning new ones to the host later does not reach the state machine.
    _fsm->Init();
}

}  // namespace Morvane
