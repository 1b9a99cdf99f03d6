/*
 * Shows the outcome of a disc competition: a rank banner, then the reward, plus the competitors'
 * score cards. SetReward fills in the texts and starts OnRewardDirection, which plays the banner
 * for the rank, waits for its end report, pays through PayReward and only then fades the window
 * in. The banner and the routine are joined by one callback, which the animation's end event
 * fires, or AnimationStart itself when there is no Animator. The score cards work on their own,
 * keeping points and rank as state apart from what is on screen.
 */
#include "disc/RewardWindow.h"

#include "content/text/TextData.h"
#include "core/AnimationUtil.h"
#include "core/sound/Audio.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/animation/AnimationEventRegistry.h"
#include "engine/animation/Animator.h"
#include "ui/menu/MenuContracts.h"

namespace Morvane {

namespace {
void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->text(text);
}
}  // namespace

// ---- the rank banner

void DiscResultAnimation::Start() { SetLabel(_textResult, TextData::GetText("DiscGame_Result")); }

// The rank argument is ignored: the jingle follows the banner's own rank field, so each banner
// object has to carry the right value.
void DiscResultAnimation::AnimationStart(int /*argumentRank*/, std::function<void()> finishNotify) {
    gameObject()->SetActive(true);
    _finishNotify = std::move(finishNotify);
    // Only the banner's animation reports its end: without one nothing ever would.
    if (!GetComponent<engine::Animator>()) {
        // Here the notify runs inside AnimationStart, before it returns, so a caller must have its
        // waiting flag ready before the call.
        PlayJingle();
        FinishResultAnimation();
    }
}

void DiscResultAnimation::PlayJingle() {
    const auto& jingle = Audio::Jingle();
    // Any rank but 0 gets the second jingle, third place included.
    const engine::AudioClipPtr& clip = rank == 0 ? jingle.gameWin : jingle.game2nd;
    if (resultAudio) {
        resultAudio->clip = clip;
        resultAudio->Play();
    } else {
        Audio::PlaySE(clip);
    }
}

void DiscResultAnimation::FinishResultAnimation() {
    // The callback is taken out of the field before it runs. A second end event then finds nothing
    // to call, and a callback that starts the banner again does not lose its new notify.
    auto notify = std::move(_finishNotify);
    _finishNotify = nullptr;
    if (notify) notify();
}

// ---- the reward window

UserData::AddReward RewardWindow::PayReward(FlyingDiskClassSettings::FlyingDiskClass gameClass,
                                            const AnimalDataAccessorPtr& accessor, int rank) {
    UserData::AddReward reward;
    // Without a record the caller gets a default AddReward, so the window still opens and shows
    // that value.
    if (!accessor) return reward;
    const int c = static_cast<int>(gameClass);
    UserData::AddPoints(accessor->Data().id, PointActionType::DiscGame, c, rank, 0, 1.0f, &reward);
    // Ranks count from 0, so this branch is for first place.
    if (rank == 0) {
        UserData::AddFirstVictoryFlag(c);
        UserData::AppendGameVictoryDisc(c);
    }
    accessor->AddMoodByAction(PointActionType::DiscGame, 0, 0, 1.0f);
    return reward;
}

void RewardWindow::SetReward(FlyingDiskClassSettings::FlyingDiskClass gameClass, AnimalDataAccessorPtr accessor, int rank,
                             const std::string& discName, std::shared_ptr<const engine::Sprite> discSprite,
                             std::function<void()> shownNotify) {
    const int c = static_cast<int>(gameClass);
    std::string heading;
    // Both parts are range-checked on their own, and a part out of range is left out. Class 1 with
    // rank 0 gives the text of HeaderName_FrisbeeConvention_1 followed by that of
    // Convention_Reward00.
    if (c >= 0 && c < static_cast<int>(HEADER_NAME_CONVENTION.size())) heading = TextData::GetText(HEADER_NAME_CONVENTION[c]);
    if (rank >= 0 && rank < static_cast<int>(CONVENTION_REWARD.size())) heading += TextData::GetText(CONVENTION_REWARD[rank]);
    SetLabel(_conventionLevelText, heading);
    if (_discName) {
        _discName->gameObject()->SetActive(!discName.empty());
        _discName->text(discName);
    }
    if (_discImage) {
        _discImage->gameObject()->SetActive(discSprite != nullptr);
        _discImage->sprite = discSprite;
    }
    // Nothing is paid yet; the routine does that after the banner. Each call starts a routine that
    // pays, so call this once per result.
    StartRoutine(OnRewardDirection(gameClass, std::move(accessor), rank, std::move(shownNotify)));
}

