#include "core/info/ItemInfoImage.h"

#include "core/info/IItemInfoButton.h"

#include "data/items/ItemDataExtension.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "infrastructure/registry/GameContext.h"
#include "services/factory/IAssetsProvider.h"

#include <stdexcept>

namespace Core {

ItemInfoImage::ItemInfoImage()
    : _assets(Infrastructure::GameContext::Current().Services().Require<Services::IAssetsProvider>()) {}

void ItemInfoImage::Construct(Engine::Image& image) { _image = &image; }

void ItemInfoImage::Show(const ItemData& itemData, bool withInfoButton) {
    if (!_image) throw std::logic_error("ItemInfoImage is not constructed");
    _itemData = itemData;
    _image->SetSprite(_assets.ItemSprite(itemData));
    // An info button on the picture opens this item's window.
    for (auto* button : GetGameObject().GetComponentsInChildren<IItemInfoButton>(true)) button->Construct(itemData);

    if (!ItemDataExtension::IsResource(itemData)) return;
    auto& rect = Engine::RectTransform::Of(_image->GetGameObject());
    // The first size seen is the base, so showing again never grows the picture further.
    if (!_initialImageSize) _initialImageSize = rect.SizeDelta();
    bool generator = itemData.ItemType() == ItemType::Generator;
    rect.SetSizeDelta(generator ? *_initialImageSize / ResourceScale : *_initialImageSize * ResourceScale);
}

} // namespace Core
