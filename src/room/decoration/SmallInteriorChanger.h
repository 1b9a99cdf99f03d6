#pragma once
// The small-interior editor. SmallInteriorChanger is the behaviour the room adds to its object
// "House" with the room's placements (edited in place), its points and its large interiors;
// SmallInteriorChangerFSM runs it: Loading (camera and window, then a short wipe; the pets go
// idle onto their spawn points), Select (the camera visits the points - the room's own, then the
// one of each large interior that carries one - the item under the cursor stands on the point
// shown as a preview, deciding places, swaps or removes), Finish (the window has closed; once
// every decided item stands on its point, OnFinished runs). The room stores the placements.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "content/CacheLoader.h"
#include "core/FSM.h"
#include "engine/Component.h"
#include "furniture/SmallInterior.h"
#include "room/RoomFSM.h"
#include "room/camera/VirtualCameraController.h"
#include "room/decoration/InteriorEditorSteps.h"
#include "room/decoration/SmallInteriorMenuController.h"

namespace Morvane {

class SmallInteriorChanger;

// Visits the points by their framing cameras.
class SmallInteriorCamera : public VirtualCameraController {
public:
    void Init(const std::vector<SmallInteriorLocator*>& points);
};

enum class SmallInteriorChangerState { Loading = 0, Select = 1, Finish = 2 };

template <>
struct FSMStates<SmallInteriorChangerState> {
    static constexpr std::array Members{FSM_STATE(SmallInteriorChangerState, Loading),
                                        FSM_STATE(SmallInteriorChangerState, Select),
                                        FSM_STATE(SmallInteriorChangerState, Finish)};
};

class SmallInteriorChangerFSM : public FSM<SmallInteriorChangerState> {
public:
    using States = SmallInteriorChangerState;
    using Entry = RoomFSM::SmallInteriorObjectParam;
    using LocationType = SmallInteriorLocator::LocationType;

    explicit SmallInteriorChangerFSM(SmallInteriorChanger* parent);
    ~SmallInteriorChangerFSM();
    static std::vector<FSMHandler<SmallInteriorChangerFSM>> FSMHandlers();

    void Init() {}
    void Terminate();
    void InitLoading();
    void ExecFinish();

    Entry* GetSmallInteriorParam(int type, int index);
    void SetSmallInteriorParam(int type, int index, int id, engine::GameObject* obj);
    bool IsEmptySmallInteriorObj(int type, int index);
    int GetSelectId(int locate_index);
    void SetSmallInteriorId(int index, int id);
    void OnMoveCamera(int move);
    void OnChangedTargetId(int prev_id, int target_id, bool is_new);
    void OnChangeSelectTarget(int id, bool selected);
    void OnSelectRemove();
    void OnFadeOut();

    std::array<engine::Ref<engine::GameObject>, SAVE_INTERIOR_CNT> _interiorList{};
    std::function<void()> OnLoadedResources;
    std::function<void()> OnFinished;
    std::vector<engine::GameObject*> _animals;
    std::vector<RoomFSM::SpawnPoint> _spawnPoints;
    std::vector<std::shared_ptr<SmallInteriorIconParam>> _iconParamList;
    std::vector<Entry>* _smallInteriorParamList = nullptr;
    engine::Ref<SmallInteriorLocatorParent> _smallInteriorLocatorParent;
    engine::Ref<SmallInteriorCamera> _camera;
    engine::Ref<SmallInteriorMenuController> _menuController;
    std::vector<engine::Ref<SmallInteriorLocator>> _smallLocatorList;
    int _dispIndex = 0;
    int _targetId = -1;
    int _loadCount = 0;
    int _loadSelectedCount = 0;
    int _locateIndex = 0;
    engine::Ref<engine::GameObject> _tmpSmall;
    CacheLoader<engine::TemplateAsset> _loader;

    States CurrentState() const { return static_cast<States>(StateInt()); }

private:
    void SetUp(const std::shared_ptr<engine::TemplateAsset>& camera, const std::shared_ptr<engine::TemplateAsset>& ui);
    void LoadBundle(int locate_index, int load_id);
    void LoadSelectedBundle(int locate_index, int load_id);
    void Load(int id, std::function<void(std::shared_ptr<engine::TemplateAsset>)> arrived) {
        InteriorEditorSteps::LoadInterior(_loader, _life, id, std::move(arrived));
    }
    SmallInteriorLocator* Point(int locate_index) const;
    Entry* EntryOf(int locate_index);
    void DestroyPreview() { InteriorEditorSteps::DestroyPreview(_tmpSmall); }
    static bool Live(const Entry* entry) { return entry && entry->obj; }

    SmallInteriorChanger* _parent;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

class SmallInteriorChanger : public InteriorEditorHost<SmallInteriorChangerFSM> {
public:
    static constexpr const char* kName = "SmallInteriorChanger";
    std::vector<RoomFSM::SmallInteriorObjectParam>* _smallInteriorParamList = nullptr;  // the room's, in place
    engine::Ref<SmallInteriorLocatorParent> _smallInteriorLocatorParent;
    std::array<engine::Ref<engine::GameObject>, SAVE_INTERIOR_CNT> _interiorList{};
    std::vector<engine::GameObject*> _animals;
    std::vector<RoomFSM::SpawnPoint> _spawnPoints;
    std::vector<std::shared_ptr<SmallInteriorIconParam>> _iconParamList;
    std::function<void()> OnFinished;
    std::function<void()> OnLoadedResources;
    bool GoShop = false;  // the player asked for the interior shop

protected:
    void Start() override;
};

}  // namespace Morvane
