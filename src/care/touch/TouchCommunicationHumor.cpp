/*
 * Turns the movement of two touching hands into humor for the current pet. NearestReaction takes
 * both touch transforms, finds the reaction under each and runs CallReaction, which scores only
 * the hand named by the current humor type. That hand's nearest configured bone goes to its
 * HumorJudge, which decides by distance stroked or time tickled when an amount is due. Amounts
 * feed a running total and a shorter interval sum and are passed to the listeners. The bone
 * settings come from drawn tables and are bound again for each pet; a pet set before Start is
 * remembered and applied there.
 */
#include "care/touch/TouchCommunicationHumor.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "care/touch/TouchCommunicationReaction.h"
#include "content/param/GameParam.h"
#include "core/ObjectSort.h"
#include "engine/ComponentRegistry.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"

namespace Morvane {

namespace {
std::string Lower(std::string text) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, which a plain char may hold.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Returns a pointer into the vector, so it holds only until rows are added or removed; null if no
// row has the name.
template <class Row>
Row* FirstNamed(std::vector<Row>& rows, const std::string& name) {
    auto it = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.Name == name; });
    return it == rows.end() ? nullptr : &*it;
}

// Rebuilding a named list: the current rows are remembered by name (the first of a name wins)
// and the list starts empty.
template <class Row>
void RememberRows(std::vector<Row>& rows, std::map<std::string, Row>& last) {
    last.clear();
    for (const Row& row : rows) last.emplace(row.Name, row);
    rows.clear();
}
}  // namespace

// ---- tables

void TouchCommunicationHumorTable::ChangeAmount(const std::string& name, float value) {
    // An unknown name is ignored; no row is added.
    if (ParameterImpl* row = FirstNamed(HumorParameter, name)) row->Amount = value;
}

// Opens a rebuild: StartCreate, then RegisterTarget for each wanted name, then EndCreate. Rows not
// registered again are gone afterwards.
void TouchCommunicationHumorTable::StartCreate() { RememberRows(HumorParameter, _lastList); }

void TouchCommunicationHumorTable::RegisterTarget(const std::string& name) {
    if (name.empty()) return;
    auto it = _lastList.find(name);
    // A name known before the rebuild keeps its amount and a new one gets 0. With head at 5
    // before, registering head and neck gives head 5 and neck 0.
    HumorParameter.push_back({name, it == _lastList.end() ? 0.0f : it->second.Amount});
    _updateDirty = true;
}

void TouchCommunicationHumorTable::EndCreate() { _lastList.clear(); }

void TouchCommunicationHumorTarget::ChangeUse(const std::string& name, bool used) {
    if (TargetSelectImpl* entry = FirstNamed(TargetSelects, name)) entry->Used = used;
}

bool TouchCommunicationHumorTarget::IsUseSelect(const std::string& name) const {
    auto it = std::find_if(TargetSelects.begin(), TargetSelects.end(), [&](const auto& e) { return e.Name == name; });
    // A name without an entry counts as used, so only an explicit entry can switch a target off.
    return it == TargetSelects.end() || it->Used;
}

void TouchCommunicationHumorTarget::StartCreate() { RememberRows(TargetSelects, _lastList); }

void TouchCommunicationHumorTarget::RegisterTarget(const std::string& name) {
    if (name.empty()) return;
    auto it = _lastList.find(name);
    // Keeps the earlier choice for a known name; a new name starts as used, in line with
    // IsUseSelect.
    TargetSelects.push_back({name, it == _lastList.end() || it->second.Used});
    _updateDirty = true;
}

void TouchCommunicationHumorTarget::EndCreate() { _lastList.clear(); }

// ---- settings

TouchCommunicationHumorTable* TouchCommunicationHumorSettings::Draw(
    const std::vector<TouchCommunicationHumorTablePtr>& tables, int& lottery, bool reLottery) {
    // A negative index means nothing has been drawn yet. Otherwise the earlier draw is kept until
    // a new one is asked for, so repeated calls give the same table.
    if (lottery < 0 || reLottery) {
        const int count = static_cast<int>(tables.size());
        // The remainder maps the random number to an index: with 3 tables, 200 gives 200 % 3 = 2.
        // With one table or none no number is drawn and the index is 0.
        lottery = count > 1 ? engine::Random::Range(0, 256) % count : 0;
    }
    // Covers an empty list, and a kept index that no longer fits after the list has shrunk. The
    // entry itself may also be null, so callers must check the result.
    return lottery < static_cast<int>(tables.size()) ? tables[lottery].get() : nullptr;
}

