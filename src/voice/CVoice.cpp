/*
 * Reduces samples to blocks of dots and rates two such reductions for likeness. Analize feeds
 * CVoice::RegisterDot, which tells loud dots from quiet ones, adds them to the last block and
 * closes it after a long silence. Closing a block that survives trimming opens an empty one behind
 * it, so Terminate has to come last to drop it. CVoice::Comp then pairs blocks and CBlock::Comp
 * scores their dots.
 */
#include "voice/CVoice.h"

#include <cmath>
#include <cstdlib>

namespace Morvane {

// ---- CBlock

void CBlock::RegisterDot(int index, float value) {
    _dots.emplace_back(index, value);
    // On equal values the earlier dot stays highest.
    if (_highest < 0 || value > _dots[static_cast<size_t>(_highest)].value) _highest = DotsCount() - 1;
}

bool CBlock::RemoveNoise(float noise, int noiseVert) {
    while (!_dots.empty() && std::fabs(_dots.back().value) < noise) {
        // The highest is chosen with its sign, but noise is judged by magnitude, so the highest
        // can be quiet. With noise 0.25 and dots -0.8 and 0.1, 0.1 is the highest and is dropped;
        // its position has to be unset with it.
        if (_highest == DotsCount() - 1) _highest = -1;
        _dots.pop_back();
    }
    if (DotsCount() < noiseVert) {
        Clear();
    } else if (!_dots.empty() && _highest < 0) {
        _highest = 0;  // the first dot, not the greatest: kept as the rule has always been
    }
    return !_dots.empty();
}

void CBlock::Clear() {
    _dots.clear();
    _highest = -1;
}

float CBlock::Comp(const CBlock& block, glm::vec2 rates, glm::vec2 maxs) const {
    if (DotsCount() < block.DotsCount()) return Comp(*this, block, rates, maxs);
    return Comp(block, *this, rates, maxs);
}

float CBlock::Comp(const CBlock& block0, const CBlock& block1, glm::vec2 rates, glm::vec2 maxs) {
    if (block0._dots.empty() || block1._dots.empty()) return 0.0f;
    const float count = static_cast<float>(block1.DotsCount());
    // Dividing by the larger count makes dots without a partner cost. Two identical blocks of 100
    // dots with rates 0.5 and 0.5 reach 0.99, as the highest pair is only the anchor and is not
    // scored.
    const float wx = rates.x / count;
    const float wy = rates.y / count;
    float sum = 0.0f;
    const auto& d0 = block0._dots;
    const auto& d1 = block1._dots;
    auto score = [&](const SDot& p0, const SDot& p1, int h0, int h1) {
        // Each spacing runs from the dot visited before, so where a block lies in its recording
        // does not matter. With maxs.x 3, spacings of 10 and 11 give d = 1 and two thirds of wx.
        const int d = std::abs((p0.index - h0) - (p1.index - h1));
        if (static_cast<float>(d) < maxs.x) sum += wx * (maxs.x - static_cast<float>(d)) / maxs.x;
        const float e = std::fabs(p0.value - p1.value);
        if (e < maxs.y) sum += wy * (maxs.y - e) / maxs.y;
    };
    const int top0 = block0._highest;
    const int top1 = block1._highest;
    // Backward from the dots just before the highest ones, then forward from just after them.
    int h0 = d0[static_cast<size_t>(top0)].index, h1 = d1[static_cast<size_t>(top1)].index;
    for (int i0 = top0 - 1, i1 = top1 - 1; i0 >= 0 && i1 >= 0; --i0, --i1) {
        score(d0[static_cast<size_t>(i0)], d1[static_cast<size_t>(i1)], h0, h1);
        h0 = d0[static_cast<size_t>(i0)].index;
        h1 = d1[static_cast<size_t>(i1)].index;
    }
    h0 = d0[static_cast<size_t>(top0)].index;
    h1 = d1[static_cast<size_t>(top1)].index;
    for (int i0 = top0 + 1, i1 = top1 + 1; i0 < block0.DotsCount() && i1 < block1.DotsCount(); ++i0, ++i1) {
        score(d0[static_cast<size_t>(i0)], d1[static_cast<size_t>(i1)], h0, h1);
        h0 = d0[static_cast<size_t>(i0)].index;
        h1 = d1[static_cast<size_t>(i1)].index;
    }
    return sum;
}

std::string CBlock::ToString() const {
    std::string text = "頂点数 : " + std::to_string(DotsCount()) + " : 最頂点 : ";
    if (_highest < 0) return text + "なし";
    const SDot& top = _dots[static_cast<size_t>(_highest)];
    return text + std::to_string(top.index) + " - " + std::to_string(top.value);
}

// ---- CVoice

CVoice::CVoice(float noise, int noiseVert, int noiseContinue)
    : _noise(noise), _noiseVert(noiseVert), _noiseContinue(noiseContinue) {
    Reset();
}

CVoice CVoice::Analize(const std::vector<float>& samples, float noise, int noiseVert, int noiseContinue) {
    CVoice voice(noise, noiseVert, noiseContinue);
    // Writing i + 1 on the left keeps size() - 1 from wrapping on an empty recording. Magnitudes
    // 0.9, 0.6, 0.3 give dots at 0 and 1; the last sample is never one.
    for (size_t i = 0; i + 1 < samples.size(); ++i)
        if (std::fabs(samples[i + 1]) < std::fabs(samples[i])) voice.RegisterDot(static_cast<int>(i), samples[i]);
    voice.Terminate();
    return voice;
}

void CVoice::Reset() {
    _blocks.clear();
    _tmpNoiseContinue = 0;
    _isNoisy = false;
}

void CVoice::RegisterDot(int index, float value) {
    if (std::fabs(value) < _noise) {
        if (_isNoisy) return;
        ++_tmpNoiseContinue;
        if (_tmpNoiseContinue >= _noiseContinue) {
            // A long enough silence closes the block; an emptied block takes the next loud dots.
            if (!_blocks.empty() && _blocks.back().RemoveNoise(_noise, _noiseVert)) _blocks.emplace_back();
            _isNoisy = true;
            return;
        }
        // A gap shorter than _noiseContinue stays inside the block. Before the first loud dot
        // there is no block, and quiet dots are dropped.
        if (!_blocks.empty()) _blocks.back().RegisterDot(index, value);
        return;
    }
    if (_blocks.empty()) _blocks.emplace_back();
    _isNoisy = false;
    _tmpNoiseContinue = 0;
    _blocks.back().RegisterDot(index, value);
}

void CVoice::Terminate() {
    if (!_blocks.empty() && _blocks.back().DotsCount() == 0) _blocks.pop_back();
}

float CVoice::Comp(const CVoice& voice, glm::vec2 rates, glm::vec2 maxs) const {
    if (_blocks.size() <= voice._blocks.size()) return Comp(*this, voice, rates, maxs);
    return Comp(voice, *this, rates, maxs);
}

float CVoice::Comp(const CVoice& voice0, const CVoice& voice1, glm::vec2 rates, glm::vec2 maxs) {
    const int a = static_cast<int>(voice0._blocks.size());
    const int b = static_cast<int>(voice1._blocks.size());
    if (a == 0 || b < a) return 0.0f;
    int start = 0;
    float best = 0.0f;
    float sum = 0.0f;
    for (int i = 0; i < a; ++i) {
        const CBlock& block = voice0._blocks[static_cast<size_t>(i)];
        // The upper bound leaves a block of voice1 for each later one of voice0: with a = 2 and b
        // = 3, block 0 tries 0 to 1 and block 1 goes up to 2.
        for (int j = start; j <= b - a + i; ++j) {
            const float r = block.Comp(voice1._blocks[static_cast<size_t>(j)], rates, maxs);
            if (r > best) {
                best = r;
                start = j;
            }
        }
        // If the first of those two blocks reaches 0.6 and the second finds nothing better, the
        // sum is 0.6 / 3 + 0.6 / 3 = 0.4.
        sum += best / static_cast<float>(b);
    }
    return sum;
}

std::string CVoice::ToString() const {
    std::string text;
    for (size_t i = 0; i < _blocks.size(); ++i) {
        if (i > 0) text += "/";
        text += std::to_string(i) + " : " + _blocks[i].ToString();
    }
    return text;
}

}  // namespace Morvane
