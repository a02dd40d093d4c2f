#pragma once

#include "core/info/ItemTexts.h"
#include "localization/TextKeys.h"

#include "data/items/ItemData.h"
#include "ui_management/windows/PayloadWindow.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
class RectTransform;
class Text;
} // namespace Engine

namespace Core {
class InfoItemsGroup;
class ItemInfoLevel;
} // namespace Core

namespace Services {
class IStaticDataProvider;
class IUnlockedItemsService;
} // namespace Services

namespace UI {

// An item's chain as a grid of steps (the ones not seen yet locked), and where it comes
// from: the caches of its category, or, for a cache, what it may give.
class WindowItemInfo final : public TovaneUIManagement::PayloadWindow<Core::ItemData> {
public:
    static constexpr const char* TemplatePath = "UIManagement/Windows/WindowItemInfo";
    static constexpr const char* LevelTemplatePath = "UI/Windows/ItemInfoLevel";
    static constexpr const char* GeneratorTemplatePath = "UI/Windows/ItemInfoGenerator";
    static constexpr int GridColumns = 4;
    static constexpr float PanelHeight = 1620;
    static constexpr float GeneratorsHeight = 470;
    static constexpr float RowHeight = 250;

    // The window's text keys.
    struct Texts {
        static constexpr const char* TitleKeyPrefix = LocalizeService::TextKeys::ItemWindowTitlePrefix;
        static constexpr const char* SourceStandard = LocalizeService::TextKeys::ItemWindowSourceStandard;
        static constexpr const char* SourceDetail = LocalizeService::TextKeys::ItemWindowSourceDetail;
        static constexpr const char* MayContain = LocalizeService::TextKeys::ItemWindowMayContain;
        static constexpr const char* GeneratorsLabel = LocalizeService::TextKeys::ItemWindowMadeBy;
    };

    struct Parts {
        Engine::GameObject* ItemsGrid = nullptr;
        Engine::Text* Title = nullptr;
        Engine::Text* Name = nullptr;
        Engine::GameObject* GeneratorsParent = nullptr;
        Engine::Text* SourceText = nullptr;
        Engine::Text* MayContainText = nullptr;
        Core::InfoItemsGroup* Generators = nullptr;
        Engine::RectTransform* Background = nullptr;
    };

    static Engine::GameObject& Build(Engine::GameObject* parent);
    void SetParts(Parts parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

    // The grid's entries, in order.
    const std::vector<Core::ItemInfoLevel*>& Entries() const { return _entries; }
    const Core::ItemData& Item() const { return _item; }
    // Whether the entry at position p (from 1) of `count` shows its arrow.
    static bool ShowsArrow(int position, int count, int columns);
    // How much shorter the background is for a grid of `entries`.
    static float HeightReduction(int entries);

    WindowItemInfo();

protected:
    void OnOpening(const Core::ItemData& payload) override;

private:
    Core::ItemInfoLevel& AddEntry(const Core::ItemData& item, bool seen, bool selected);
    void ShowStandard(const Core::ItemData& item, int seen);
    void ShowGenerator(const Core::ItemData& item);
    void ShowDetail(const Core::ItemData& item, int seen);

    const Services::IStaticDataProvider& _staticData;
    const Services::IUnlockedItemsService& _unlockedItemsService;
    Core::ItemTexts _itemTexts;
    Parts _parts;
    Core::ItemData _item;
    std::vector<Core::ItemInfoLevel*> _entries;
};

} // namespace UI
