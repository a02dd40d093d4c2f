#pragma once

#include "engine/input/EventHandlers.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class ScrollRect;
}

namespace Core {

class BackpackView;
class Item;

// What a finger does on the strip. Down on it, the strip follows the finger sideways; a
// release on the stored item it went down on, without the strip having scrolled, sends
// that item to the board; leaving the strip with an item touched drags the item out.
class BackpackTouch final : public Engine::Component, public Engine::IPointerDownHandler {
public:
    // How far the strip's content may move before a press counts as a scroll, not a tap.
    static constexpr float ScrollThreshold = 0.05f;

    void Construct(BackpackView& view, Engine::ScrollRect& scrollRect);
    void OnPointerDown(Engine::PointerEventData& data) override;

    bool IsDragging() const { return _isDragging; }
    bool IsDraggingItem() const { return _isDraggingItem; }
    bool Scrolled() const { return _scrolled; }
    Item* TouchedItem() const { return _touchedItem.Get(); }

protected:
    void Update() override;

private:
    bool IsStoredHere(const Item& item) const;
    bool IsUnderPointer(const Item& item) const;
    void Reset();

    Engine::Ref<BackpackView> _view;
    Engine::Ref<Engine::ScrollRect> _scrollRect;
    bool _isDragging = false;
    bool _isDraggingItem = false;
    Engine::Ref<Item> _touchedItem;
    bool _scrolled = false;
    Engine::Vector2 _scrollContentPos;
};

} // namespace Core
