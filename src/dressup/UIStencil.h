#pragma once
// UIStencil: the charm-point editor. A top menu (part, shape, colour, back), one list window per
// choice, a preview state that shows the pet without the lists, and the exit. It owns the state
// machine Stencil and talks to the controller only through the bus: moving the cursor to an
// entry raises that choice's event at once (the pet previews it), deciding makes it the current
// choice, backing out of a list raises the current choice again (the pet returns to it).
// The rule: every handler acts only in its own state, and exactly one back-key handler is
// registered at a time (Finish registers none).
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <glm/vec4.hpp>

#include "core/AndroidBackKey.h"
#include "core/FSM.h"
#include "dressup/StencilsTypes.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/assets/DataAssets.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "pet/camera/RotationCameraParameter.h"
#include "save/AnimalSaveData.h"
#include "ui/menu/CommonItemWindow.h"

namespace Morvane {

using StencilSprite = std::shared_ptr<engine::Sprite>;

struct StencilPartData : IItemData {
    EStencilsParts Parts = EStencilsParts::None;
    StencilSprite SpriteReference;
    bool IsCheckMark = false;
};

struct StencilsShapeData : IItemData {
    EStencilsShape Shape = EStencilsShape::None;
    StencilSprite SpriteReference;
    bool IsCheckMark = false;
};

struct StencilColorData : IItemData {
    int Index = 0;
    glm::vec4 Color{1.0f};
    bool IsCheckMark = false;
};

// The list icons. Each shows its own record type and ignores others; the caption under the
// button carries what the picture shows (the sprite's name, or the tint as "#rrggbb").
class UIStencilPartIcon : public CommonItem {
public:
    EStencilsParts _parts = EStencilsParts::None;
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::GameObject> _checkMark;
    void SetParam(const IItemData& data) override;
    engine::Button* ItemButton() const { return _button.get(); }
};

class UIStencilShapeIcon : public CommonItem {
public:
    EStencilsShape _shape = EStencilsShape::Banana;
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::GameObject> _checkMark;
    void SetParam(const IItemData& data) override;
    engine::Button* ItemButton() const { return _button.get(); }
};

class UIStencilColorIcon : public CommonItem {
public:
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::GameObject> _checkMark;
    void SetParam(const IItemData& data) override;
    engine::Button* ItemButton() const { return _button.get(); }
};

class UIStencil;

enum class StencilState { Top = 0, Part = 1, Shape = 2, Color = 3, Adjustment = 4, Preview = 5, Finish = 6 };
template <>
struct FSMStates<StencilState> {
    static constexpr std::array Members{FSM_STATE(StencilState, Top),        FSM_STATE(StencilState, Part),
                                        FSM_STATE(StencilState, Shape),      FSM_STATE(StencilState, Color),
                                        FSM_STATE(StencilState, Adjustment), FSM_STATE(StencilState, Preview),
                                        FSM_STATE(StencilState, Finish)};
};

class Stencil : public FSM<StencilState> {
public:
    using States = StencilState;

    Stencil();
    ~Stencil();

    void Initialize(UIStencil* controller, const SStencilsParamSaveData& saveData,
                    const std::map<EStencilsShape, bool>& ownShapes);

    States State() const { return static_cast<States>(StateInt()); }

    void InitTop();
    void FinTop();
    void InitPart();
    void FinPart();
    void InitShape();
    void FinShape();
    void InitColor();
    void FinColor();
    void InitAdjustment();
    void InitPreview();
    void FinPreview();
    void InitFinish();
    static std::array<FSMHandler<Stencil>, 12> FSMHandlers() {
        return {FSM_HANDLER(Stencil, InitTop),     FSM_HANDLER(Stencil, FinTop),         FSM_HANDLER(Stencil, InitPart),
                FSM_HANDLER(Stencil, FinPart),     FSM_HANDLER(Stencil, InitShape),      FSM_HANDLER(Stencil, FinShape),
                FSM_HANDLER(Stencil, InitColor),   FSM_HANDLER(Stencil, FinColor),       FSM_HANDLER(Stencil, InitAdjustment),
                FSM_HANDLER(Stencil, InitPreview), FSM_HANDLER(Stencil, FinPreview),     FSM_HANDLER(Stencil, InitFinish)};
    }

