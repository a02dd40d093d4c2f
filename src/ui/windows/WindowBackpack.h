#pragma once

#include "localization/TextKeys.h"

#include "core/backpack/BackpackProcessor.h"
#include "core/effects/NoSpaceAnimPlayer.h"
#include "engine/scene/Ref.h"
#include "ui_management/windows/PayloadWindow.h"

#include <vector>

namespace Engine {
class GameObject;
class Text;
} // namespace Engine

namespace Core {
class BackpackView;
class ItemInfoImage;
} // namespace Core

namespace Services {
class IResourcesStorageService;
}

namespace UI {

class BackpackWindowBuyCellButton;

// Every open backpack slot with its item; a tap on an item sends it to the board, and the
// last tile sells the next slot while one is left. Opened with the strip it shows.
class WindowBackpack final : public TovaneUIManagement::PayloadWindow<Engine::Ref<Core::BackpackView>> {
public:
    static constexpr const char* TemplatePath = "UIManagement/Windows/WindowBackpack";
    static constexpr const char* SlotTemplate = "UI/Windows/BackpackWindowSlot";
    // Scripts tap the items as backpack-window-item-1, -2, ... (newest first, as in the strip).
    static constexpr const char* ItemScriptName = "backpack-window-item";
    static constexpr float SlotSize = 180;
    static constexpr int Columns = 4;

    // The window's text keys; the slots line's {0} and {1} are the open and the most slots.
    struct Texts {
        static constexpr const char* Title = LocalizeService::TextKeys::BackpackTitle;
        static constexpr const char* Hint = LocalizeService::TextKeys::BackpackHint;
        static constexpr const char* SlotsOpen = LocalizeService::TextKeys::BackpackSlotsOpen;
    };

    // The services of the current run.
    WindowBackpack();
    static Engine::GameObject& Build(Engine::GameObject* parent);

    // Sends the picture's item to a random free board cell; with a full board the
    // no-space effect plays at the picture and the item stays.
    void TryDeleteOnItemClick(Core::ItemInfoImage& picture);
    // A bought slot: a new tile before the buy button, the limit raised and written, then
    // the button shows the next price or goes.
    void AddCell();

    int SlotCount() const { return static_cast<int>(_cells.size()); }
    int PictureCount() const { return static_cast<int>(_itemInfos.size()); }
    Core::ItemInfoImage* PictureAt(int index) const;
    BackpackWindowBuyCellButton* BuyCellButton() const { return _buyCellButton.Get(); }
    Core::IBackpackProcessor& Processor();

protected:
    void OnOpening(const Engine::Ref<Core::BackpackView>& payload) override;

private:
    Engine::GameObject& CreateSlot();
    void NamePictures();
    void FitPanel();
    void UpdateSlotsText();

    Core::BackpackProcessor _processor;
    Services::IResourcesStorageService& _resources;
    Core::NoSpaceAnimPlayer _noSpace;
    Engine::Ref<Core::BackpackView> _view;
    Engine::Ref<Engine::GameObject> _itemsGrid;
    Engine::Ref<Engine::Text> _slotsText;
    Engine::Ref<BackpackWindowBuyCellButton> _buyCellButton;
    std::vector<Engine::Ref<Engine::GameObject>> _cells;
    std::vector<Engine::Ref<Core::ItemInfoImage>> _itemInfos;
};

} // namespace UI
