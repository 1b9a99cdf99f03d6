#pragma once
// DiscGameOpening: the competition's opening in the additive scene "EventDiscdock". A timeline
// presents the three competitors (the two opponents, then the player's dog), with the class's
// logo, title and texts, and a skip button. The rules: the competitors stand at fixed spots in
// front of the stage, bound to the timeline's tracks "Animation Track (2)" to "(4)"; the end
// (the timeline stopping, the skip button or OnFinished) is reported once.
#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "content/AnimalEnums.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "scene/FlyingDiskClassSettings.h"

namespace Morvane {

class DiscGameOpening : public engine::Behaviour {
public:
    static constexpr int DOG_CNT = 3;
    static inline const char* const TRACK_NAMES[DOG_CNT] = {"Animation Track (2)", "Animation Track (3)",
                                                            "Animation Track (4)"};
    // Where each presented competitor stands: an offset from the stage's base point.
    static constexpr glm::vec3 BASE_POINT{0.0f, 0.0f, -18.5f};
    static constexpr glm::vec3 OFFSETS[DOG_CNT] = {
        {1.409f, -0.01499999f, -0.505f}, {0.0f, 0.0f, -0.426f}, {-1.296f, 0.0f, -0.283f}};

    struct Param {
        engine::Ref<engine::GameObject> dog;
        std::string name;
        std::string owner;
        Sex sex = Sex::Male;
        int personal = 0;
    };

    // ---- template data
    engine::Ref<engine::PlayableDirector> _director;
    engine::Ref<engine::GameObject> _canvas;
    std::vector<engine::Ref<engine::Text>> _texts;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _gameText;
    engine::Ref<engine::Text> _classText;
    std::vector<engine::Ref<engine::GameObject>> _logoImages;
    engine::Ref<engine::Text> _skipText;
    engine::Ref<engine::Button> _skipButton;

    void Prepare();
    void Play(FlyingDiskClassSettings::FlyingDiskClass gameClass, const std::vector<Param>& params,
              std::function<void()> onFinished);
    // The end, for the timeline to call at its end.
    void OnFinished() { End(); }
    bool IsPlaying() const { return _isPlaying; }

    static std::string PostNameStr(Sex sex);
    // The line that presents competitor n (from 1). The player's own dog has no owner to name
    // (the save data keeps no player name), so its line names the dog alone.
    static std::string EntryText(const Param& entry, int n);
    static glm::vec3 SpotOf(int entry) { return BASE_POINT + OFFSETS[entry]; }

    static void RegisterType();

protected:
    void Start() override;
    void Update() override;

private:
    void End();

    bool _isPlaying = false;
    std::function<void()> _onFinished;
};

}  // namespace Morvane
