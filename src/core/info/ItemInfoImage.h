#pragma once

#include "core/info/ItemInfoBase.h"
#include "engine/math/Vector2.h"

#include <optional>

namespace Engine {
class Image;
}

namespace Services {
class IAssetsProvider;
}

namespace Core {

// An item's picture. Resource pictures are drawn a little larger so their heaps read as
// well as the other items, and resource generators a little smaller.
class ItemInfoImage final : public ItemInfoBase {
public:
    static constexpr float ResourceScale = 1.18f;

    // The pictures of the current run.
    ItemInfoImage();

    void Construct(Engine::Image& image);
    void Show(const ItemData& itemData, bool withInfoButton) override;

    const ItemData& Shown() const { return _itemData; }
    Engine::Image* Image() const { return _image; }

private:
    const Services::IAssetsProvider& _assets;
    Engine::Image* _image = nullptr;
    ItemData _itemData;
    std::optional<Engine::Vector2> _initialImageSize;
};

} // namespace Core
