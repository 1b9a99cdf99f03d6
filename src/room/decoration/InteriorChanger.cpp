/*
 * Lets the player fill the room's interior slots, previewing items before deciding. The menu's
 * callbacks drive the Select state: a change of item goes through LoadBundle into _tmpInterior,
 * and a decision moves that object into the room's list or, if it has not arrived, starts
 * LoadSelectedBundle. The id list is written at once while the object list may lag behind it until
 * a load ends. _loadCount tells old preview requests from the newest, and _loadSelectedCount keeps
 * ExecFinish waiting for decided items.
 */
#include "room/decoration/InteriorChanger.h"

#include <glm/gtc/quaternion.hpp>

#include "content/MultiLoader.h"
#include "core/sound/Audio.h"
#include "engine/Log.h"
#include "engine/assets/ObjectTree.h"
#include "pet/mind/AnimalThinkBase.h"
#include "save/UserData.h"

namespace Morvane {

InteriorChangeFSM::InteriorChangeFSM(InteriorChanger* parent) : FSM(this), _parent(parent) {}

InteriorChangeFSM::~InteriorChangeFSM() { Terminate(); }

// Finish uses an Exec handler because it has to look again, frame after frame, whether the decided
// items have arrived.
std::vector<FSMHandler<InteriorChangeFSM>> InteriorChangeFSM::FSMHandlers() {
    using M = InteriorChangeFSM;
    return {FSM_HANDLER(M, InitLoading), FSM_HANDLER(M, InitSelect), FSM_HANDLER(M, ExecFinish)};
}

void InteriorChangeFSM::Init() {
    EventNotifier::AddListener(EventNotifier::Type::UI_OnOutInteriorUI,
                               EventNotifier::WeakDelegate::Bind(std::weak_ptr<int>(_life), [this](const std::any& a) {
                                   OnFadeOut(a);
                               }));
}

// May run more than once: the destructor calls it too, and the null _life ends the second call.
// Dropping _life also turns off the load and window callbacks, which hold it weakly.
void InteriorChangeFSM::Terminate() {
    if (!_life) return;
    InteriorEditorSteps::SetArranging(_animals, false);
    _life.reset();  // the finish listener goes with it
}

void InteriorChangeFSM::InitLoading() {
    engine::Log::Info("--- to interior");
    for (engine::GameObject* animal : _animals) AnimalThinkBase::RestartThink(animal);
    MultiLoader loader;
    loader.Load<engine::TemplateAsset>(InteriorLocator::PACKAGE, InteriorLocator::ASSET,
                                       [life = std::weak_ptr<int>(_life), this](auto tree) {
                                           if (life.expired() || !tree) return;
                                           engine::GameObject* root = engine::ObjectTree::Instantiate(*tree, _parent->gameObject());
                                           _locator = engine::Ref<InteriorLocator>(root ? root->GetComponent<InteriorLocator>() : nullptr);
                                           if (_locator) _locator->Init();
                                       });
    InteriorEditorSteps::LoadThenWipe(loader, "interior_camera", "InteriorCamera", "ui_set_interior", "UISetInterior", _life,
                                      [this](const auto& camera, const auto& ui) { SetUp(camera, ui); });
}

void InteriorChangeFSM::SetUp(const std::shared_ptr<engine::TemplateAsset>& camera,
                              const std::shared_ptr<engine::TemplateAsset>& ui) {
    InteriorEditorSteps::SetArranging(_animals, true);
    // Pets and spawn points are paired by position, so pets beyond the last spawn point stay where
    // they are.
    for (size_t i = 0; i < _animals.size() && i < _spawnPoints.size(); ++i)
        if (_animals[i]) _animals[i]->transform()->SetPositionAndRotation(_spawnPoints[i].pos, _spawnPoints[i].rot);
    engine::GameObject* host = _parent->gameObject();
    if (engine::GameObject* rig = camera ? engine::ObjectTree::Instantiate(*camera, host) : nullptr) {
        _camera = engine::Ref<InteriorCamera>(rig->GetComponent<InteriorCamera>());
        if (_camera) _camera->enabled(true);
    }
    engine::GameObject* window = ui ? engine::ObjectTree::Instantiate(*ui, host) : nullptr;
    _ui = engine::Ref<engine::GameObject>(window);
    // The window stays hidden until InitSelect shows it.
    if (window) window->SetActive(false);
    _menuController = engine::Ref<InteriorMenuController>(window ? window->GetComponent<InteriorMenuController>() : nullptr);
    if (!_menuController) {
        engine::Log::Error("InteriorChanger: the interior window is missing");
        // Even without a window the room gets OnLoadedResources, and OnFinished follows from the
        // Finish state, so it is not left waiting for either.
        if (OnLoadedResources) OnLoadedResources();
        return NextStateInt(static_cast<int>(States::Finish));
    }
    std::vector<int> ids;
    if (_interiorIdList) ids.assign(_interiorIdList->begin(), _interiorIdList->end());
    _menuController->SetItem(ids);
    auto alive = std::weak_ptr<int>(_life);
    _menuController->OnChangedTargetId([alive, this](int prev, int id, bool is_new) {
        if (!alive.expired()) OnChangedTargetId(prev, id, is_new);
    });
    _menuController->OnChangeSelectTarget([alive, this](int id, bool selected) {
        if (!alive.expired()) OnChangeSelectTarget(id, selected);
    });
    _menuController->OnSelectRemove = [alive, this] {
        if (!alive.expired()) OnSelectRemove();
    };
    _menuController->OnReturnParents([alive, this] {
        if (!alive.expired()) OnReturnParents();
    });
    _menuController->OnChangedParent([alive, this](int index) {
        if (!alive.expired()) OnChangedParent(index);
    });
    if (OnLoadedResources) OnLoadedResources();
    NextStateInt(static_cast<int>(States::Select));
}

void InteriorChangeFSM::InitSelect() {
    _locateIndex = 0;
    if (_ui) _ui->SetActive(true);
    if (_camera) _camera->Initialize(0);
    if (_locator) _locator->ChangeTarget(0);
}

// ---- slots and loads

engine::GameObject* InteriorChangeFSM::SlotObject(int slot) const {
    if (!_interiorList || slot < 0 || slot >= static_cast<int>(_interiorList->size())) return nullptr;
    return (*_interiorList)[static_cast<size_t>(slot)].get();
}

// The item becomes a child of the slot's anchor with zero offset and identity rotation (glm takes
// w first), so it stands exactly on the marker. Without an anchor it has no parent and keeps the
// template's pose.
engine::GameObject* InteriorChangeFSM::PlaceOnAnchor(const engine::TemplateAsset& tree, int slot) {
    engine::Transform* anchor = _locator ? _locator->GetTransform(slot) : nullptr;
    engine::GameObject* object = engine::ObjectTree::Instantiate(tree, anchor ? anchor->gameObject() : nullptr);
    if (object && anchor) {
        object->transform()->localPosition(glm::vec3(0.0f));
        object->transform()->localRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    return object;
}

// Shows load_id in the slot. If it is the slot's own item, the placed object is simply shown again
// and nothing is loaded; otherwise the placed object is hidden, not destroyed, because the player
// has not decided yet. A negative id leaves no preview.
void InteriorChangeFSM::LoadBundle(int locate_index, int load_id, int load_cnt) {
    DestroyPreview();
    if (engine::GameObject* placed = SlotObject(locate_index)) {
        const bool own = load_id == (*_interiorIdList)[static_cast<size_t>(locate_index)];
        placed->SetActive(own);
        if (own) return;
    }
    if (load_id < 0) return;
    Load(load_id, [this, locate_index, load_id, load_cnt](std::shared_ptr<engine::TemplateAsset> tree) {
        // For example, item 5 is requested as number 1 and item 7 as number 2; when 5 arrives
        // late, _loadCount is 2, so it is dropped and cannot stand in for 7.
        if (_loadCount != load_cnt || !tree) return;  // a newer request came
        _tmpInterior = engine::Ref<engine::GameObject>(PlaceOnAnchor(*tree, locate_index));
        // If the slot already records this id, the object belongs to the room and must leave
        // _tmpInterior, or the next DestroyPreview would destroy it.
        if (_interiorIdList && (*_interiorIdList)[static_cast<size_t>(locate_index)] == load_id) {
            (*_interiorList)[static_cast<size_t>(locate_index)] = _tmpInterior;  // decided while loading
            _tmpInterior.reset();
        }
    });
}

void InteriorChangeFSM::LoadSelectedBundle(int locate_index, int load_id) {
    // Outdates the preview request still under way, so the same item is not placed a second time
    // by it.
    ++_loadCount;
    ++_loadSelectedCount;
    engine::Log::Info("Load Selected Count : " + std::to_string(_loadSelectedCount));
    Load(load_id, [this, locate_index](std::shared_ptr<engine::TemplateAsset> tree) {
        // Counted down before the null check, so an arrival without a tree does not hold
        // ExecFinish forever.
        --_loadSelectedCount;
        engine::Log::Info("Rest Load Selected Count : " + std::to_string(_loadSelectedCount));
        if (!tree || SlotObject(locate_index)) return;  // the preview's load filled the slot first
        (*_interiorList)[static_cast<size_t>(locate_index)] = engine::Ref<engine::GameObject>(PlaceOnAnchor(*tree, locate_index));
    });
}

// ---- the menu's reports

void InteriorChangeFSM::OnChangedTargetId(int, int targt_id, bool) {
    ++_loadCount;
    _targetId = targt_id;
    LoadBundle(_locateIndex, targt_id, _loadCount);
}

void InteriorChangeFSM::OnChangeSelectTarget(int id, bool selected) {
    // SlotCount is 0 without an id list, so even slot 0 returns here and the list can be used
    // below. An id other than the item last previewed is ignored.
    if (_locateIndex >= SlotCount() || id != _targetId || !_interiorList) return;
    const auto slot = static_cast<size_t>(_locateIndex);
    if (selected) {
        (*_interiorIdList)[slot] = id;
        engine::GameObject* placed = SlotObject(_locateIndex);
        // After an item was taken out and chosen again, or swapped, the slot may hold an older
        // object; it goes unless it is the preview itself.
        if (placed && placed != _tmpInterior.get()) engine::Object::Destroy(placed);
        if (_tmpInterior) {
            (*_interiorList)[slot] = _tmpInterior;
            _tmpInterior.reset();
        } else {
            (*_interiorList)[slot].reset();
            // The slot was emptied first, since the load's callback gives up when it finds an
            // object there.
            LoadSelectedBundle(_locateIndex, _targetId);
        }
        UserData::AddAchievementCount(AchievementType::SetInterior, 1);
        Audio::PlaySE(Audio::GameSE().interia);
        return;
    }
    (*_interiorIdList)[slot] = -1;
    // Taking an item out turns its object into the preview: it stays in view under the cursor and
    // goes with the next DestroyPreview. The old preview is destroyed first, because the
    // assignment below would lose the reference to it.
    DestroyPreview();
    _tmpInterior = (*_interiorList)[slot];
    (*_interiorList)[slot].reset();
}

// Only hides the placed object and leaves the id alone, so OnReturnParents can bring it back.
void InteriorChangeFSM::OnSelectRemove() {
    DestroyPreview();
    if (engine::GameObject* placed = SlotObject(_locateIndex)) placed->SetActive(false);
}

void InteriorChangeFSM::OnReturnParents() {
    DestroyPreview();
    if (engine::GameObject* placed = SlotObject(_locateIndex)) placed->SetActive(true);
}

void InteriorChangeFSM::OnChangedParent(int index) {
    _locateIndex = index;
    if (_camera) _camera->SetTargetCameraIndex(index);
    if (_locator) _locator->ChangeTarget(index);
    // A preview still loading was meant for the slot just left, so its number is made old.
    ++_loadCount;
}

void InteriorChangeFSM::OnFadeOut(const std::any&) { NextStateInt(static_cast<int>(States::Finish)); }

void InteriorChangeFSM::ExecFinish() {
    if (_loadSelectedCount > 0) return;
    if (_interiorList)
        for (const auto& object : *_interiorList) {
            if (!object) continue;
            // The anchors are under the host's object, so the items are detached to outlive it.
            // They are also switched on, as a preview or the remove entry may have hidden them.
            object->transform()->SetParent(nullptr, true);
            object->SetActive(true);
        }
    DestroyPreview();
    if (OnFinished) OnFinished();
}

// ---- the host

void InteriorChanger::Start() {
    // The two lists are shared by address and so edited in the room itself; the pets, spawn points
    // and callbacks are copied, so they must be set on the host before Start.
    _fsm = std::make_unique<InteriorChangeFSM>(this);
    _fsm->_interiorIdList = _interiorIdList;
    _fsm->_interiorList = _interiorList;
    _fsm->_animals = _animals;
    _fsm->_spawnPoints = _spawnPoints;
    _fsm->OnFinished = OnFinished;
    _fsm->OnLoadedResources = OnLoadedResources;
    _fsm->Init();
}

}  // namespace Morvane
