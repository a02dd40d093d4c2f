#pragma once

#include "core/info/ItemInfoBase.h"

namespace Engine {
class GameObject;
class Text;
} // namespace Engine

namespace Core {

class ItemInfoImage;

// One step of a chain in the item information window. A step the player has not seen
// shows a question mark on a padlock instead of its picture, so it reads as locked by
// its shape; the item's own step carries a frame.
class ItemInfoLevel final : public ItemInfoBase {
public:
    struct Parts {
        ItemInfoImage* Image = nullptr;
        Engine::Text* Number = nullptr;
        Engine::GameObject* Arrow = nullptr;
        Engine::GameObject* QuestionMark = nullptr;
        Engine::GameObject* LighterBackground = nullptr;
        Engine::GameObject* SelectionFrame = nullptr;
        Engine::GameObject* NumberContainer = nullptr;
    };

    void Construct(Parts parts) { _parts = parts; }
    // As seen and not selected.
    void Show(const ItemData& itemData, bool withInfoButton) override;
    void Show(const ItemData& itemData, bool hasPlayerSeenItemInGame, bool selected);
    void SetArrow(bool isActive);
    void SetNumber(bool isActive);

    bool Seen() const { return _seen; }
    bool Selected() const { return _selected; }
    bool ArrowShown() const;
    const ItemData& Item() const { return _itemData; }

private:
    Parts _parts;
    ItemData _itemData;
    bool _seen = false;
    bool _selected = false;
};

} // namespace Core