TouchCommunicationHumorTable* TouchCommunicationHumorSettings::GetStrokeParameter(bool reLottery) {
    return Draw(StrokeParameters, _strokeLottery, reLottery);
}

TouchCommunicationHumorTable* TouchCommunicationHumorSettings::GetTicklingParameter(bool reLottery) {
    return Draw(TicklingParameters, _ticklingLottery, reLottery);
}

// ---- humor points

void TouchCommunicationHumorPoint::Start() {
    // The original parent has to be stored before the first Rebind, since that is where the point
    // returns when there is no pet or no matching bone.
    _revertTransform = transform()->parent();
    _initialized = true;
    if (_targetAnimal) Rebind();
}

void TouchCommunicationHumorPoint::SetCommunicationTarget(engine::GameObject* pet) {
    _targetAnimal = pet;
    // Before Start the original parent is not known yet, so the pet is only remembered and Start
    // does the binding.
    if (_initialized) Rebind();
}

void TouchCommunicationHumorPoint::Rebind() {
    engine::Transform* bone = nullptr;
    if (engine::GameObject* pet = _targetAnimal.get())
        bone = TransformSearch::SearchTransformFromNameInChildren(pet->transform(), JointBoneName);
    transform()->SetParent(bone ? bone : _revertTransform.get(), false);
}

// ---- judge

void HumorJudge::DoTouch(const HumorSettingsWithBonePtr& settings, glm::vec3 position, const Callback& callback) {
    // Adds up the path of the hand over one bone and reports each time it reaches the judge range
    // times the pet's scale: with range 0.1 and scale 2 the hand must travel 0.2. The first call
    // after a reset only stores the bone and position, so the jump to the first contact is not
    // counted. A null setting resets everything.
    if (settings) {
        if (_currentSettings) {
            // Measured before the bone is compared, so the step that crosses to another bone still
            // counts for the bone it left.
            _totalRange += glm::length(position - _lastPosition);
            _totalTime += engine::Time::deltaTime();
            if (_totalRange >= _judgeRange * _targetScale) {
                // The local copy keeps the settings alive and the sums are cleared first, so the
                // callback may reset this judge without harming the report.
                HumorSettingsWithBonePtr judged = _currentSettings;
                _totalRange = 0.0f;
                _totalTime = 0.0f;
                if (callback) callback(judged);
            } else if (_totalTime > 1.0f) {
                _totalRange = 0.0f;
                _totalTime = 0.0f;
            }
        }
        // Progress belongs to one bone and is not carried over to the next.
        if (settings != _currentSettings) Restart(settings);
    } else {
        Reset();
    }
    _lastPosition = position;
}

void HumorJudge::DoTickling(const HumorSettingsWithBonePtr& settings, glm::vec3 position, const Callback& callback) {
    if (settings) {
        // Time counts only while the same bone stays the nearest; the first call on a new bone
        // restarts the clock and adds nothing.
        if (settings == _currentSettings) {
            _totalTime += engine::Time::deltaTime();
            // One report per quarter second, with the remainder kept: a total of 0.6 s reports
            // twice and leaves 0.1 s for the next call.
            while (_totalTime > 0.25f) {
                _totalTime -= 0.25f;
                if (callback) callback(_currentSettings);
            }
        } else {
            Restart(settings);
        }
    } else {
        Reset();
    }
    _lastPosition = position;
}

void HumorJudge::Reset() {
    Restart(nullptr);
    _lastPosition = glm::vec3(0.0f);
}

// Sets a new bone, or none, with both sums at zero. The last position is left alone here because
// DoTouch and DoTickling store it at their end.
void HumorJudge::Restart(const HumorSettingsWithBonePtr& settings) {
    _currentSettings = settings;
    _totalRange = 0.0f;
    _totalTime = 0.0f;
}

// ---- humor

void TouchCommunicationHumor::Start() {
    _leftUnit._judge.SetJudgeParameter(HumorJudgeRange);
    _rightUnit._judge.SetJudgeParameter(HumorJudgeRange);
    // The reactions and points are collected once, so ones added below this object later are not
    // seen.
    for (auto* reaction : GetComponentsInChildren<TouchCommunicationReaction>(true)) _communicationReactions.emplace_back(reaction);
    for (auto* point : GetComponentsInChildren<TouchCommunicationHumorPoint>(true)) _communicationHumorPoints.emplace_back(point);
    _communicationHumorSettings = GetComponentInChildren<TouchCommunicationHumorSettings>(true);
    _initialized = true;
    // Repeats the call that stopped early because the lists were not collected yet.
    if (_targetAnimal) SetCommunicationTarget(_targetAnimal.get());
}

