#pragma once
// The catnip editor. FavoritePointEditor is the host behaviour the room adds to its object
// "House" (the record and its queries are FavoritePoint, in the save layer); FavoritePointFSM
// runs it: Loading (the camera switcher, the window and, with a large interior in the room, the
// slot cameras and slot markers; then a short wipe), Select (the player moves between the
// offered points and uses catnip), Finish (the window has closed; OnFinished runs each frame
// until the room destroys the host).
//
// The rule of a use: the point's new end is max(its end, now) + AddTime, allowed only while it
// stays within AddLimit of now, so an expired point takes 24 uses in a row and refuses the 25th.
// The machine edits the host's point lists in place (the room stores them when it finishes) and
// hands its count back to the host on entering Finish.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/FSM.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/assets/DataAssets.h"
#include "engine/camera/VirtualCamera.h"
#include "furniture/SmallInterior.h"
#include "room/camera/VirtualCameraController.h"
#include "room/decoration/UIMatatabiController.h"
#include "save/FavoritePoint.h"

namespace Morvane {

class FavoritePointEditor;

enum class FavoritePointState { Loading = 0, Select = 1, Finish = 2 };

template <>
struct FSMStates<FavoritePointState> {
    static constexpr std::array Members{FSM_STATE(FavoritePointState, Loading), FSM_STATE(FavoritePointState, Select),
                                        FSM_STATE(FavoritePointState, Finish)};
};

class FavoritePointFSM : public FSM<FavoritePointState> {
public:
    using States = FavoritePointState;
    static constexpr int64_t AddTime = 3600;    // seconds per use
    static constexpr int64_t AddLimit = 86400;  // the farthest end allowed, from now
    static constexpr const char* NOT_USABLE_TEXT = "MatatabiNotUsable";
    static constexpr const char* NOT_HAVE_TEXT = "MatatabiNotHave";

    explicit FavoritePointFSM(FavoritePointEditor* parent);
    static std::vector<FSMHandler<FavoritePointFSM>> FSMHandlers();

    void InitLoading();
    void InitFinish();
    void ExecFinish();

    // The buttons, as the window reports them.
    void OnMove(int move);
    void OnUse();
    void OnClosed();

    std::vector<FavoritePointParam>* _existsInteriorParams = nullptr;  // the host's lists
    std::vector<FavoritePointParam>* _smallInteriorParams = nullptr;
    std::vector<engine::Ref<SmallInteriorLocator>> _smallInteriorLocators;
    int _count = 0;
    std::function<void()> OnLoadedResources;
    std::function<void()> OnFinished;

    engine::Ref<VirtualCameraController> _vcamCtrl;
    engine::Ref<UIMatatabiController> _uiCtrl;
    std::vector<engine::Ref<engine::VirtualCamera>> _vcams;
    std::vector<FavoritePointParam*> _pointParams;  // the offered points, in the order given to the switcher
    int _locateIndex = -1;
    int _dispIndex = 0;
    std::string _notUsableStr;
    std::string _notHaveStr;

    States CurrentState() const { return static_cast<States>(StateInt()); }

private:
    struct Templates {
        std::shared_ptr<engine::TemplateAsset> camera, window, interiorCamera, interiorLocator;
    };
    void SetUp(const Templates& t);
    void OfferInteriors(const Templates& t, std::vector<engine::Transform*>& targets,
                        std::vector<engine::VirtualCamera*>& cameras);
    int64_t ShownLimit() const;

    FavoritePointEditor* _parent;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

class FavoritePointEditor : public engine::Behaviour {
public:
    static constexpr const char* kName = "FavoritePoint";
    std::function<void()> OnLoadedResources;
    std::function<void()> OnFinished;
    std::vector<FavoritePointParam> _existsInteriorParams;  // one per large-interior slot holding a piece
    std::vector<FavoritePointParam> _smallInteriorParams;   // one per small-interior locator
    std::vector<engine::Ref<SmallInteriorLocator>> _smallInteriorLocators;
    int _count = 0;  // catnip in stock; below the player's when some was used

    FavoritePointFSM* Fsm() const { return _fsm.get(); }

protected:
    void Start() override;
    void Update() override;

private:
    std::unique_ptr<FavoritePointFSM> _fsm;
};

}  // namespace Morvane
