#pragma once

#include "ads/IMobileAdsSdk.h"
#include "engine/scene/Component.h"

#include <functional>

namespace Engine {
class GameObject;
class Image;
class Text;
} // namespace Engine

namespace UI {

// The local ad network's full-screen ad, drawn in the game's art: a poster for a product
// of the wasteland, a countdown, and a close button once it has run out. Watching to the
// end is what a rewarded ad pays for; the back key leaves it early and earns nothing.
// AdFormat is the ad network's.
using TovaneAds::AdFormat;

class LocalAdScreen final : public Engine::Component {
public:
    static constexpr float RewardedSeconds = 5;
    static constexpr float InterstitialSeconds = 3;
    // Scripts tap it by this name.
    static constexpr const char* CloseButtonName = "ad-close";
    static constexpr const char* ObjectName = "LocalAdScreen";

    // `creative` picks which of the posters shows.
    static LocalAdScreen& Build(Engine::GameObject& parent, AdFormat format, int creative);
    void Construct(bool pauseOnBackground, std::function<void(bool watchedToEnd)> onFinished);

    float SecondsLeft() const { return _secondsLeft; }
    bool CanClose() const { return _secondsLeft <= 0; }
    // Watched to the end when the countdown has run out.
    void Close();

protected:
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroy() override;

private:
    void Refresh();
    void Finish(bool watchedToEnd);

    float _duration = RewardedSeconds;
    float _secondsLeft = RewardedSeconds;
    bool _pauseOnBackground = false;
    bool _paused = false;
    double _lastRealtime = -1;
    std::function<void(bool)> _onFinished;
    Engine::Text* _countdownText = nullptr;
    Engine::GameObject* _countdown = nullptr;
    Engine::GameObject* _closeButton = nullptr;
    Engine::Image* _progress = nullptr;
};

} // namespace UI
