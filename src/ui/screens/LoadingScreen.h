#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"

#include <string>

namespace Engine {
class Image;
class Text;
class CanvasGroup;
} // namespace Engine

namespace UI {

// What the player sees from the first frame until the first screen opens: the game's name,
// the lantern, a bar that follows the start-up states and the version in a corner. It lives
// through the scene load and fades out when the first screen stands.
class LoadingScreen : public Engine::Component {
public:
    static constexpr const char* ObjectName = "LoadingScreen";
    static constexpr float FadeSeconds = 0.35f;

    // The start-up steps, in their order; each moves the bar to its share.
    enum class Step { Starting, ServicesReady, ProgressLoaded, SceneLoading, Entered };

    static LoadingScreen& Create(const std::string& version);

    // The run's loading screen, while it is shown; the start-up states report to it.
    struct Shown {
        Engine::Ref<LoadingScreen> Screen;
        void Report(Step step, float seconds = 0.25f) {
            if (auto* screen = Screen.Get()) screen->Show(step, seconds);
        }
        void Hide() {
            if (auto* screen = Screen.Get()) screen->Hide();
        }
    };

    // Moves the bar towards the step's share over `seconds` (what the step is expected to take).
    void Show(Step step, float seconds = 0.25f);
    // Fills the bar and fades the screen out; the object goes when the fade ends.
    void Hide();

    static float Share(Step step);
    static const char* Caption(Step step);

    float ShownFill() const;
    const std::string& ShownCaption() const;
    bool Hiding() const { return _hiding; }

private:
    Engine::Image* _fill = nullptr;
    Engine::Text* _caption = nullptr;
    Engine::CanvasGroup* _group = nullptr;
    Engine::TweenPtr _fillTween;
    bool _hiding = false;
};

} // namespace UI
