/*
 * Sets up the event points of a walk and then steers the pet between them. StartWalkwayPoint
 * starts a routine that waits for Start, replaces the child objects with newly drawn points, snaps
 * them to the ground, gathers them with one statue into _pointImpls, and last starts the per-frame
 * loop. The loop reads taps and the pet's finish flags. _targetPoint holds the point the player
 * wants, while the pet's irruption target is that point once it is in reach.
 */
#include "walk/WalkwayPointManager.h"

#include <cmath>
#include <map>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/assets/ObjectTree.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "walk/WalkwayAnimal.h"
#include "walk/WalkwayPointKinds.h"
#include "walk/WalkwayRouteManager.h"

namespace Morvane {
namespace {

glm::quat Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f)); }

// The heading of `rotation` about the vertical axis, in degrees.
float YawOf(const glm::quat& rotation) {
    // Undoes Yaw: facing +z gives 0 and facing +x gives 90, in the range -180 to 180. Pitch drops
    // out because only x and z are used.
    const glm::vec3 f = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    return glm::degrees(std::atan2(f.x, f.z));
}

glm::vec3 Flat(glm::vec3 v) {
    v.y = 0.0f;
    return v;
}

}  // namespace

// ---- the statues -----------------------------------------------------------------------------------

void WalkwayPointManager_Statue::Start() {
    _statues.clear();
    for (auto* statue : gameObject()->GetComponentsInChildren<WalkwayPointImpl_Gratification>(false)) {
        _statues.emplace_back(statue);
        statue->gameObject()->SetActive(false);
    }
    // Set last, since OnStartWalkwayStatue takes it as the sign that the list is complete.
    _initialized = true;
}

void WalkwayPointManager_Statue::StartWalkwayPoint(WalkwayRouteManager* route, Notify finishNotify) {
    _walkRouteManager = engine::Ref<WalkwayRouteManager>(route);
    StartRoutine(OnStartWalkwayStatue(std::move(finishNotify)));
}

engine::Routine WalkwayPointManager_Statue::OnStartWalkwayStatue(Notify finishNotify) {
    while (!_initialized) co_await engine::NextFrame();
    if (_statues.empty()) {
        // Having no statue is answered with null, because the point manager waits until this
        // callback has come.
        if (finishNotify) finishNotify(nullptr);
        co_return;
    }
    // The upper bound has to be exclusive for the index to stay valid: three statues give 0, 1 or
    // 2. A null entry is passed on as a null answer.
    WalkwayPointImpl_Gratification* statue = _statues[engine::Random::Range(0, static_cast<int>(_statues.size()))].get();
    if (statue != nullptr) TurnTowardsRoute(*statue);
    if (finishNotify) finishNotify(statue);
}

void WalkwayPointManager_Statue::TurnTowardsRoute(WalkwayPointImpl_Gratification& statue) const {
    // Shown before the route check, so without a route the statue still appears, with the heading
    // it already has.
    statue.gameObject()->SetActive(true);
    if (!_walkRouteManager) return;
    engine::Transform& t = *statue.transform();
    glm::vec3 near(0.0f);
    glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
    _walkRouteManager->GetNearPoint(t.position(), near, rotation);
    const glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    // The side is measured from a spot 5 behind the nearest route point. On a route facing +z
    // through the origin, a statue at (3,0,0) is seen from (0,0,-5) along (3,0,5); the cross part
    // is 3, so the yaw is 225, which looks back and to the left, at the route. At (-3,0,0) it is
    // 135.
    const glm::vec3 back = near - forward * 5.0f;
    const float side = glm::cross(Flat(forward), Flat(t.position() - back)).y;
    // The cross product's vertical part is positive (or 0) for a statue on the route's right.
    const float yaw = YawOf(rotation) + (side >= 0.0f ? 225.0f : 135.0f);
    glm::vec3 euler = t.eulerAngles();
    euler.y = yaw;
    t.eulerAngles(euler);
}

// ---- placing the points ------------------------------------------------------------------------------

void WalkwayPointManager::Start() {
    _statues = engine::Ref<WalkwayPointManager_Statue>(engine::Object::FindObjectOfType<WalkwayPointManager_Statue>());
    _initialized = true;
}

