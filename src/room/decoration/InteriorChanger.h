#pragma once
// The interior editor. InteriorChanger is the behaviour the room adds to its object "House"
// with the room record's slot ids and the room's own slot objects (both edited in place);
// InteriorChangeFSM runs it: Loading (camera, window and slot markers, then a short wipe; the
// pets go idle onto their spawn points), Select (the camera flies to the slot edited, the item
// under the cursor stands there as a preview, deciding places, swaps or removes), Finish (the
// window has closed; once every decided item has arrived the slot objects are freed from their
// anchors and OnFinished runs).
//
// Loads finish on later frames in any order: each preview request has a number and only the
// newest counts; decided items still loading hold the finish.
#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "content/CacheLoader.h"
#include "core/FSM.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/assets/DataAssets.h"
#include "room/InteriorUtil.h"
#include "room/RoomFSM.h"
#include "room/decoration/InteriorCamera.h"
#include "room/decoration/InteriorEditorSteps.h"
#include "room/decoration/InteriorMenuController.h"

namespace Morvane {

class InteriorChanger;

enum class InteriorChangeState { Loading = 0, Select = 1, Finish = 2 };

template <>
struct FSMStates<InteriorChangeState> {
    static constexpr std::array Members{FSM_STATE(InteriorChangeState, Loading), FSM_STATE(InteriorChangeState, Select),
                                        FSM_STATE(InteriorChangeState, Finish)};
};

class InteriorChangeFSM : public FSM<InteriorChangeState> {
public:
    using States = InteriorChangeState;
    using Slots = std::array<engine::Ref<engine::GameObject>, SAVE_INTERIOR_CNT>;

    explicit InteriorChangeFSM(InteriorChanger* parent);
    ~InteriorChangeFSM();
    static std::vector<FSMHandler<InteriorChangeFSM>> FSMHandlers();

    void Init();
    void Terminate();
    void InitLoading();
    void InitSelect();
    void ExecFinish();

    void OnChangedTargetId(int prev_id, int targt_id, bool is_new);
    void OnChangeSelectTarget(int id, bool selected);
    void OnSelectRemove();
    void OnReturnParents();
    void OnChangedParent(int index);
    void OnFadeOut(const std::any&);

    engine::Ref<InteriorCamera> _camera;
    engine::Ref<InteriorMenuController> _menuController;
    engine::Ref<InteriorLocator> _locator;
    CacheLoader<engine::TemplateAsset> _loader;
    int _locateIndex = 0;
    std::array<int32_t, SAVE_INTERIOR_CNT>* _interiorIdList = nullptr;
    Slots* _interiorList = nullptr;
    std::function<void()> OnLoadedResources;
    std::function<void()> OnFinished;
    std::vector<engine::GameObject*> _animals;
    std::vector<RoomFSM::SpawnPoint> _spawnPoints;
    engine::Ref<engine::GameObject> _tmpInterior;
    int _loadCount = 0;
    int _targetId = -1;
    int _loadSelectedCount = 0;

    States CurrentState() const { return static_cast<States>(StateInt()); }

private:
    void LoadBundle(int locate_index, int load_id, int load_cnt);
    void LoadSelectedBundle(int locate_index, int load_id);
    void Load(int id, std::function<void(std::shared_ptr<engine::TemplateAsset>)> arrived) {
        InteriorEditorSteps::LoadInterior(_loader, _life, id, std::move(arrived));
    }
    void SetUp(const std::shared_ptr<engine::TemplateAsset>& camera, const std::shared_ptr<engine::TemplateAsset>& ui);
    engine::GameObject* PlaceOnAnchor(const engine::TemplateAsset& tree, int slot);
    engine::GameObject* SlotObject(int slot) const;
    void DestroyPreview() { InteriorEditorSteps::DestroyPreview(_tmpInterior); }
    int SlotCount() const { return _interiorIdList ? static_cast<int>(_interiorIdList->size()) : 0; }

    InteriorChanger* _parent;
    engine::Ref<engine::GameObject> _ui;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

class InteriorChanger : public InteriorEditorHost<InteriorChangeFSM> {
public:
    static constexpr const char* kName = "InteriorChanger";
    std::array<int32_t, SAVE_INTERIOR_CNT>* _interiorIdList = nullptr;     // the room record's, edited in place
    InteriorChangeFSM::Slots* _interiorList = nullptr;                       // the room's slot objects, edited in place
    std::vector<engine::GameObject*> _animals;
    std::vector<RoomFSM::SpawnPoint> _spawnPoints;
    std::function<void()> OnFinished;
    std::function<void()> OnLoadedResources;
    bool IsGoShop = false;  // the player asked for the interior shop

protected:
    void Start() override;
};

}  // namespace Morvane