void TouchCommunicationHumor::SetCommunicationTarget(engine::GameObject* pet) {
    _targetAnimal = pet;
    if (!_initialized) return;
    // Judging distances follow the pet's world x scale, so a larger pet needs a longer stroke for
    // the same amount.
    const float scale = pet ? pet->transform()->lossyScale().x : 1.0f;
    _leftUnit._judge.SetTargetScale(scale);
    _rightUnit._judge.SetTargetScale(scale);
    _rootBone = nullptr;
    if (pet != nullptr) {
        engine::Transform* root = TransformSearch::SearchTransformFromNameInChildren(pet->transform(), "RootBone");
        // A pet without a bone of this name is searched from its own transform instead.
        _rootBone = root ? root : pet->transform();
    }
    for (auto& reaction : _communicationReactions)
        if (reaction) reaction->SetCommunicationTarget(pet);
    for (auto& point : _communicationHumorPoints)
        if (point) point->SetCommunicationTarget(pet);
    // Comes last because it looks up bones below _rootBone, which must already belong to the new
    // pet. Passing true draws new tables and, once a table is applied, clears the total.
    ResetHumorSettings(true);
}

// Registering a name again replaces its callback in place, so each name is called once and the
// calling order stays that of first registration.
void TouchCommunicationHumor::RegisterChangeHumorNotify(const std::string& name, HumorNotify callback) {
    for (auto& [key, notify] : _changeHumorNotifys)
        if (key == name) {
            notify = std::move(callback);
            return;
        }
    _changeHumorNotifys.emplace_back(name, std::move(callback));
}

void TouchCommunicationHumor::RegisterFavoriteNode(AnimalTouchNode touchNode, AnimalTouchNode brushingNode) {
    // Index 0 is for the bare hand and index 1 for the brush; GetFavoriteHateCollection picks by
    // the brush flag.
    _favoriteNode[0] = touchNode;
    _favoriteNode[1] = brushingNode;
}

void TouchCommunicationHumor::RegisterHateNode(AnimalTouchNode touchNode, AnimalTouchNode brushingNode) {
    _hateNode[0] = touchNode;
    _hateNode[1] = brushingNode;
}

void TouchCommunicationHumor::ResetHumorSettings(bool lottery) {
    _strokeHumorSettings.clear();
    _ticklingHumorSettings.clear();
    TouchCommunicationHumorSettings* settings = _communicationHumorSettings.get();
    // Without a root bone or settings both lists stay empty, and GetHumorAmount then finds no bone
    // and returns 0.
    if (!_rootBone || settings == nullptr) return;
    AddHumorSettings(_strokeHumorSettings, settings->GetStrokeParameter(lottery), lottery);
    AddHumorSettings(_ticklingHumorSettings, settings->GetTicklingParameter(lottery), lottery);
}

// Binds each table row to a transform by name: first a bone below the root, then a humor point
// whose object has that name. A row that matches neither is skipped. Any table, even one without
// rows, also ends in a full ResetHumorData.
void TouchCommunicationHumor::AddHumorSettings(HumorDictionary& dictionary, const TouchCommunicationHumorTable* table,
                                               bool lottery) {
    if (table == nullptr) return;
    for (const auto& row : table->GetParameter()) {
        engine::Transform* bone =
            _rootBone ? TransformSearch::SearchTransformFromNameInChildren(_rootBone.get(), row.Name) : nullptr;
        if (bone == nullptr) {
            // The loop does not stop at a match, so of several points with the same name the last
            // one is used.
            for (auto& point : _communicationHumorPoints)
                if (point && point->gameObject()->name() == row.Name) bone = point->transform();
        }
        if (bone == nullptr) continue;
        auto it = std::find_if(dictionary.begin(), dictionary.end(), [&](const auto& e) { return e.first == row.Name; });
        if (it != dictionary.end()) {
            // Rows that share a name are joined with the setting's own addition, and the entry
            // keeps the bone found first.
            it->second->_setting = it->second->_setting + row;
        } else {
            dictionary.emplace_back(row.Name, std::make_shared<HumorSettingsWithBone>(HumorSettingsWithBone{bone, row}));
        }
    }
    ResetHumorData(true);
    if (lottery) _totalHumor = 0.0f;
}

