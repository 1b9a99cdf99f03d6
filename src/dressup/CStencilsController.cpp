/*
 * Runs the editing of one pet's stencil: it starts the editor, takes the pet over, sets up an
 * orbit camera and answers the editor's events. A choice event changes m_CurrentSetting;
 * SetParameter then looks up the two layer sets for it, paints the pet and copies the record into
 * the pet's data. Textures arrive through callbacks, which hold a Ref and check it before they
 * touch the controller or the pet. OnDestroy undoes the start: events off, pet released, camera
 * ended. ApplySavedStencil stands apart and paints a stored record without editor or parameter
 * table.
 */
#include "dressup/CStencilsController.h"

#include <algorithm>
#include <array>
#include <utility>

#include "content/AssetBundleLoader.h"
#include "content/param/GameParam.h"
#include "dressup/CStencilsParameterManager.h"
#include "dressup/UIStencil.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "pet/body/AnimalController.h"
#include "pet/camera/OffsetRotationCamera.h"
#include "pet/mind/AnimalThinkBase.h"
#include "progress/tutorial/Tutorial.h"
#include "save/UserData.h"

namespace Morvane {

using Ev = EventNotifier::Type;

namespace {

// A null pet and a pet without the component both give null, so callers need one check.
AnimalController* PetView(engine::GameObject* pet) { return pet ? pet->GetComponent<AnimalController>() : nullptr; }
AnimalThinkBase* PetMind(engine::GameObject* pet) { return pet ? pet->GetComponent<AnimalThinkBase>() : nullptr; }

// The pointer form of any_cast gives null instead of throwing when the payload holds another type,
// so a handler can skip it. The type must match exactly: an enum sent as an int is not found as
// the enum.
template <class T>
const T* Payload(const std::any& a) {
    return std::any_cast<T>(&a);
}

}  // namespace

// ---- the pure rules ------------------------------------------------------------------------------

std::string CStencilsController::AnimalNameConverter(const engine::GameObject* target) {
    if (!target) return {};
    const std::string& name = target->name();
    // Without a "(" find gives npos and substr keeps the whole name. The result begins the
    // parameter key, so apart from letter case it has to match the table's model name.
    return name.substr(0, name.find('('));
}

float CStencilsController::PreviewYaw(EStencilsParts part) {
    switch (part) {
        case EStencilsParts::BodyLeft: return 270.0f;
        case EStencilsParts::BodyRight: return 90.0f;
        case EStencilsParts::TailLeft:
        case EStencilsParts::TailRight: return 180.0f;
        // None lands here too, so clearing the part asks for yaw 0.
        default: return 0.0f;
    }
}

// The layer's opacity is kept as 0..1, so an opaque layer is 1 (the table's 255).
const char* CStencilsController::FurMaskName(float furAlpha) { return furAlpha >= 1.0f ? "Fur_default" : "Fur_cut"; }

// The loads are nested so that nothing is put on the pet until both results are in. The lambdas
// carry copies of the record and the name, since the caller's reference may be gone when they run.
void CStencilsController::ApplySavedStencil(AnimalController* controller, const SStencilsParamSaveData& stencil) {
    // -1 stands for no shape, so it has to be turned away before the cast to EStencilsShape.
    if (!controller || stencil.ShapeIndex == -1) return;
    const std::string shape(StencilsShapeName(static_cast<EStencilsShape>(stencil.ShapeIndex)));
    engine::Ref<AnimalController> target(controller);
    AssetBundleLoader::LoadAssetAsync<engine::Texture>(TEXTURE_PACKAGE, shape, [target, stencil, shape](auto base) {
        AssetBundleLoader::LoadAssetAsync<engine::Texture>(
            TEXTURE_PACKAGE, FurMaskName(stencil.FurAlpha), [target, stencil, shape, base](auto fur) {
                if (!base || !fur) {
                    engine::Log::Info("Stencil Texture Null");
                    return;
                }
                engine::Log::Info("Stencil Texture : " + shape);
                // The pet may have been destroyed while the textures loaded.
                if (!target) return;
                target->SetStencilsShape(base, fur);
                // The colour's fourth component is the base layer's opacity; the fur layer's
                // opacity has already picked the mask.
                target->SetStencilsColor({stencil.Color_R, stencil.Color_G, stencil.Color_B, stencil.BaseAlpha});
                target->SetStencilsParameter(stencil.GetParam(0), stencil.GetParam(1));
            });
    });
}

std::vector<EStencilsShape> CStencilsController::OfferedShapes(const std::map<EStencilsShape, bool>& ownShapes) {
    std::vector<EStencilsShape> offered;
    for (const auto& [shape, on] : ownShapes)
        if (on) offered.push_back(shape);  // a std::map iterates in ascending key order
    return offered;
}

// ---- start -------------------------------------------------------------------------------------

// The player's shapes by item id (offered once stored with a count), then the default shapes by
// the shape table's id. A shape every player has is offered even when the player's own record of
// it came first and is not counted yet.
void CStencilsController::SetDictionary() {
    m_OwnShapes.clear();
    auto shapes = GameParam::StencilsShapeData();
    if (!shapes) return;
    const auto& rows = shapes->Params();
    // Null when no row matches, which makes both loops below pass over ids the shape table does
    // not have.
    auto firstRow = [&rows](auto matches) -> const StencilsShapeDataParam* {
        auto it = std::find_if(rows.begin(), rows.end(), matches);
        return it == rows.end() ? nullptr : &*it;
    };
    // emplace leaves an existing entry alone, so of two records that lead to one shape the first
    // decides its value here.
    for (const StencilsPurchaseSaveData& record : UserData::GetStencilsShapeDataList())
        if (const auto* row = firstRow([&](const StencilsShapeDataParam& r) { return r.ItemId == record.id; }))
            m_OwnShapes.emplace(row->Shape, record.IsCounted());
    auto defaults = GameParam::DefaultItemsParam();
    if (!defaults) return;
    // Defaults are matched by r.Id, the player's records above by r.ItemId; the two must not be
    // swapped. Assigning through operator[] overwrites, so a false left by the first loop becomes
    // true.
    for (const DefaultItemsParam& item : defaults->Params()) {
        if (item.Category != DefaultItemCategory::CharmPoint) continue;
        if (const auto* row = firstRow([&](const StencilsShapeDataParam& r) { return r.Id == item.ItemId; }))
            m_OwnShapes[row->Shape] = true;
    }
}

// Both masks are requested ahead, because ApplyShapeTexture takes one from the members and does
// not load it.
void CStencilsController::SetTexture() {
    engine::Ref<CStencilsController> self(this);
    AssetBundleLoader::LoadAssetAsync<engine::Texture>(TEXTURE_PACKAGE, "Fur_cut", [self](engine::TexturePtr t) {
        if (self) self->m_CutTexture = std::move(t);
    });
    AssetBundleLoader::LoadAssetAsync<engine::Texture>(TEXTURE_PACKAGE, "Fur_default", [self](engine::TexturePtr t) {
        if (self) self->m_DefaultTexture = std::move(t);
    });
}

void CStencilsController::SetEvents() {
    using D = EventNotifier::WeakDelegate;
    m_OnCameraSet = D::Bind(this, &CStencilsController::OnCameraSetEvent);
    m_OnPartSelected = D::Bind(this, &CStencilsController::OnPartSelectedEvent);
    m_OnShapeSelected = D::Bind(this, &CStencilsController::OnShapeSelectedEvent);
    m_OnColorSelected = D::Bind(this, &CStencilsController::OnColorSelectedEvent);
    m_OnSetDefaultColor = D::Bind(this, &CStencilsController::OnSetDefaultColorEvent);
    m_OnPreviewSelected = D::Bind(this, &CStencilsController::OnPreviewSelectedEvent);
    // Taking each listener off before adding it keeps a repeated start from registering it twice.
    for (const auto& [ev, listener] : Listeners()) {
        EventNotifier::RemoveListener(ev, *listener);
        EventNotifier::AddListener(ev, *listener);
    }
}

void CStencilsController::RemoveEvents() {
    for (const auto& [ev, listener] : Listeners()) EventNotifier::RemoveListener(ev, *listener);
}

// SetEvents and RemoveEvents walk this one list, so a listener entered here is both added and
// taken off. The pointers lead to members and hold only while the controller lives. A new event
// also needs its Bind in SetEvents and a larger array size.
std::array<std::pair<EventNotifier::Type, const EventNotifier::WeakDelegate*>, 6> CStencilsController::Listeners() const {
    return {{{Ev::UI_OnStencilsCameraSet, &m_OnCameraSet},
             {Ev::UI_OnPartSelected, &m_OnPartSelected},
             {Ev::UI_OnShapeSelected, &m_OnShapeSelected},
             {Ev::UI_OnColorSelected, &m_OnColorSelected},
             {Ev::UI_OnSetDefaultColor, &m_OnSetDefaultColor},
             {Ev::UI_OnPreviewSelected, &m_OnPreviewSelected}}};
}

void CStencilsController::StartStencils(std::function<void()> onFinish, engine::GameObject* animal,
                                        AnimalDataAccessorPtr animalIndex) {
    // The shapes have to be gathered before Initialize below, which is handed m_OwnShapes.
    SetDictionary();
    SetTexture();
    SetEvents();
    m_TargetAnimal = animal;
    m_Animal = std::move(animalIndex);
    // Without an accessor a default record is used. The same copy goes to the editor and later to
    // m_CurrentSetting, so both start from equal values.
    const SStencilsParamSaveData saved = m_Animal ? m_Animal->Data().stencilData : SStencilsParamSaveData{};
    m_UIStencil = gameObject()->GetComponent<UIStencil>();
    if (m_UIStencil) {
        m_UIStencil->Initialize(std::move(onFinish), saved, m_OwnShapes);
        m_UIStencil->CommonBackEvent = [this] { SetPreviewAngle(CurrentPart(), true); };
    } else {
        engine::Log::Error("CStencilsController: no UIStencil on " + gameObject()->name());
        // onFinish was not moved on this path, so it can still be called; the pet and camera have
        // not been set up yet.
        if (onFinish) onFinish();
        return;
    }
    TakeAnimal();
    engine::Ref<engine::GameObject> pet = m_TargetAnimal;
    // The pose is set one frame later, and the pet may be gone by then, hence the Ref.
    StartRoutine(waitOneFrame([pet] {
        if (!pet) return;
        pet->transform()->position({0.0f, 0.0f, 0.0f});
        pet->transform()->eulerAngles({0.0f, 90.0f, 0.0f});
    }));
    // CreateCamera uses m_UIStencil without a check, so it must stay behind the early return
    // above.
    CreateCamera();
    m_CurrentSetting = saved;
    StartRoutine(DispTutorial());
    // This has to follow CreateCamera and the assignment of m_CurrentSetting: without a camera the
    // call does nothing, and CurrentPart reads the part from the setting.
    SetPreviewAngle(CurrentPart(), true);
}

void CStencilsController::TakeAnimal() {
    engine::GameObject* pet = m_TargetAnimal.get();
    AnimalThinkBase::StopThink(pet);
    AnimalThinkBase::RestartThink(pet);
    if (AnimalThinkBase* mind = PetMind(pet)) {
        mind->isCalled = false;
        mind->IsControlled(true);
        mind->MakeAnimalTo(EActions::Stand_Idle);
    }
}

// The counterpart of TakeAnimal: control is handed back, and switching enabled off and on leaves
// the mind enabled whatever it was before.
void CStencilsController::ReleaseAnimal() {
    if (AnimalThinkBase* mind = PetMind(m_TargetAnimal.get())) {
        mind->isCalled = false;
        mind->IsControlled(false);
        mind->enabled(false);
        mind->enabled(true);
    }
}

void CStencilsController::CreateCamera() {
    engine::GameObject* rig = engine::GameObject::Create("OffsetRotationCamera");
    _stencilsCamera = rig->AddComponent<OffsetRotationCamera>();
    _stencilsCamera->Init(m_UIStencil->_cameraInput.get());
    _stencilsCamera->SetTarget(m_TargetAnimal.get());
    const RotationCameraParameter& parameter = m_UIStencil->_cameraParameter;
    // A negative type would turn into a huge size_t, so it is raised to 0 first: -1 gives 0, while
    // 3 stays 3 and needs at least four entries in each array below.
    const size_t breed = m_Animal ? static_cast<size_t>(std::max(m_Animal->Data().typeInAnimal, 0)) : 0;
    // Every per-breed array must reach the pet's breed; a layout without them keeps the rig's defaults.
    const bool complete = breed < parameter.RelativePos.size() && breed < parameter.PreviewPos.size() &&
                          breed < parameter.RelativeRot.size() && breed < parameter.PreviewRot.size() &&
                          breed < parameter.RotXLimit.size() && breed < parameter.Distance.size() &&
                          breed < parameter.DistanceLimit.size();
    if (!complete) {
        engine::Log::Warning("CStencilsController: no camera settings for breed " + std::to_string(breed));
        return;
    }
    _stencilsCamera->SetParameter(parameter, static_cast<int>(breed));
    _stencilsCamera->ResetCamera(true);
}

// func is taken by value so that the routine owns it across the wait; a reference could dangle by
// the next frame.
engine::Routine CStencilsController::waitOneFrame(std::function<void()> func) {
    co_await engine::NextFrame();
    if (func) func();
}

engine::Routine CStencilsController::DispTutorial() {
    if (!UserData::PlayTutorial(TutorialType::CharmPoint)) co_return;
    // The flag is shared, so the callback can still write it if this routine has already been
    // destroyed.
    auto finished = std::make_shared<bool>(false);
    Tutorial::Play(TutorialType::CharmPoint, [finished] { *finished = true; }, {}, "Button_Minus_HowToPlay");
    engine::WaitUntil played([finished] { return *finished; });
    co_await played;
}

// ---- the choices -------------------------------------------------------------------------------

void CStencilsController::OnPartSelected(EStencilsParts part) {
    m_CurrentSetting.PartsIndex = static_cast<int>(part);
    // Shape and colour stay in the record, so choosing a part again starts from them.
    if (part == EStencilsParts::None) return HideTexture();
    // A first part choice has to show something, so missing choices are filled in: Heart for the
    // shape, entry 0 with m_DefaultColor for the colour. The shape flag must be set as well, or
    // SetParameter would not load the texture.
    if (m_CurrentSetting.ShapeIndex == -1) {
        m_CurrentSetting.ShapeIndex = static_cast<int>(EStencilsShape::Heart);
        m_IsShapeChanged = true;
    }
    if (m_CurrentSetting.ColorIndex == -1) {
        m_CurrentSetting.ColorIndex = 0;
        m_CurrentSetting.Color_R = m_DefaultColor.r;
        m_CurrentSetting.Color_G = m_DefaultColor.g;
        m_CurrentSetting.Color_B = m_DefaultColor.b;
    }
    SetParameter();
}

void CStencilsController::OnShapeSelected(EStencilsShape shape) {
    m_CurrentSetting.ShapeIndex = static_cast<int>(shape);
    // The flag outlives this call when no part is chosen yet; the texture is then loaded by the
    // SetParameter that follows the part choice.
    m_IsShapeChanged = true;
    if (CurrentPart() != EStencilsParts::None) SetParameter();
}

void CStencilsController::OnColorSelected(const StencilColorData& data) {
    m_CurrentSetting.ColorIndex = data.Index;
    m_CurrentSetting.Color_R = data.Color.r;
    m_CurrentSetting.Color_G = data.Color.g;
    m_CurrentSetting.Color_B = data.Color.b;
    // A colour without a part or shape is just remembered, as there is no parameter key to look up
    // yet.
    if (CurrentPart() != EStencilsParts::None && m_CurrentSetting.ShapeIndex != -1) SetParameter();
}

// ---- painting and saving -----------------------------------------------------------------------

void CStencilsController::SetParameter() {
    // Expects a part and a shape in m_CurrentSetting; the callers see to that. Both layers are
    // looked up before anything is changed, so a missing set leaves the pet's look and the saved
    // record as they were.
    const std::string model = AnimalNameConverter(m_TargetAnimal.get());
    const auto shape = static_cast<EStencilsShape>(m_CurrentSetting.ShapeIndex);
    auto base = CStencilsParameterManager::GetParameters(model, shape, CurrentPart(), EStencilsShader::Base);
    auto fur = CStencilsParameterManager::GetParameters(model, shape, CurrentPart(), EStencilsShader::Fur);
    // Without both sets there is no placement to show or keep (the missing key is logged).
    if (!base || !fur) return;
    if (AnimalController* view = PetView(m_TargetAnimal.get())) {
        // With a new shape the colour goes on together with the texture when that arrives;
        // otherwise the colour is set at once. For example, a fur alpha of 128 in the table is
        // about 0.5 here and selects "Fur_cut".
        if (m_IsShapeChanged) {
            ApplyShapeTexture(shape, FurMaskName(fur->m_Alpha), base->m_Alpha);
        } else {
            view->SetStencilsColor({m_CurrentSetting.Color_R, m_CurrentSetting.Color_G, m_CurrentSetting.Color_B, base->m_Alpha});
        }
        view->SetStencilsParameter(*base, *fur);
    }
    // The placement is copied out of the table into the record, which lets ApplySavedStencil paint
    // it later without a lookup. This happens even when the pet has no view.
    SStencilsParamSaveData& s = m_CurrentSetting;
    s.BaseXCoord = base->m_TransformX, s.BaseYCoord = base->m_TransformY, s.BaseScale = base->m_Scale;
    s.BaseRotator = base->m_Rotator, s.BaseAlpha = base->m_Alpha;
    s.FurXCoord = fur->m_TransformX, s.FurYCoord = fur->m_TransformY, s.FurScale = fur->m_Scale;
    s.FurRotator = fur->m_Rotator, s.FurAlpha = fur->m_Alpha;
    SaveAnimalStencilData();
}

// The texture arrives on a later frame; it is put on with the mask chosen now and the colour the
// working copy holds when it arrives.
void CStencilsController::ApplyShapeTexture(EStencilsShape shape, const std::string& furMask, float alpha) {
    engine::Ref<CStencilsController> self(this);
    const std::string name(StencilsShapeName(shape));
    AssetBundleLoader::LoadAssetAsync<engine::Texture>(TEXTURE_PACKAGE, name, [self, name, furMask, alpha](engine::TexturePtr texture) {
        if (!self) return;
        // Cleared on arrival and not at the request, so a change made during the load asks for the
        // texture again. It is cleared for a failed load too.
        self->m_IsShapeChanged = false;
        AnimalController* view = PetView(self->m_TargetAnimal.get());
        if (!texture) {
            engine::Log::Error("<Stencil Texture Null> Name : " + name);
            return;
        }
        if (!view) return;
        const engine::TexturePtr& mask = furMask == "Fur_default" ? self->m_DefaultTexture : self->m_CutTexture;
        view->SetStencilsShape(texture, mask);
        const SStencilsParamSaveData& s = self->m_CurrentSetting;
        view->SetStencilsColor({s.Color_R, s.Color_G, s.Color_B, alpha});
    });
}

void CStencilsController::HideTexture() {
    // Zero scales mark the hidden stencil in the record; SetParameter fills them from the table
    // again once a part is chosen.
    m_CurrentSetting.BaseScale = 0.0f;
    m_CurrentSetting.FurScale = 0.0f;
    if (AnimalController* view = PetView(m_TargetAnimal.get())) view->HideTexture();
    SaveAnimalStencilData();
}

void CStencilsController::SaveAnimalStencilData() {
    UserData::ReserveAutoSave();
    // The pet's data receives a clone of the working copy; without an accessor nothing is written.
    if (m_Animal) m_Animal->Data().stencilData = m_CurrentSetting.Clone();
}

void CStencilsController::SetPreviewAngle(EStencilsParts part, bool isPreview) {
    if (_stencilsCamera) _stencilsCamera->StartMove(isPreview, {0.0f, PreviewYaw(part), 0.0f});
}

// ---- events --------------------------------------------------------------------------------------

void CStencilsController::OnCameraSetEvent(const std::any&) { SetPreviewAngle(CurrentPart(), false); }

void CStencilsController::OnPartSelectedEvent(const std::any& a) {
    if (const auto* part = Payload<EStencilsParts>(a)) OnPartSelected(*part);
    // Runs after the choice is stored, so the camera turns to the new part. With an unreadable
    // payload it turns to the old one.
    SetPreviewAngle(CurrentPart(), false);
}

void CStencilsController::OnShapeSelectedEvent(const std::any& a) {
    if (const auto* shape = Payload<EStencilsShape>(a)) OnShapeSelected(*shape);
}

void CStencilsController::OnColorSelectedEvent(const std::any& a) {
    if (const auto* data = Payload<StencilColorData>(a)) OnColorSelected(*data);
}

void CStencilsController::OnSetDefaultColorEvent(const std::any& a) {
    // Nothing is repainted: the default is used when a part is chosen while ColorIndex is still
    // -1.
    if (const auto* data = Payload<StencilColorData>(a)) m_DefaultColor = data->Color;
}

void CStencilsController::OnPreviewSelectedEvent(const std::any& a) {
    // The part arrives as a plain int here, unlike in OnPartSelectedEvent. A preview turns the
    // camera and leaves the record alone.
    if (const auto* part = Payload<int>(a)) SetPreviewAngle(static_cast<EStencilsParts>(*part), true);
}

void CStencilsController::OnDestroy() {
    // The events go first, so no choice can reach the controller while the pet and camera are
    // being given up.
    RemoveEvents();
    ReleaseAnimal();
    if (_stencilsCamera) _stencilsCamera->Terminate();
}

void CStencilsController::RegisterType() {
    engine::ComponentRegistry::Register<CStencilsController>(kName);
    UIStencil::RegisterTypes();
}

}  // namespace Morvane
