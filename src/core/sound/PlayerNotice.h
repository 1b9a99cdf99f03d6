#pragma once
// What the game answers a player with a sound alone, or with nothing at all: a refusal (the
// system sound `nonSelectable`), a press it takes but leaves without effect for now, input it
// leaves out. A front end with no loudspeaker (the terminal) listens and says the line in words.
#include <functional>
#include <string>
#include <string_view>

#include "content/GameTypes.h"

namespace Morvane {

class PlayerNotice {
public:
    // The refusal sound; `reason` says why when the caller knows it ("not enough points").
    // The line heard: "refused: not enough points", or "refused".
    static void Refuse(std::string_view reason = {});
    // Why a price cannot be paid with what is held: "not enough points", "not enough tickets", or
    // "not for sale" for anything else.
    static std::string ShortOf(PaymantType payType);
    // A press that does nothing now, and why: "the press did nothing: a video is being recorded".
    static void Ignored(std::string_view reason);

    // Any other such line ("emoji are left out of a name").
    static void Say(std::string_view line);

    // One listener at a time (empty: none).
    static void SetListener(std::function<void(const std::string& line)> listener);
};

}  // namespace Morvane
