/*
 * Converts between ground speed and the animator's values, and tests jumps against measured rows.
 * For walking, GetValueFromMps divides the speed by the model scale, finds the nearest row by
 * binary search, may move to a steady row, and returns the row's value with the play speed that
 * makes up the difference. The jump look-ups scale the rows up to world size instead and compare
 * heights within a tolerance. All of it is static and reads constant tables whose rows must stay
 * in ascending order.
 */
#include "pet/body/motion/ShibaDogDatas.h"

#include <algorithm>
#include <cmath>

namespace Morvane {

namespace {

std::vector<ShibaDogDatas::WalkData> WalkRows() {
    static const float kSpeeds[91] = {
        0,     0.367, 0.373, 0.379, 0.385, 0.392, 0.399, 0.406, 0.414, 0.421,  // 0-9
        0.429, 0.437, 0.446, 0.455, 0.464, 0.474, 0.484, 0.494, 0.505, 0.513,  // 10-19
        0.521, 0.529, 0.538, 0.546, 0.556, 0.565, 0.575, 0.584, 0.596, 0.603,  // 20-29
        0.614, 0.627, 0.636, 0.648, 0.659, 0.67,  0.68,  0.689, 0.701, 0.703,  // 30-39
        0.71,  0.715, 0.725, 0.731, 0.737, 0.745, 0.756, 0.764, 0.773, 0.78,   // 40-49
        0.79,  0.8,   0.812, 0.815, 0.827, 0.833, 0.845, 0.857, 0.868, 0.872,  // 50-59
        0.892, 0.964, 1.033, 1.096, 1.151, 1.201, 1.215, 1.23,  1.246, 1.261,  // 60-69
        1.277, 1.294, 1.312, 1.33,  1.347, 1.367, 1.385, 1.404, 1.425, 1.447,  // 70-79
        1.468, 1.491, 1.514, 1.536, 1.561, 1.587, 1.613, 1.639, 1.667, 1.701,  // 80-89
        1.73,                                                                  // 90
    };
    std::vector<ShibaDogDatas::WalkData> rows;
    // The row number is the table's link to the animator value, so inserting or removing a speed
    // shifts every row after it.
    for (int i = 0; i < 91; ++i) rows.emplace_back(kSpeeds[i], i < 61 || i > 64);  // 61-64: walk-to-run change
    return rows;
}

constexpr int kLast = 90;

}  // namespace

const std::vector<ShibaDogDatas::WalkData> ShibaDogDatas::m_WalkData = WalkRows();

const std::vector<ShibaDogDatas::JumpData> ShibaDogDatas::m_PounceData = {{0.0f, 0.454f, 0.271f, 0.06f}};

const std::vector<ShibaDogDatas::JumpData> ShibaDogDatas::m_JumpData = {
    {0.0f, 0.421f, 0.34f, 0.401f},  {0.1f, 0.442f, 0.363f, 0.45f},  {0.2f, 0.462f, 0.386f, 0.498f},
    {0.3f, 0.478f, 0.402f, 0.548f}, {0.4f, 0.499f, 0.426f, 0.596f}, {0.5f, 0.516f, 0.445f, 0.645f},
    {0.6f, 0.531f, 0.469f, 0.697f}, {0.7f, 0.548f, 0.496f, 0.748f}, {0.8f, 0.566f, 0.524f, 0.799f},
    {0.9f, 0.581f, 0.55f, 0.851f},  {1.0f, 0.593f, 0.572f, 0.902f},
};

float ShibaDogDatas::GetMpsFromValue(float value) {
    if (value <= 0.1f) return 0.0f;
    if (value >= 1.0f) return m_WalkData[kLast].speed;
    // Inverse of the value built in GetValueFromMps: 0.5 gives row 40, which is 0.71 m/s.
    int row = static_cast<int>(std::nearbyint(value * 100.0f - 10.0f));  // halves to the even row
    return m_WalkData[std::clamp(row, 0, kLast)].speed;
}

float ShibaDogDatas::GetSpeedScale(float value, float mps) {
    // Standing has no speed to divide by, so it plays at normal rate. Otherwise value 0.5 with
    // 1.42 m/s gives 1.42 / 0.71 = 2.
    if (value <= 0.1f || mps == 0.0f) return 1.0f;
    return mps / GetMpsFromValue(value);
}

// Returns the row whose speed is nearest to a table speed and reports through stayEnabled whether
// that row is steady. Speeds outside the table are settled before the search, which therefore
// works strictly between row 1 and the last row.
int ShibaDogDatas::BinarySearchFromMps(float mps, bool& stayEnabled) {
    stayEnabled = true;
    int found;
    if (mps == 0.0f) {
        found = 0;
    } else if (mps <= m_WalkData[1].speed) {
        found = 1;
    } else if (mps >= m_WalkData[kLast].speed) {
        found = kLast;
    } else {
        auto speed = [](int i) { return m_WalkData[i].speed; };
        auto nearer = [&](int a, int b) { return std::fabs(speed(a) - mps) < std::fabs(speed(b) - mps); };
        int lo = 0, hi = kLast, mid = hi / 2;
        found = mid;
        for (int round = 0; round < 91 && hi >= lo; ++round) {
            found = mid;
            if (mps < speed(mid)) {
                if (mid == 0) break;
                hi = mid - 1;
                // The speed lies between two neighbouring rows, so the nearer one wins and a tie
                // keeps mid. For example, 0.5 falls between row 17 (0.494) and row 18 (0.505) and
                // gives 18.
                if (mps >= speed(hi)) {
                    if (nearer(hi, mid)) found = hi;
                    break;
                }
            } else if (mps == speed(mid)) {
                break;
            } else {
                if (mid == kLast) break;
                lo = mid + 1;
                if (mps <= speed(lo)) {
                    if (nearer(lo, mid)) found = lo;
                    break;
                }
            }
            mid = lo + (hi - lo) / 2;
        }
    }
    stayEnabled = m_WalkData[found].enabled;
    return found;
}

// Looks outwards from an unsteady row, one step further on both sides each round, for the closest
// steady one. Row 62 finds 61 and 63 unsteady, then 64 unsteady but 60 steady, and returns 60; row
// 63 returns 65 in the same way. The starting row itself is not tested.
int ShibaDogDatas::ComeNearStayEnable(int index, float mps) {
    for (int d = 1; d < 91 / 2; ++d) {
        int up = std::min(index + d, kLast);
        int down = std::max(index - d, 0);
        bool upSteady = m_WalkData[up].enabled, downSteady = m_WalkData[down].enabled;
        if (!upSteady && !downSteady) continue;
        if (upSteady != downSteady) return upSteady ? up : down;
        // Both sides are steady at the same distance in rows, so the speed decides; a tie goes to
        // the faster row.
        return std::fabs(m_WalkData[down].speed - mps) < std::fabs(m_WalkData[up].speed - mps) ? down : up;
    }
    return index;
}

float ShibaDogDatas::GetValueFromMps(float mps, float& scale, bool stay) {
    if (mps == 0.0f) {
        scale = 1.0f;
        return 0.0f;
    }
    // From here on mps is a table speed. A scale of zero or less counts as 1, which avoids
    // dividing by zero, and scale is then free to carry the result.
    mps /= scale > 0.0f ? scale : 1.0f;
    if (mps < m_WalkData[1].speed) {
        // Slower than the slowest walk: row 1 is kept and played slower, so 0.1835 m/s gives a
        // factor of 0.5.
        scale = mps / m_WalkData[1].speed;
        return 0.11f;
    }
    if (mps >= m_WalkData[kLast].speed) {
        scale = mps / m_WalkData[kLast].speed;
        return 1.0f;
    }
    bool steady = true;
    int row = BinarySearchFromMps(mps, steady);
    // At 1.0 m/s the nearest row is 62, in the walk-to-run change. Without stay it becomes row 60,
    // giving value 0.7 and a play speed of 1.0 / 0.892, about 1.12.
    if (!stay && !steady) row = ComeNearStayEnable(row, mps);
    scale = mps / m_WalkData[row].speed;
    return static_cast<float>(std::max(row, 1)) / 100.0f + 0.1f;
}

float ShibaDogDatas::GetStopMomentum(float scale) { return m_WalkData[1].speed * scale * 0.25f; }

bool ShibaDogDatas::Matches(const JumpData& row, float height, float scale) {
    // The row's height is scaled but the tolerance is not: height 0.401 at scale 2 accepts 0.772
    // to 0.832 metres.
    return std::fabs(row.height * scale - height) <= _allowArea;
}

int ShibaDogDatas::JustJumpValuePounce(float range, float time, float scale) {
    // Passing the pounce's own height makes the height test succeed, leaving range and time to
    // decide.
    return JustJumpValuePounce(range, time, m_PounceData[0].height * scale, scale);
}

// Returns 0 when the height or range does not fit, 2 when time is within the row's time, and 1
// when it is later.
int ShibaDogDatas::JustJumpValuePounce(float range, float time, float height, float scale) {
    const JumpData& pounce = m_PounceData[0];
    if (!Matches(pounce, height, scale) || range > pounce.range * scale) return 0;
    return time <= pounce.time ? 2 : 1;
}

int ShibaDogDatas::JustJumpValueHigh(float range, float time, float height, float scale, float& jumpValue) {
    // Neighbouring rows can both match, so the search starts at the highest: at scale 1, height
    // 0.425 fits 0.401 and 0.45, and 0.45 is taken. That row alone decides; a range too long for
    // it returns 0 and leaves jumpValue untouched.
    for (auto it = m_JumpData.rbegin(); it != m_JumpData.rend(); ++it) {
        if (!Matches(*it, height, scale)) continue;
        if (range >= it->range * scale) return 0;
        jumpValue = it->value;
        return time <= it->time ? 2 : 1;
    }
    return 0;
}

ShibaDogDatas::JumpData ShibaDogDatas::GetJumpDataFromHeight(float height, float scale) {
    for (auto it = m_JumpData.rbegin(); it != m_JumpData.rend(); ++it)
        if (Matches(*it, height, scale)) return *it;
    // An all-zero row, which IsNone recognises, tells the caller that no height matched.
    return {};
}

ShibaDogDatas::JumpData ShibaDogDatas::GetJumpDataFromHeightOver(float height, float scale) {
    if (m_JumpData.empty()) return {};
    // Takes the lowest jump that reaches the height, without tolerance: 0.5 at scale 1 passes over
    // 0.498 and gives the 0.548 row. Heights above the table get the last row.
    for (const JumpData& row : m_JumpData)
        if (height <= row.height * scale) return row;
    return m_JumpData.back();
}

ShibaDogDatas::JumpData ShibaDogDatas::GetPounceDataFromHeight(float height, float scale) {
    return Matches(m_PounceData[0], height, scale) ? m_PounceData[0] : JumpData{};
}

bool ShibaDogDatas::CheckHeightArea(float height, float scale, bool superJump) {
    if (Matches(m_PounceData[0], height, scale)) return true;
    // Without superJump, just the lowest jump row is accepted besides the pounce.
    if (!superJump) return Matches(m_JumpData[0], height, scale);
    return std::any_of(m_JumpData.begin(), m_JumpData.end(), [&](const JumpData& r) { return Matches(r, height, scale); });
}

}  // namespace Morvane
