/*
 * Bends a bone hierarchy so that chosen bones reach target positions or take target orientations,
 * turning joints only, by cyclic coordinate descent. Bind comes first: it resolves bones by name
 * and gives objectives their targets, and Solve skips whatever still lacks either. Each Solve
 * undoes the previous one, gathers its goals from the restored pose, bends the chain toward the
 * positions and applies orientations last. The list _written links one Solve to the next, holding
 * for each bone the rotation before solving, after the position phase and at the end.
 */
#include "engine/animation/IKSolver.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine {

namespace {

// Compared mostly with squared lengths, where 1e-12 means a length of 1e-6; below that a vector
// gives no usable direction.
constexpr float kTiny = 1e-12f;

float Weight(const IKObjective& objective) { return static_cast<float>(std::clamp(objective.weight, 0.0, 1.0)); }

// A segment without an enabled joint is a rigid link: it may carry objectives, but the solver
// never turns its bone.
bool Movable(const IKSegment& segment) { return segment.bone && segment.joint && segment.joint->enabled; }

// The shortest rotation taking direction `from` to direction `to` (neither needs to be unit),
// exact for small angles too, where the cosine alone can no longer tell the two apart.
glm::quat Between(const glm::vec3& from, const glm::vec3& to) {
    // Sine and cosine both carry the factor |from||to|, which atan2 cancels. From (1,0,0) to
    // (0,2,0) the cross product is (0,0,2), so sine is 2, cosine 0 and the turn 90 degrees about
    // z.
    const glm::vec3 axis = glm::cross(from, to);
    const float sine = glm::length(axis), cosine = glm::dot(from, to);
    if (sine > kTiny) return glm::angleAxis(std::atan2(sine, cosine), axis / sine);
    // Parallel directions end here, and so does a zero vector, whose dot product is 0; both give
    // no rotation.
    if (cosine >= 0.0f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    // Opposite: half a turn about any axis square to them.
    glm::vec3 side = glm::cross(from, glm::vec3(1.0f, 0.0f, 0.0f));
    // When `from` lies along x the first cross product vanishes, so y serves instead; a direction
    // cannot be parallel to both.
    if (glm::dot(side, side) < kTiny) side = glm::cross(from, glm::vec3(0.0f, 1.0f, 0.0f));
    return glm::angleAxis(glm::pi<float>(), glm::normalize(side));
}

}  // namespace

// The first segment of that name wins. The pointer leads into `segments`, so it must not be kept
// once the list is cleared or rebuilt.
IKSegment* IKSolver::FindSegment(std::string_view objectName) {
    for (IKSegment& segment : segments)
        if (segment.objectName == objectName) return &segment;
    return nullptr;
}

void IKSolver::Bind() {
    for (IKSegment& segment : segments) {
        // A bone already set takes precedence over the name; a name that isn't found leaves the
        // segment unbound, and a later Bind tries again.
        if (!segment.bone && !segment.objectName.empty()) segment.bone = transform()->FindDeep(segment.objectName);
        if (segment.bone && segment.objectName.empty()) segment.objectName = segment.bone->gameObject()->name();
        if (!segment.bone) continue;
        for (const auto& objective : segment.objectives) {
            // Objectives that have a target keep it, so calling Bind again makes no duplicates.
            if (!objective || objective->target) continue;
            GameObject* target = GameObject::Create(segment.objectName + "_IKTarget");
            target->transform()->SetParent(transform(), false);
            // The target starts on the bone's own world pose, so a fresh objective pulls nowhere
            // until the target is moved. The pose is set after parenting, which would otherwise
            // shift it.
            target->transform()->SetPositionAndRotation(segment.bone->position(), segment.bone->rotation());
            objective->target = target->transform();
        }
    }
}

// Puts back the unsolved rotation only where the bone still holds exactly what Solve left. Any
// other value was written since, for instance by an animation, and stands as the new starting
// pose.
void IKSolver::RestorePose() {
    for (const Written& w : _written)
        if (w.bone && w.bone->localRotation() == w.solved) w.bone->localRotation(w.unsolved);
    _written.clear();
}

// Turns nothing itself: it records the bone's rotation and must run before the first write to it
// in a Solve. Later calls for the same bone are ignored, so `unsolved` stays the true original.
void IKSolver::Turn(Transform& bone) {
    for (const Written& w : _written)
        if (w.bone.get() == &bone) return;
    _written.push_back({Ref<Transform>(&bone), bone.localRotation(), bone.localRotation(), bone.localRotation()});
}

bool IKSolver::Stretch(Transform& bone, const glm::vec3& goal) {
    // The path from the bone up to its farthest movable ancestor of the chain, tip first.
    std::vector<Transform*> path{&bone};
    size_t root = 0;
    for (Transform* t = bone.parent(); t; t = t->parent()) {
        path.push_back(t);
        if (std::any_of(segments.begin(), segments.end(), [&](const IKSegment& s) { return s.bone.get() == t && Movable(s); }))
            root = path.size() - 1;
    }
    // No movable ancestor means nothing can carry the bone toward the goal.
    if (root == 0) return false;
    path.resize(root + 1);
    float length = 0.0f;
    for (size_t i = 0; i < root; ++i) length += glm::distance(path[i]->position(), path[i + 1]->position());
    const glm::vec3 toGoal = goal - path[root]->position();
    // Reach is the sum of the links, rigid ones included. With two links of 1, a goal 3 away gives
    // 9 against 4 and the chain is straightened; at distance 1 it is left to the iterations.
    if (glm::dot(toGoal, toGoal) < length * length || glm::dot(toGoal, toGoal) < kTiny) return false;
    const glm::vec3 direction = glm::normalize(toGoal);
    // Root first, because turning a joint moves everything below it; each later joint then aims
    // from its final position.
    for (size_t i = root; i > 0; --i) {
        Transform* joint = path[i];
        const bool movable =
            std::any_of(segments.begin(), segments.end(), [&](const IKSegment& s) { return s.bone.get() == joint && Movable(s); });
        const glm::vec3 toNext = path[i - 1]->position() - joint->position();
        if (!movable || glm::dot(toNext, toNext) < kTiny) continue;
        Turn(*joint);
        joint->rotation(Between(toNext, direction) * joint->rotation());
    }
    return true;
}

void IKSolver::Solve() {
    // Last frame's result, where it still stands, is where this solve starts from.
    std::vector<std::pair<Ref<Transform>, glm::quat>> warm;
    // Has to be read before RestorePose, which overwrites these rotations and empties the list.
    for (const Written& w : _written)
        if (w.bone && w.bone->localRotation() == w.solved) warm.emplace_back(w.bone, w.positioned);
    RestorePose();

    struct Goal {
        Transform* bone;
        glm::vec3 position;
    };
    // Goals are measured in the restored pose, so a partial weight doesn't creep further with each
    // Solve: a bone at 0 with its target at 10 and weight 0.25 always aims for 2.5.
    std::vector<Goal> goals;
    std::vector<std::pair<const IKSegment*, const IKObjective*>> turns;
    for (const IKSegment& segment : segments) {
        if (!segment.bone) continue;
        for (const auto& objective : segment.objectives) {
            if (!objective || !objective->enabled || !objective->target) continue;
            const float w = Weight(*objective);
            if (w <= 0.0f) continue;
            if (objective->IsPositionObjective())
                goals.push_back({segment.bone.get(), glm::mix(segment.bone->position(), objective->target->position(), w)});
            else if (Movable(segment))
                turns.emplace_back(&segment, objective.get());
        }
    }
    // With nothing to solve, the bones stay in the restored pose.
    if (goals.empty() && turns.empty()) return;

    for (const auto& entry : warm) {
        const Ref<Transform>& bone = entry.first;
        // The segments may have changed since the last Solve, so only bones that are still movable
        // joints get their old result back.
        const bool joint = std::any_of(segments.begin(), segments.end(),
                                       [&](const IKSegment& s) { return s.bone == bone && Movable(s); });
        if (!joint || goals.empty()) continue;
        Turn(*bone);
        bone->localRotation(entry.second);
    }
    // A goal beyond reach: the chain points straight at it, and the iterations only refine.
    for (const Goal& goal : goals) Stretch(*goal.bone, goal.position);
    for (int iteration = 0; iteration < iterations && !goals.empty(); ++iteration) {
        for (const Goal& goal : goals) {
            // From the joint nearest the bone toward the root of the chain.
            for (auto it = segments.rbegin(); it != segments.rend(); ++it) {
                // Turning a bone about its own pivot doesn't move it, and a joint that isn't above
                // the bone has no effect on it. Reverse order reaches the nearest joint first only
                // if `segments` lists the chain from the root down.
                if (!Movable(*it) || it->bone.get() == goal.bone || !goal.bone->IsChildOf(*it->bone)) continue;
                const glm::vec3 pivot = it->bone->position();
                const glm::vec3 toBone = goal.bone->position() - pivot;
                const glm::vec3 toGoal = goal.position - pivot;
                if (glm::dot(toBone, toBone) < kTiny || glm::dot(toGoal, toGoal) < kTiny) continue;
                Turn(*it->bone);
                it->bone->rotation(Between(toBone, toGoal) * it->bone->rotation());
            }
        }
        // Measured after the whole sweep, since bending for one goal can pull a bone off another
        // that shares its joints.
        float worst = 0.0f;
        for (const Goal& goal : goals) worst = std::max(worst, glm::distance(goal.bone->position(), goal.position));
        if (worst <= tolerance) break;
    }
    // Saved before the orientation turns, so the next warm start doesn't carry them into the
    // position phase.
    for (Written& w : _written)
        if (w.bone) w.positioned = w.bone->localRotation();
    for (const auto& [segment, objective] : turns) {
        Turn(*segment->bone);
        // Blends from the rotation the position phase left, so weight 0.5 goes half the way from
        // there to the target's.
        segment->bone->rotation(glm::slerp(segment->bone->rotation(), objective->target->rotation(), Weight(*objective)));
    }
    // Read back from the bone rather than computed, because RestorePose tests for exact equality.
    for (Written& w : _written)
        if (w.bone) w.solved = w.bone->localRotation();
}

// Data form: "segments": [{"bone": "Spine1", "joint": true,
//                          "objectives": [{"kind": "position", "weight": 1, "enabled": true}]}]
// Targets are made when the solver wakes (see Bind).
void IKSolver::RegisterType() {
    auto set = [](IKSolver& solver, const nlohmann::json& j) {
        // Replaces the whole list, leaving bones and targets unset until Bind. Any kind other than
        // "orientation" counts as position.
        solver.segments.clear();
        for (const auto& entry : j) {
            IKSegment segment;
            segment.objectName = entry.value("bone", std::string());
            if (entry.value("joint", false)) segment.joint = std::make_shared<IKJoint>();
            for (const auto& o : entry.value("objectives", nlohmann::json::array())) {
                const auto kind = o.value("kind", std::string("position")) == "orientation" ? IKObjective::Kind::Orientation
                                                                                          : IKObjective::Kind::Position;
                auto objective = std::make_shared<IKObjective>(kind);
                objective->weight = o.value("weight", 1.0);
                objective->enabled = o.value("enabled", true);
                segment.objectives.push_back(std::move(objective));
            }
            solver.segments.push_back(std::move(segment));
        }
    };
    auto get = [](const IKSolver& solver) {
        nlohmann::json list = nlohmann::json::array();
        for (const IKSegment& segment : solver.segments) {
            nlohmann::json objectives = nlohmann::json::array();
            for (const auto& o : segment.objectives)
                if (o)
                    objectives.push_back({{"kind", o->IsPositionObjective() ? "position" : "orientation"},
                                          {"weight", o->weight},
                                          {"enabled", o->enabled}});
            // Bones are saved by name; Bind fills in the name of a bone that was assigned
            // directly, so it can be found again after loading.
            list.push_back({{"bone", segment.objectName}, {"joint", segment.joint != nullptr}, {"objectives", objectives}});
        }
        return list;
    };
    ComponentRegistry::Register<IKSolver>("IKSolver")
        .Field("segments", std::function<void(IKSolver&, const nlohmann::json&)>(set),
               std::function<nlohmann::json(const IKSolver&)>(get))
        .Field("iterations", &IKSolver::iterations)
        .Field("tolerance", &IKSolver::tolerance);
}

}  // namespace engine
