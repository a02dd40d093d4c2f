/*
 * Passes one item on to a picture, an optional name text and an optional info button. The picture
 * is required, so Show throws until Construct has supplied one, while a null name or button is
 * skipped.
 */
#include "core/info/ItemInfo.h"

#include "core/info/IItemInfoButton.h"
#include "core/info/ItemTexts.h"

#include "core/info/ItemInfoImage.h"
#include "data/items/ItemDataExtension.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "infrastructure/registry/GameContext.h"
#include "localization/ILocalizationService.h"
#include "localization/UILocalization.h"
#include "services/staticdata/IStaticDataProvider.h"

#include <stdexcept>

namespace Core {

ItemInfo::ItemInfo()
    : _texts(Infrastructure::GameContext::Current().Services().Require<Services::IStaticDataProvider>(),
             Infrastructure::GameContext::Current().Services().Require<LocalizeService::ILocalizationService>()) {}

void ItemInfo::Construct(ItemInfoImage& image, Engine::Text* name, Engine::GameObject* infoButton) {
    _image = &image;
    _name = name;
    _infoButton = infoButton;
}

void ItemInfo::Show(const ItemData& itemData, bool withInfoButton) {
    if (!_image) throw std::logic_error("ItemInfo is not constructed");
    _image->Show(itemData, withInfoButton);
    if (_name) LocalizeService::UILocalization::Set(*_name, _texts.NameKey(itemData));
    if (_infoButton) {
        _infoButton->SetActive(withInfoButton);
        // The button receives the item even while it is hidden, so it already points at the right
        // one if something else makes it visible. An object without an IItemInfoButton is just
        // switched on or off.
        if (auto* button = _infoButton->GetComponent<IItemInfoButton>()) button->Construct(itemData);
    }
}

} // namespace Core