void WalkwayPointManager::StartWalkwayPoint(WalkwayRouteManager* route, WalkwayAnimal* walkway,
                                            const WalkwayPointParamSO* pointParam) {
    // A loop left over from an earlier start has to stop first, or two loops would drive the pet
    // and read _pointImpls while it is rebuilt.
    if (_irruptionCoroutine.IsRunning()) StopRoutine(_irruptionCoroutine);
    _routeManager = engine::Ref<WalkwayRouteManager>(route);
    _walkwayAnimal = engine::Ref<WalkwayAnimal>(walkway);
    // Kept as a bare pointer and read after a possible wait, so the table has to outlive that
    // wait.
    _walkwayPointParamSO = pointParam;
    StartRoutine(OnStartWalkwayPoint());
}

engine::Routine WalkwayPointManager::OnStartWalkwayPoint() {
    while (!_initialized) co_await engine::NextFrame();
    CreatePoints(_walkwayPointParamSO);
    _pointImpls.clear();
    // Points nested inside a cluster are listed too; a point component on the manager's own object
    // is left out.
    for (auto* point : gameObject()->GetComponentsInChildren<WalkwayPointImpl>(false))
        if (point->gameObject() != gameObject()) _pointImpls.emplace_back(point);
    if (_statues) {
        // The answer needs its own flag because a null statue is a valid answer. Both values are
        // shared with the callback, which may run within the call below or some frames later.
        auto answered = std::make_shared<bool>(false);
        auto chosen = std::make_shared<engine::Ref<WalkwayPointImpl_Gratification>>();
        _statues->StartWalkwayPoint(_routeManager.get(), [answered, chosen](WalkwayPointImpl_Gratification* statue) {
            *chosen = engine::Ref<WalkwayPointImpl_Gratification>(statue);
            *answered = true;
        });
        while (!*answered) co_await engine::NextFrame();
        if (*chosen) _pointImpls.emplace_back(chosen->get());
    }
    for (const auto& point : _pointImpls) {
        if (!point || point->GetPointType() != WalkwayPointType::RESTING || !_walkwayAnimal) continue;
        if (auto* collider = point->gameObject()->GetComponentInChildren<engine::Collider>(false))
            _walkwayAnimal->AddSceneCollider(collider);
    }
    _irruptionCoroutine = StartRoutine(OnIrruptionCoroutine());
}

void WalkwayPointManager::CreatePoints(const WalkwayPointParamSO* table) {
    ClearAllPoints();
    CreatePointsInternal(table);
    AdjustGround();
}

// The loop depends on immediate destruction: a deferred one would leave childCount unchanged and
// never let it end.
void WalkwayPointManager::ClearAllPoints() {
    while (transform()->childCount() > 0) engine::Object::DestroyImmediate(transform()->GetChild(0)->gameObject());
}

void WalkwayPointManager::CreatePointsInternal(const WalkwayPointParamSO* table) {
    if (table == nullptr || !_routeManager) return;
    // Keeps the groups in the order they first appear, since the map would sort them: rows of
    // groups 7, 2, 7 are drawn as 7, then 2.
    std::vector<int> order;
    std::map<int, std::vector<const WalkwayPointParam*>> groups;
    for (const auto& row : table->_param) {
        // Skipped before the group is noted, so a group with no fitting row is never drawn and the
        // weights are never empty.
        if (row.spawnRange > _routeManager->GetTotalRange()) continue;
        if (!groups.contains(row.group)) order.push_back(row.group);
        groups[row.group].push_back(&row);
    }
    for (int group : order) {
        std::vector<float> weights;
        for (const auto* row : groups[group]) weights.push_back(row->weight);
        const int picked = WalkwayDraw::Draw(weights);
        if (picked >= 0) CreatePointsImpl(*groups[group][static_cast<size_t>(picked)]);
    }
}

