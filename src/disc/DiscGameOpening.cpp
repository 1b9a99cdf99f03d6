/*
 * Stages the opening of a disc competition: Play shows the canvas, puts the dogs on their spots,
 * binds them to the director's tracks, fills the labels and starts the director. The end comes
 * either from Update, once the director has stopped playing, or from the skip button, and both go
 * through End. _isPlaying guards that path, so the finish callback runs once for each Play.
 */
#include "disc/DiscGameOpening.h"

#include "content/text/TextData.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "pet/body/AnimalUtils.h"

namespace Morvane {

namespace {
void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->text(text);
}
}  // namespace

std::string DiscGameOpening::PostNameStr(Sex sex) {
    return TextData::GetText(sex == Sex::Female ? "AnimalNamePostText_Female" : "AnimalNamePostText_Male");
}

std::string DiscGameOpening::EntryText(const Param& entry, int n) {
    const std::string format = TextData::GetText(entry.owner.empty() ? "DiscGameOpening_Text1_NoOwner" : "DiscGameOpening_Text1");
    // The values are matched by position, so both formats number them alike; an empty owner still
    // takes the first place.
    return TextData::Fill(format, {entry.owner, entry.name, AnimalUtils::PersonalText(entry.personal), PostNameStr(entry.sex),
                                   std::to_string(n)});
}

void DiscGameOpening::Start() {
    if (!_skipButton) return;
    // Cleared first, so a press runs this listener alone.
    _skipButton->onClick.RemoveAllListeners();
    engine::Ref<DiscGameOpening> self(this);
    _skipButton->onClick.AddListener([self] {
        if (!self || !self->_isPlaying) return;
        // End clears _isPlaying, so the stopped director does not make the next Update report a
        // second time.
        if (self->_director) self->_director->Stop();
        self->End();
    });
}

void DiscGameOpening::Prepare() {
    if (_canvas) _canvas->SetActive(false);
}

void DiscGameOpening::Play(FlyingDiskClassSettings::FlyingDiskClass gameClass, const std::vector<Param>& params,
                           std::function<void()> onFinished) {
    if (_canvas) _canvas->SetActive(true);
    _isPlaying = true;
    _onFinished = std::move(onFinished);
    // The class's numeric value is the index of its logo: value 1 shows _logoImages[1] and hides
    // the rest.
    for (size_t i = 0; i < _logoImages.size(); ++i)
        if (_logoImages[i]) _logoImages[i]->SetActive(static_cast<int>(i) == static_cast<int>(gameClass));

    for (int i = 0; i < DOG_CNT && i < static_cast<int>(params.size()); ++i) {
        engine::GameObject* dog = params[static_cast<size_t>(i)].dog.get();
        // A missing dog is skipped without shifting the others, so the third entry keeps the third
        // spot and track.
        if (!dog) continue;
        dog->transform()->SetPositionAndRotation(SpotOf(i), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        if (_director) _director->SetGenericBinding(_director->FindOutput(TRACK_NAMES[i]), dog);
    }

    SetLabel(_texts.size() > 0 ? _texts[0] : nullptr, TextData::GetText("DiscGameOpening_Text0"));
    // Label 0 holds the heading, so entry n comes from params[n - 1]: _texts[2] shows params[1].
    for (int n = 1; n <= DOG_CNT && n < static_cast<int>(_texts.size()) && n <= static_cast<int>(params.size()); ++n)
        SetLabel(_texts[static_cast<size_t>(n)], EntryText(params[static_cast<size_t>(n - 1)], n));
    if (_texts.size() > 4) SetLabel(_texts[4], TextData::GetText("DiscGameOpening_Text2"));
    const std::string title = TextData::GetText("HeaderName_FrisbeeConvention_" + std::to_string(static_cast<int>(gameClass)));
    SetLabel(_title, title);
    SetLabel(_classText, title);
    SetLabel(_gameText, TextData::GetText("HeaderName_FrisbeeConvention"));
    SetLabel(_skipText, TextData::GetText("Button_A_Skip"));
    // Started last, with bindings and texts in place for the first frame.
    if (_director) _director->Play();
}

void DiscGameOpening::Update() {
    // Without a director this ends the opening on the first update after Play, so the caller is
    // not left waiting.
    if (_isPlaying && !(_director && _director->IsPlaying())) End();
}

void DiscGameOpening::End() {
    if (!_isPlaying) return;
    _isPlaying = false;
    // Moved out before the call, so the callback may start another Play without losing its new
    // callback.
    auto notify = std::move(_onFinished);
    _onFinished = nullptr;
    if (notify) notify();
}

void DiscGameOpening::RegisterType() {
    using O = DiscGameOpening;
    engine::ComponentRegistry::Register<O>("DiscGameOpening")
        .Field("_director", &O::_director)
        .Field("_canvas", &O::_canvas)
        .Field("_texts", &O::_texts)
        .Field("_title", &O::_title)
        .Field("_gameText", &O::_gameText)
        .Field("_classText", &O::_classText)
        .Field("_logoImages", &O::_logoImages)
        .Field("_skipText", &O::_skipText)
        .Field("_skipButton", &O::_skipButton);
}

}  // namespace Morvane