engine::Routine RewardWindow::OnRewardDirection(FlyingDiskClassSettings::FlyingDiskClass gameClass,
                                                AnimalDataAccessorPtr accessor, int rank, std::function<void()> shownNotify) {
    // A rank outside the list, or an empty entry, leaves no banner, and the routine goes straight
    // to the payment.
    engine::GameObject* banner =
        rank >= 0 && rank < static_cast<int>(_resultRanking.size()) ? _resultRanking[static_cast<size_t>(rank)].get() : nullptr;
    // The wait below tests this reference every frame, so a banner destroyed before it reports
    // ends the wait instead of holding the reward back.
    engine::Ref<engine::GameObject> bannerRef(banner);
    if (auto* animation = banner ? banner->GetComponent<DiscResultAnimation>() : nullptr) {
        // Shared with the callback, which may be held by the banner longer than this block lasts.
        auto finished = std::make_shared<bool>(false);
        animation->AnimationStart(rank, [finished] { *finished = true; });
        while (!*finished && bannerRef) co_await engine::NextFrame();
        if (bannerRef) bannerRef->SetActive(false);
    }
    const UserData::AddReward reward = PayReward(gameClass, accessor, rank);
    SetLabel(_addMoney, std::to_string(reward.point));
    // A negative ticket type would turn into a huge index here and fail the bounds test, leaving
    // the sprite as it was.
    const size_t ticket = static_cast<size_t>(reward.ticketType);
    if (_defoTicket && ticket < _ticketSprites.size()) _defoTicket->sprite = _ticketSprites[ticket];
    SetLabel(_addTicket, std::to_string(reward.ticketCount));
    CaptionMoney(_addMoney.get(), -1);
    CaptionMoney(_addTicket.get(), static_cast<int>(reward.ticketType));
    AnimationUtil::ChangeFadeAnim(gameObject(), AnimationUtil::FadeAnimStates::FadeIn);
    // The fade is started but not awaited, so the caller hears of it as the window begins to
    // appear.
    if (shownNotify) shownNotify();
}

// ---- the score card

void PetInfoPoint::Start() {
    // The template's active image decides the starting rank; if several are active, the last one
    // wins.
    for (size_t i = 0; i < _rankImg.size(); ++i)
        if (_rankImg[i] && _rankImg[i]->activeSelf()) _prevRank = static_cast<Rank>(i);
    _dispRank = _prevRank;
    SetLabel(_name, _petName);
}

void PetInfoPoint::ShowImage(Rank rank, bool on) {
    const size_t i = static_cast<size_t>(rank);
    if (i < _rankImg.size() && _rankImg[i]) _rankImg[i]->SetActive(on);
}

void PetInfoPoint::ShowScore() {
    if (!_hideMode) SetLabel(_score, std::to_string(_point));
}

void PetInfoPoint::SetName(const std::string& name) {
    _petName = name;
    SetLabel(_name, name);
}

void PetInfoPoint::SetPoint(int points) {
    _point = points;
    ShowScore();
}

void PetInfoPoint::AddPoint(int points) {
    _point += points;
    ShowScore();
}

// The old image goes off before the new one comes on. With an unchanged rank the reverse order
// would leave the card without an image.
void PetInfoPoint::SetRank(Rank rank) {
    _dispRank = rank;
    if (!_hideMode) {
        ShowImage(_prevRank, false);
        ShowImage(rank, true);
    }
    _prevRank = rank;
}

void PetInfoPoint::HideScore(bool hide) { SetLabel(_score, hide ? std::string(HIDDEN_SCORE) : std::to_string(_point)); }

// Sets the flag that also holds back SetPoint, AddPoint and SetRank on screen. Revealing brings
// back only the rank image; the score label is rewritten by HideScore(false).
void PetInfoPoint::HideRank(bool hide) {
    _hideMode = hide;
    if (hide) {
        ShowImage(_prevRank, false);
        ShowImage(_dispRank, false);
    } else {
        ShowImage(_dispRank, true);
    }
}

// ---- registration

void RewardWindow::RegisterType() {
    using W = RewardWindow;
    // The strings are the names template data is bound by, so renaming a member must leave them
    // alone or change the data too.
    engine::ComponentRegistry::Register<W>("RewardWindow")
        .Field("_conventionLevelText", &W::_conventionLevelText)
        .Field("_discName", &W::_discName)
        .Field("_discImage", &W::_discImage)
        .Field("_addMoney", &W::_addMoney)
        .Field("_addTicket", &W::_addTicket)
        .Field("_defoTicket", &W::_defoTicket)
        .Field("_ticketSprites", &W::_ticketSprites)
        .Field("_resultRanking", &W::_resultRanking);
    using A = DiscResultAnimation;
    engine::ComponentRegistry::Register<A>("DiscResultAnimation")
        .Field("rank", &A::rank)
        .Field("_textResult", &A::_textResult)
        .Field("resultAudio", &A::resultAudio);
    // The animation reaches these two methods by name. If the FinishResultAnimation event does not
    // arrive, a banner with an Animator never reports its end.
    engine::AnimationEventRegistry::Register<A>("DiscResultAnimation", "PlayJingle", &A::PlayJingle);
    engine::AnimationEventRegistry::Register<A>("DiscResultAnimation", "FinishResultAnimation", &A::FinishResultAnimation);
    using P = PetInfoPoint;
    engine::ComponentRegistry::Register<P>("PetInfoPoint")
        .Field("_rankImg", &P::_rankImg)
        .Field("_name", &P::_name)
        .Field("_score", &P::_score);
}

}  // namespace Morvane
