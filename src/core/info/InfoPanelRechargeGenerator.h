#pragma once

#include "core/info/ItemTexts.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <optional>
#include <string>

namespace Engine {
class Text;
}

namespace Core {

class Generator;
class ItemInfoImage;
class RechargeGeneratorButton;

// Shown for a generator that is out of items: the time left until it recharges by itself
// and a button that recharges it at once for crystals.
class InfoPanelRechargeGenerator final : public Engine::Component {
public:
    void Construct(ItemInfoImage& itemInfoImage, Engine::Text& name, Engine::Text& timeLeft,
                   RechargeGeneratorButton& rechargeGeneratorForCrystalsButton);
    void Show(Generator& generator);

    Generator* ShownGenerator() const { return _generator.Get(); }
    RechargeGeneratorButton& RechargeButton() const { return *_rechargeGeneratorForCrystalsButton; }
    Engine::Text& TimeLeft() const { return *_timeLeft; }
    // "Ready in 1:05:09" style text for a number of seconds.
    static std::string TimeLeftText(float seconds);

protected:
    void Update() override;

private:
    void RefreshTimeLeft();

    ItemInfoImage* _itemInfoImage = nullptr;
    Engine::Text* _name = nullptr;
    Engine::Text* _timeLeft = nullptr;
    std::optional<ItemTexts> _texts;
    RechargeGeneratorButton* _rechargeGeneratorForCrystalsButton = nullptr;
    Engine::Ref<Generator> _generator;
};

} // namespace Core
