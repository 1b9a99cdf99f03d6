#pragma once
// The room pattern editor. RoomChanger is the behaviour the room adds to its object "House";
// RoomChangeFSM runs it: Loading (the pattern window and the money display), Select (the player
// browses, every pattern the cursor reaches is painted on the room at once, and buys), Fin (the
// window has closed, or the room has nothing to paint; OnFinished runs once per frame until the
// room destroys the host). Buying is the only change that stays: it costs the pattern's price
// every time and writes the pattern into the room record's own array.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/FSM.h"
#include "core/ObjectManage.h"
#include "core/WaitingBehaviour.h"
#include "room/RoomChangeUtil.h"
#include "room/decoration/MakeOverController.h"
#include "save/RoomDataAccessor.h"
#include "ui/menu/MenuContracts.h"

namespace Morvane {

class RoomChanger;

enum class RoomChangeState { Loading = 0, Select = 1, Fin = 2 };

template <>
struct FSMStates<RoomChangeState> {
    static constexpr std::array Members{FSM_STATE(RoomChangeState, Loading), FSM_STATE(RoomChangeState, Select),
                                        FSM_STATE(RoomChangeState, Fin)};
};

class RoomChangeFSM : public FSM<RoomChangeState> {
public:
    using States = RoomChangeState;
    static constexpr TicketType USE_TICKET = TicketType::House;

    explicit RoomChangeFSM(RoomChanger* parent);
    ~RoomChangeFSM();
    static std::vector<FSMHandler<RoomChangeFSM>> FSMHandlers();

    void Init();
    void Terminate();
    void InitLoading();
    void FinLoading();
    void ExecFin();

    std::shared_ptr<engine::Sprite> GetIconSprite(const std::string& name) const;
    void ChangePattern(int id);
    void OnChangedTarget(int id, bool is_new);
    void OnChangedParentIndex(int prev, int crnt);
    void OnReturnParentMenu();
    bool OnPurchase(int id, int count);

    int _roomDataId = DEFAULT_ROOM_ID;
    std::array<int32_t, SAVE_ROOM_PATTERN_CNT>* _idList = nullptr;
    std::function<void()> OnFinished;

    MakeOverController* Controller() const { return _controller.get(); }
    States CurrentState() const { return static_cast<States>(StateInt()); }
    RoomChangeUtil::Target CurrentTarget() const { return _target; }

private:
    void OnLoaded(const std::shared_ptr<engine::TemplateAsset>& ui, const std::shared_ptr<engine::TemplateAsset>& money);
    void PaintKindPictures();
    int AppliedId(RoomChangeUtil::Target target) const;

    RoomChanger* _parent;
    std::unique_ptr<RoomChangeUtil> _changeUtil;
    engine::Ref<MakeOverController> _controller;
    RoomChangeUtil::Target _target = RoomChangeUtil::Target::WallPaper;
    engine::Ref<MoneyWindow> _moneyWindow;
    ObjectManage _objMng;
    ChangeWallpaperControlParam _controlParam;
    int _targetId = -1;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

class RoomChanger : public WaitingBehaviour {
public:
    static constexpr const char* kName = "RoomChanger";
    std::function<void()> OnFinished;
    std::function<void()> OnLoaded;  // the window is in
    int _roomDataId = DEFAULT_ROOM_ID;
    std::array<int32_t, SAVE_ROOM_PATTERN_CNT>* _idList = nullptr;  // the room's, edited in place

    RoomChangeFSM* Fsm() const { return _fsm.get(); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::unique_ptr<RoomChangeFSM> _fsm;
};

}  // namespace Morvane