// Resets both judges, so a stroke or tickle in progress starts over. With clear set it also drops
// the interval sum and releases the current reactions, after telling them that the stroke has
// ended and the feeling is 0. The total is not touched.
void TouchCommunicationHumor::ResetHumorData(bool clear) {
    _leftUnit._judge.Reset();
    _rightUnit._judge.Reset();
    if (!clear) return;
    _intervalHumor = 0.0f;
    _lastHumorTime = 0.0f;
    for (HumorUnit* unit : {&_leftUnit, &_rightUnit}) {
        if (TouchCommunicationReaction* reaction = unit->_currnentReaction.get()) {
            reaction->ReactionStrokeAction(false);
            reaction->ReactionFeeling(0.0f);
        }
        unit->_currnentReaction = nullptr;
    }
}

// Finds the reaction for one hand and times how long it has had none. A _time of 0 means no miss
// is running, so a hit sets it back to 0.
void TouchCommunicationHumor::MissCheck(HumorUnit& unit, engine::Transform* touch, float now, bool& reset) {
    unit._touchTransform = touch;
    unit._currnentReaction = FindNearestReaction(touch);
    if (unit._currnentReaction) {
        unit._time = 0.0f;
        return;
    }
    if (unit._time == 0.0f) unit._time = now;
    // A gap of up to half a second keeps the judge's progress. Beyond that the judge is reset on
    // each call until a reaction is found, so the hand cannot earn an amount meanwhile.
    if (now - unit._time > 0.5f) {
        unit._judge.Reset();
        reset = true;
    }
}

void TouchCommunicationHumor::NearestReaction(engine::Transform* leftTouch, engine::Transform* rightTouch) {
    const float now = engine::Time::time();
    bool leftReset = false, rightReset = false;
    MissCheck(_leftUnit, leftTouch, now, leftReset);
    MissCheck(_rightUnit, rightTouch, now, rightReset);
    // The interval sum is shared by both hands, so it is dropped only when both have missed for
    // too long. One hand still on a reaction keeps it.
    if (leftReset && rightReset) _intervalHumor = 0.0f;
    // Must follow the two checks, because it reads the touch transforms and reactions they have
    // just stored.
    CallReaction();
}

TouchCommunicationReaction* TouchCommunicationHumor::FindNearestReaction(engine::Transform* touch) const {
    if (touch == nullptr) return nullptr;
    // The ray starts 2 units behind the touch, so a touch point on or slightly inside a collider
    // can still hit its surface. With a length of 5 it reaches 3 units past the touch point.
    const glm::vec3 origin = touch->position() - touch->forward() * 2.0f;
    struct Candidate {
        TouchCommunicationReaction* reaction;
        engine::Collider* collider;
    };
    std::vector<Candidate> candidates;
    for (const auto& ref : _communicationReactions) {
        TouchCommunicationReaction* reaction = ref.get();
        if (reaction == nullptr || !reaction->gameObject()->activeInHierarchy()) continue;
        if (auto* collider = reaction->GetComponent<engine::Collider>()) candidates.push_back({reaction, collider});
    }
    // Casts a ray against each candidate's collider alone, so other colliders in the scene cannot
    // block it, and keeps the shortest hit.
    auto nearest = [&](auto direction) {
        TouchCommunicationReaction* best = nullptr;
        float bestDistance = std::numeric_limits<float>::max();
        for (const Candidate& c : candidates) {
            glm::vec3 dir = direction(c);
            // A zero vector gives no ray direction; it occurs when a reaction lies exactly at the
            // origin.
            if (glm::length(dir) == 0.0f) continue;
            engine::RaycastHit hit;
            if (c.collider->Raycast(engine::Ray(origin, dir), hit, 5.0f) && hit.distance < bestDistance) {
                best = c.reaction;
                bestDistance = hit.distance;
            }
        }
        return best;
    };
    // The touch's own direction has priority. Only if it hits nothing is each reaction tried with
    // a ray towards its own position, which catches touches that pass beside the colliders.
    if (auto* hit = nearest([&](const Candidate&) { return touch->forward(); })) return hit;
    return nearest([&](const Candidate& c) { return c.reaction->transform()->position() - origin; });
}

