// The action scripts of `fennigo run` (a whole file) and the lines typed into `fennigo play`
// (one at a time, a bare number pressing a control). Both readers must agree on every line and
// keep every count within the script's bounds.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "FuzzSupport.h"
#include "engine/ui/UIScript.h"

namespace {

void CheckBounds(const engine::UIScriptCommand& c) {
    using K = engine::UIScriptCommand::Kind;
    if (c.kind == K::Drag &&
        (c.frames < 1 || c.legs < 1 || static_cast<long long>(c.frames) * c.legs > 10000 || !std::isfinite(c.delta.x) ||
         !std::isfinite(c.delta.y)))
        __builtin_trap();
    if (c.kind == K::WaitFrames && (c.frames < 0 || c.frames > 10000)) __builtin_trap();
    if (c.kind == K::WaitSeconds && !(c.seconds >= 0.0f && c.seconds <= 3600.0f)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Quiet();
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto script = engine::UIScript::Parse(text, &error);
    if (script)
        for (const auto& c : *script) CheckBounds(c);

    // The terminal's reader, line by line.
    std::istringstream in(text);
    std::string line;
    bool everyLineReads = true;
    size_t commands = 0;
    for (int lineNo = 1; std::getline(in, line); ++lineNo) {
        int number = 0;
        std::istringstream asNumber(line);
        const bool isNumber = asNumber >> number && asNumber.eof();
        std::string why;
        const auto c = engine::UIScript::ParseLine(line, lineNo, &why);
        if (!c) {
            everyLineReads = false;
            if (why.empty()) __builtin_trap();  // a refused line says why
            continue;
        }
        CheckBounds(*c);
        if (!c->name.empty()) ++commands;
        if (isNumber && c->name.empty()) __builtin_trap();
    }
    if (script.has_value() != everyLineReads) __builtin_trap();
    if (script && script->size() != commands) __builtin_trap();
    return 0;
}
