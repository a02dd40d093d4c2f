#pragma once

#include "core/info/ItemTexts.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>

namespace Engine {
class Text;
}

namespace Services {
class IResourcesStorageService;
}

namespace Core {

class Generator;
class ItemInfoImage;
class RechargeGeneratorButton;

// Shown for a generator that is out of items: the time left until it recharges by itself
// and a button that recharges it at once for crystals.
class InfoPanelRechargeGenerator final : public Engine::Component {
public:
    // The balances of the current run pay the recharge.
    InfoPanelRechargeGenerator();

    void Construct(ItemInfoImage& itemInfoImage, Engine::Text& name, Engine::Text& timeLeft,
                   RechargeGeneratorButton& rechargeGeneratorForCrystalsButton);
    void Show(Generator& generator);

    Generator* ShownGenerator() const { return _generator.Get(); }
    RechargeGeneratorButton& RechargeButton() const { return *_rechargeGeneratorForCrystalsButton; }
    Engine::Text& TimeLeft() const { return *_timeLeft; }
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
    Engine::Ref<Generator> _generator;
};

} // namespace Core