// Scores the active hand for this frame. In the idle type no hand is chosen, the amount stays 0
// and only the idle check runs.
void TouchCommunicationHumor::CallReaction() {
    const float now = engine::Time::time();
    HumorUnit* unit = nullptr;
    bool tickling = false;
    switch (_currentHumorType) {
        case TouchHumorType::LEFT_TICKLING: tickling = true; [[fallthrough]];
        case TouchHumorType::LEFT_STROKE: unit = &_leftUnit; break;
        case TouchHumorType::RIGHT_TICKLING: tickling = true; [[fallthrough]];
        case TouchHumorType::RIGHT_STROKE: unit = &_rightUnit; break;
        case TouchHumorType::IDLE: break;
    }
    float amount = 0.0f;
    if (unit != nullptr) {
        if (TouchCommunicationReaction* reaction = unit->_currnentReaction.get()) {
            const bool left = unit == &_leftUnit;
            engine::Transform* hand = unit->_touchTransform.get();
            // The reaction gets the hand in the slot of its side and null in the other.
            reaction->Reaction(left ? hand : nullptr, left ? nullptr : hand);
        }
        amount = GetHumorAmount(*unit, tickling);
        if (amount > 0.0f) {
            // Both sums grow by the scaled amount and stop at 100: with a scale of 2, an amount of
            // 10 adds 5. The interval sum drives the reaction's feeling from 0 to 1.
            _totalHumor = std::min(_totalHumor + amount / _humorAmountScale, 100.0f);
            _intervalHumor = std::min(_intervalHumor + amount / _humorAmountScale, 100.0f);
            if (TouchCommunicationReaction* reaction = unit->_currnentReaction.get())
                reaction->ReactionFeeling(_intervalHumor / 100.0f);
        }
        // A negative amount leaves both sums alone but still reaches the listeners and renews the
        // time used by the idle check. Listeners get the unscaled amount. Each callback is copied
        // before the call, so it survives if the listener changes the list.
        if (amount != 0.0f) {
            // A listener may register another, so the list is walked by index.
            for (size_t i = 0; i < _changeHumorNotifys.size(); ++i)
                if (auto notify = _changeHumorNotifys[i].second) notify(amount, _totalHumor);
            // Wraps only after the listeners have run, so they see the full 100 once before the
            // total starts again at 0.
            if (_totalHumor >= 100.0f) _totalHumor = 0.0f;
            _lastHumorTime = now;
        }
    }
    if (amount == 0.0f) IdleCheck(now);
}

void TouchCommunicationHumor::IdleCheck(float now) {
    // After more than 1.5 seconds without an amount the interval sum and the reactions are
    // cleared. The total stays, so a pause does not lose overall progress.
    if (_intervalHumor > 0.0f && now - _lastHumorTime > 1.5f) ResetHumorData(true);
}

// Returns what the hand earned in this call, which is 0 in frames where the judge reports nothing.
// The judge runs its callback before it returns, so the lambdas can capture the local amount by
// reference.
float TouchCommunicationHumor::GetHumorAmount(HumorUnit& unit, bool tickling) {
    engine::Transform* hand = unit._touchTransform.get();
    if (hand == nullptr) return 0.0f;
    const glm::vec3 position = hand->position();
    HumorSettingsWithBonePtr binding;
    // Distances are compared squared to avoid the root; 65536 is 256 squared, so bones 256 units
    // away or more are ignored. On a tie the earlier entry stays.
    float bestSquared = 65536.0f;
    for (const auto& [name, settings] : tickling ? _ticklingHumorSettings : _strokeHumorSettings) {
        engine::Transform* bone = settings->_targetBone.get();
        if (bone == nullptr) continue;
        glm::vec3 d = bone->position() - position;
        float squared = glm::dot(d, d);
        if (squared < bestSquared) {
            bestSquared = squared;
            binding = settings;
        }
    }
    if (!binding) return 0.0f;
    float amount = 0.0f;
    if (tickling) {
        unit._judge.DoTickling(binding, position, [&](const HumorSettingsWithBonePtr& judged) {
            // Tickling takes the plain table amount; the favorite and hate corrections apply to
            // strokes only.
            amount = judged->_setting.Amount;
        });
        return amount;
    }
    unit._judge.DoTouch(binding, position, [&](const HumorSettingsWithBonePtr& judged) {
        engine::Transform* bone = judged->_targetBone.get();
        // Uses the judged bone, which can differ from the nearest one in the frame where the hand
        // crosses over.
        amount = judged->_setting.Amount + GetFavoriteHateCollection(bone ? bone->gameObject()->name() : "");
        if (TouchCommunicationReaction* reaction = unit._currnentReaction.get()) reaction->ReactionStrokeAction(true);
    });
    return amount;
}