engine::GameObject* WalkwayPointManager::CreatePointsImpl(const WalkwayPointParam& row) {
    // A type name that matches nothing yields 10, the name count, which is past the nine default
    // slots and is refused here, as is an empty slot.
    const size_t index = static_cast<size_t>(WalkwayPointTypeIndex(row.type));
    if (index >= PointObjects.size() || !PointObjects[index]) return nullptr;
    engine::GameObject* object = engine::Instantiate(PointObjects[index], gameObject());
    if (object == nullptr) return nullptr;
    auto* point = object->GetComponent<WalkwayPointImpl>();
    if (point == nullptr) {
        engine::Object::DestroyImmediate(object);
        return nullptr;
    }
    glm::vec3 position(0.0f);
    glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
    _routeManager->GetRoutePoint(row.spawnRange + _routeManager->PointOffset, row.side, position, rotation);
    object->transform()->position(position);
    // The half turn makes the point look back along the route at an approaching pet;
    // IsIrruptionTarget measures its angle from this direction.
    object->transform()->rotation(rotation * Yaw(180.0f));
    point->SetParameters(row);
    return object;
}

void WalkwayPointManager::AdjustGround() {
    if (!_routeManager || _routeManager->GetGroundColliders().empty()) return;
    for (int i = 0; i < transform()->childCount(); ++i) {
        engine::Transform* child = transform()->GetChild(i);
        // For a cluster each child is snapped by itself and the root stays put, so its members
        // follow uneven ground.
        if (child->gameObject()->GetComponent<WalkwayPointGroup>() != nullptr) {
            for (int j = 0; j < child->childCount(); ++j) AdjustGroundTransform(*child->GetChild(j));
        } else {
            AdjustGroundTransform(*child);
        }
    }
}

void WalkwayPointManager::AdjustGroundTransform(engine::Transform& target) const {
    // The qualified name reaches the free function; unqualified, the member of the same name would
    // hide it.
    if (_routeManager) Morvane::AdjustGroundTransform(target, _routeManager->GetGroundColliders());
}

// ---- the pet's target -----------------------------------------------------------------------------

const engine::Transform* WalkwayPointManager::PetTransform() const {
    return _walkwayAnimal ? _walkwayAnimal->transform() : nullptr;
}

bool WalkwayPointManager::IsIrruptionTarget(WalkwayPointImpl* point) const {
    const engine::Transform* pet = PetTransform();
    if (point == nullptr || !point->gameObject()->activeInHierarchy() || pet == nullptr) return false;
    const glm::vec3 towardsPet = Flat(pet->position() - point->transform()->position());
    const float distance = glm::length(towardsPet);
    if (distance > point->GetIrruptionRange()) return false;
    // Guards the division below; a pet exactly on the point counts as in front.
    if (distance <= 0.0f) return true;
    const float cosine = glm::dot(glm::normalize(Flat(point->transform()->forward())), towardsPet / distance);
    // The clamp keeps rounding from pushing the cosine past 1, where acos gives NaN and the test
    // fails. The angle counts to each side: a pet at 45 degrees passes with an irruption angle of
    // 60 and fails with 30.
    return glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f))) <= point->GetIrruptionAngle();
}

void WalkwayPointManager::CheckIndicateTargetPoint() {
    WalkwayAnimal* pet = _walkwayAnimal.get();
    if (pet == nullptr || !pet->IsIndicateTarget()) return;
    const glm::vec3 tapped = pet->IndicateTargetPoint();
    // Cleared before the ray is cast, so a tap that hits nothing useful is used up and not tried
    // again next frame.
    pet->ClearIndicateTarget();
    engine::Camera* camera = pet->MainCamera();
    if (camera == nullptr) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(tapped), hit) || hit.collider == nullptr) return;
    auto* point = hit.collider->gameObject()->GetComponent<WalkwayPointImpl>();
    if (point == nullptr || !point->gameObject()->activeInHierarchy()) return;
    for (const auto& listed : _pointImpls) {
        if (listed.get() != point) continue;
        // Dropping the current target lets the loop take up the new point in the same frame if it
        // is already in reach.
        pet->SetIrruptionTarget(nullptr);
        _targetPoint = engine::Ref<WalkwayPointImpl>(point);
        return;
    }
}

