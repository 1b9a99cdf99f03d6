/*
 * Passes short lines for the player to one process-wide listener; a refusal also plays the system
 * sound, whether or not anyone listens.
 */
#include "core/sound/PlayerNotice.h"

#include "core/sound/Audio.h"

namespace Morvane {
namespace {

std::function<void(const std::string&)>& NoticeListener() {
    // Created on first use, so a listener can be set during static initialisation of another
    // source file.
    static std::function<void(const std::string&)> listener;
    return listener;
}

}  // namespace

void PlayerNotice::Say(std::string_view line) {
    if (NoticeListener()) NoticeListener()(std::string(line));
}

void PlayerNotice::Refuse(std::string_view reason) {
    Audio::PlaySE(Audio::SystemSE().nonSelectable);
    // The prefix stands alone when no reason is given, without a trailing colon.
    Say(reason.empty() ? std::string("refused") : "refused: " + std::string(reason));
}

std::string PlayerNotice::ShortOf(PaymantType payType) {
    if (payType == PaymantType::Point) return "not enough points";
    if (payType == PaymantType::Ticket) return "not enough tickets";
    return "not for sale";
}

void PlayerNotice::Ignored(std::string_view reason) { Say("the press did nothing: " + std::string(reason)); }

void PlayerNotice::SetListener(std::function<void(const std::string&)> listener) { NoticeListener() = std::move(listener); }

}  // namespace Morvane
