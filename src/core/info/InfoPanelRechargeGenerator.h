#pragma once

#include "core/info/ItemTexts.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <string>

namespace Engine {
class Button;
class GameObject;
class Text;
} // namespace Engine

namespace Services {
class IResourcesStorageService;
}

namespace Core {

class Generator;
class ItemInfoImage;
class RechargeGeneratorButton;

// Shown for a generator that is out of items: the time left until it recharges by itself
// and buttons that recharge it at once, for an advertisement or for crystals.
class InfoPanelRechargeGenerator final : public Engine::Component {
public:
    // The balances of the current run pay the recharge.
    InfoPanelRechargeGenerator();

    void Construct(ItemInfoImage& itemInfoImage, Engine::Text& name, Engine::Text& timeLeft,
                   RechargeGeneratorButton& rechargeGeneratorForCrystalsButton);
    // Shows a rewarded advertisement and calls back once it was watched to the end.
    using ShowRewardedAd = std::function<void(std::function<void()> onRewarded)>;
    // The advertisement button; without it (or without ads) only crystals recharge.
    void ConstructAdButton(Engine::Button& buttonAd, Engine::GameObject* adIcon, ShowRewardedAd showRewardedAd);
    // Shows an advertisement; once watched to the end the shown generator recharges.
    void OnAdClick();
    void Show(Generator& generator);

    Generator* ShownGenerator() const { return _generator.Get(); }
    RechargeGeneratorButton& RechargeButton() const { return *_rechargeGeneratorForCrystalsButton; }
    Engine::Text& TimeLeft() const { return *_timeLeft; }
    Engine::Button* AdButton() const { return _buttonAd; }
    // "1:05:09" or "4:00" for a number of seconds; the panel shows it in "Ready in {0}".
    static std::string TimeLeftText(float seconds);

protected:
    void Update() override;

private:
    void RefreshTimeLeft();

    Services::IResourcesStorageService& _storage;
    ItemTexts _texts;
    ItemInfoImage* _itemInfoImage = nullptr;
    Engine::Text* _name = nullptr;
    Engine::Text* _timeLeft = nullptr;
    std::string _shownTime;
    RechargeGeneratorButton* _rechargeGeneratorForCrystalsButton = nullptr;
    Engine::Button* _buttonAd = nullptr;
    Engine::GameObject* _adIcon = nullptr;
    ShowRewardedAd _showRewardedAd;
    Engine::Ref<Generator> _generator;
};

} // namespace Core