engine::Routine WalkwayPointManager::OnIrruptionCoroutine() {
    if (!_walkwayAnimal) co_return;
    while (true) {
        if (WalkwayAnimal* pet = _walkwayAnimal.get()) {
            // Quitting comes before finishing, and finishing before new taps. Quitting leaves
            // _targetPoint set, while a finished visit resets it, so that point needs a new tap.
            if (pet->IsQuitWaltway()) {
                pet->SetIrruptionTarget(nullptr);
                pet->ClearDiscovery();
                pet->ClearFinishAction();
            } else if (pet->IsFinishIrruption()) {
                _targetPoint.reset();
                pet->SetIrruptionTarget(nullptr);
                pet->ClearDiscovery();
                pet->ClearFinishIrruption();
            } else {
                CheckIndicateTargetPoint();
                if (WalkwayPointImpl* target = pet->GetIrruptionTarget()) {
                    // Losing reach drops the pet's target but not _targetPoint, so the same point
                    // is taken up again once the pet is back in reach.
                    if (!IsIrruptionTarget(target)) {
                        pet->SetIrruptionTarget(nullptr);
                        pet->ClearDiscovery();
                        pet->ClearFinishAction();
                    }
                } else if (IsIrruptionTarget(_targetPoint.get())) {
                    pet->SetIrruptionTarget(_targetPoint.get());
                }
            }
            // The marker goes to the first match in list order, not the nearest, and is hidden
            // while the pet has a target.
            WalkwayPointImpl* marked = nullptr;
            if (pet->GetIrruptionTarget() == nullptr)
                for (const auto& point : _pointImpls)
                    if (point && IsIrruptionTarget(point.get()) && point->IsActionable()) {
                        marked = point.get();
                        break;
                    }
            pet->SetAttentionVisible(marked != nullptr);
            if (marked != nullptr) pet->UpdateAttentionPosition(marked);
        }
        co_await engine::NextFrame();
    }
}

// ---- registration ---------------------------------------------------------------------------------

void WalkwayPointManager::RegisterTypes() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<WalkwayPointManager>("WalkwayPointManager").Field("PointObjects", &WalkwayPointManager::PointObjects);
    ComponentRegistry::Register<WalkwayPointManager_Statue>("WalkwayPointManager_Statue");
    ComponentRegistry::Register<WalkwayPointGroup>("WalkwayPointGroup");
    // The shared fields are registered once, on the base; the kinds get them through Extends and
    // add only what is their own.
    auto base = [](auto& type) -> auto& {
        return type.Field("MyPointType", &WalkwayPointImpl::MyPointType)
            .Field("IrruptionRange", &WalkwayPointImpl::IrruptionRange)
            .Field("IrruptionAngle", &WalkwayPointImpl::IrruptionAngle)
            .Field("GratificationPoint", &WalkwayPointImpl::GratificationPoint)
            .Field("EncounterRange", &WalkwayPointImpl::EncounterRange);
    };
    auto impl = ComponentRegistry::Register<WalkwayPointImpl>("WalkwayPointImpl");
    base(impl);
    ComponentRegistry::Register<WalkwayPointImpl_Avoidance>("WalkwayPointImpl_Avoidance").Extends<WalkwayPointImpl>();
    ComponentRegistry::Register<WalkwayPointImpl_Gratification>("WalkwayPointImpl_Gratification").Extends<WalkwayPointImpl>();
    ComponentRegistry::Register<WalkwayPointImpl_Marking>("WalkwayPointImpl_Marking").Extends<WalkwayPointImpl>();
    ComponentRegistry::Register<WalkwayPointImpl_Recover>("WalkwayPointImpl_Recover")
        .Extends<WalkwayPointImpl>()
        .Field("Recover", &WalkwayPointImpl_Recover::Recover);
    ComponentRegistry::Register<WalkwayPointImpl_Resting>("WalkwayPointImpl_Resting")
        .Extends<WalkwayPointImpl>()
        .Field("AttentionPoint", &WalkwayPointImpl_Resting::AttentionPoint);
    ComponentRegistry::Register<WalkwayPointImpl_Search>("WalkwayPointImpl_Search")
        .Extends<WalkwayPointImpl>()
        .Field("BallonObject", &WalkwayPointImpl_Search::BallonObject);
    ComponentRegistry::Register<WalkwayPointImpl_Silvervine>("WalkwayPointImpl_Silvervine")
        .Extends<WalkwayPointImpl>()
        .Field("AttentionPoint", &WalkwayPointImpl_Silvervine::AttentionPoint);
}

}  // namespace Morvane
