#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Core {

class BackpackView;

// On every item: whether it is stored in the backpack strip, and which strip holds it.
// A stored item takes no taps and no selection of its own; the strip's touch handling
// decides what a press on it does.
class ItemInBackpack final : public Engine::Component {
public:
    bool InBackPack() const { return _inBackPack; }
    BackpackView* View() const { return _view.Get(); }

    // Marks the item as stored in `backpackView`.
    void Construct(BackpackView& backpackView);
    // Takes the item out of the strip; the caller places it on the board or the merge uses it.
    void RemoveFromBackpack();
    // Back into its slot.
    void ReturnToCell();

private:
    void SetTapsEnabled(bool enabled);

    bool _inBackPack = false;
    Engine::Ref<BackpackView> _view;
};

} // namespace Core