// The node's numeric value is the index into the list, so the order must follow the enum. The
// names are lower case because they are compared with a lowered bone name. A value outside the
// list gives an empty name.
std::string TouchCommunicationHumor::TouchNodeName(AnimalTouchNode node) {
    static const std::array<const char*, 16> names = {"none",      "leftleg",    "leftfoot",    "rightleg",
                                                      "rightfoot", "spine2",     "leftarm",     "lefthand",
                                                      "neck",      "head",       "brow",        "leftcheek",
                                                      "rightcheek", "rightarm",  "righthand",   "belly"};
    const int index = static_cast<int>(node);
    return index >= 0 && index < static_cast<int>(names.size()) ? names[index] : "";
}

float TouchCommunicationHumor::GetFavoriteHateCollection(const std::string& name) const {
    const std::string lower = Lower(name);
    const int kind = _isBrush ? 1 : 0;
    auto table = GameParam::AnimalTouchFavoriteTableParam();
    if (!table) return 0.0f;
    // The favorite node is tested first, so it wins if the same node is also the hated one. A bone
    // named LeftFoot is lowered to leftfoot and matches node value 2.
    if (lower == TouchNodeName(_favoriteNode[kind])) {
        return static_cast<float>(_isBrush ? table->GetBrushingFavoriteCollection(_favoriteNode[kind])
                                           : table->GetTouchFavoriteCollection(_favoriteNode[kind]));
    }
    if (lower == TouchNodeName(_hateNode[kind])) {
        return static_cast<float>(_isBrush ? table->GetBrushingHateCollection(_hateNode[kind])
                                           : table->GetTouchHateCollection(_hateNode[kind]));
    }
    return 0.0f;
}

void TouchCommunicationHumor::HumorTypeIdle() {
    _currentHumorType = TouchHumorType::IDLE;
    ResetHumorData(true);
}

void TouchCommunicationHumor::HumorTypeFromIdle(TouchHumorType type) {
    // A type can only be entered from idle, so switching hands or from stroke to tickling needs
    // HumorTypeIdle in between. Calls during a running type change nothing.
    if (_currentHumorType != TouchHumorType::IDLE) return;
    _currentHumorType = type;
    ResetHumorData(true);
}

void TouchCommunicationHumor::RegisterTypes() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<TouchCommunicationHumor>("TouchCommunicationHumor")
        .Field("HumorJudgeRange", &TouchCommunicationHumor::HumorJudgeRange);
    ComponentRegistry::Register<TouchCommunicationHumorPoint>("TouchCommunicationHumorPoint")
        .Field("JointBoneName", &TouchCommunicationHumorPoint::JointBoneName);
    // Humor tables written inline: [{"HumorParameter": [{"Name": bone, "Amount": n}, ...]}, ...]
    auto tables = [](std::vector<TouchCommunicationHumorTablePtr> TouchCommunicationHumorSettings::*member) {
        // The member pointer is captured by value because the returned loader is called after this
        // outer lambda has finished.
        return [member](TouchCommunicationHumorSettings& settings, const nlohmann::json& j) {
            auto& list = settings.*member;
            // Loading replaces the list instead of adding to it.
            list.clear();
            for (const auto& entry : j) {
                if (entry.is_null()) {
                    // A null entry keeps its place in the list, so it can be drawn like the
                    // others; AddHumorSettings then adds no rows.
                    list.push_back(nullptr);
                    continue;
                }
                auto table = std::make_shared<TouchCommunicationHumorTable>();
                // Missing keys are tolerated: no HumorParameter gives an empty table, and a row
                // without Amount counts as 0.
                for (const auto& row : entry.value("HumorParameter", nlohmann::json::array()))
                    table->HumorParameter.push_back({row.value("Name", std::string()), row.value("Amount", 0.0f)});
                list.push_back(std::move(table));
            }
        };
    };
    ComponentRegistry::Register<TouchCommunicationHumorSettings>("TouchCommunicationHumorSettings")
        .Field("StrokeParameters", std::function<void(TouchCommunicationHumorSettings&, const nlohmann::json&)>(
                                       tables(&TouchCommunicationHumorSettings::StrokeParameters)))
        .Field("TicklingParameters", std::function<void(TouchCommunicationHumorSettings&, const nlohmann::json&)>(
                                         tables(&TouchCommunicationHumorSettings::TicklingParameters)));
}

}  // namespace Morvane