    void OnTopBackButton();
    void OnPreviewBackButton();
    void OnPartItemDecide() { Decide(States::Part); }
    void OnShapeItemDecide() { Decide(States::Shape); }
    void OnColorItemDecide() { Decide(States::Color); }
    void OnPartPreview() { Preview(States::Part); }
    void OnShapePreview() { Preview(States::Shape); }
    void OnColorPreview() { Preview(States::Color); }
    void OnPartBackButton() { Back(States::Part); }
    void OnShapeBackButton() { Back(States::Shape); }
    void OnColorBackButton() { Back(States::Color); }
    void OnPartItemCreated(IItemIcon* icon, int position) { SetUpIcon(States::Part, icon, position); }
    void OnShapeItemCreated(IItemIcon* icon, int position) { SetUpIcon(States::Shape, icon, position); }
    void OnColorItemCreated(IItemIcon* icon, int position) { SetUpIcon(States::Color, icon, position); }

    UIStencil* _stencilUI = nullptr;
    std::vector<StencilPartData> _partItemDatas;
    std::vector<StencilsShapeData> _shapeItemDatas;
    std::vector<StencilColorData> _colorItemDatas;
    int _CurrentPartIndex = 0;
    int _CurrentShapeIndex = 0;
    int _CurrentColorIndex = 0;
    States _BeforeState = States::Part;
    std::function<void()> OnFinish;

private:
    CommonItemWindow* WindowOf(States list) const;
    int& DecidedOf(States list);
    std::vector<const IItemData*> RecordsOf(States list) const;
    int CountOf(States list) const;
    void RaiseEntry(States list, int position);
    void MarkEntry(States list, int position);
    static bool IsIconOf(States list, IItemIcon* icon);
    static engine::Button* ButtonOf(IItemIcon* icon);
    AndroidBackKey::Handler BackHandlerOf(States state);

    void EnterList(States list);
    void LeaveList(States list);
    void Decide(States list);
    void Preview(States list);
    void Back(States list);
    void SetUpIcon(States list, IItemIcon* icon, int position);
    void Tap(States list, int position);
    void Go(States next, const char* sound);
    void RegisterBackKey(States state);
    void RemoveBackKey();

    int _backKeyState = -1;  // the state whose back-key handler is registered; -1 none
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

class UIStencil : public engine::Behaviour {
public:
    static constexpr const char* FOOTER_END_STATE = "Common_Footer_E";

    std::vector<StencilSprite> _partSprites;
    std::vector<StencilSprite> _shapeSprites;
    std::vector<glm::vec4> _colors;
    engine::Ref<engine::RectTransform> _petInfoParent;
    engine::Ref<engine::Animator> _topGroup;
    engine::Ref<engine::Button> _topPartButton, _topShapeButton, _topColorButton, _topAdjustmentButton, _topBackButton;
    engine::Ref<CommonItemWindow> _partWindow, _shapeWindow, _colorWindow;
    engine::Ref<engine::Text> _partWindowTitle, _shapeWindowTitle, _colorWindowTitle;
    engine::Ref<engine::Animator> _previewGroup;
    engine::Ref<engine::Button> _previewBackButton;
    engine::Ref<engine::GameObject> _cameraInput;
    RotationCameraParameter _cameraParameter;
    std::unique_ptr<Stencil> _fsm;
    std::function<void()> CommonBackEvent;

    void Initialize(std::function<void()> onFinish, const SStencilsParamSaveData& saveData,
                    const std::map<EStencilsShape, bool>& ownShapes);
    // Waits for the top footer's exit animation, then runs onFinish.
    void StartFinishWaitFadeOut(std::function<void()> onFinish);

    static void RegisterTypes();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine FinishWaitFadeOut(std::function<void()> onFinish);
};

}  // namespace Morvane
