#pragma once

#include "core/info/ItemInfoBase.h"
#include "core/info/ItemTexts.h"

namespace Engine {
class GameObject;
class Text;
} // namespace Engine

namespace Core {

class ItemInfoImage;

// A picture with an optional name and an info button.
class ItemInfo final : public ItemInfoBase {
public:
    // The tables of the current run, for the name.
    ItemInfo();
    void Construct(ItemInfoImage& image, Engine::Text* name, Engine::GameObject* infoButton);
    void Show(const ItemData& itemData, bool withInfoButton) override;

private:
    ItemInfoImage* _image = nullptr;
    Engine::Text* _name = nullptr;
    Engine::GameObject* _infoButton = nullptr;
    ItemTexts _texts;
};

} // namespace Core
