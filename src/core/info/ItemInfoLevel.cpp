/*
 * Draws one step of an item chain as either its picture or a question mark, with optional
 * selection marks. Each part except the picture may be null and is then skipped. Show leaves the
 * arrow and the number container alone, so the owner sets those through SetArrow and SetNumber.
 */
#include "core/info/ItemInfoLevel.h"

#include "core/info/ItemInfoImage.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <stdexcept>
#include <string>

namespace Core {

void ItemInfoLevel::Show(const ItemData& itemData, bool) { Show(itemData, true, false); }

void ItemInfoLevel::Show(const ItemData& itemData, bool hasPlayerSeenItemInGame, bool selected) {
    if (!_parts.Image) throw std::logic_error("ItemInfoLevel is not constructed");
    _itemData = itemData;
    _seen = hasPlayerSeenItemInGame;
    _selected = selected;
    if (_parts.LighterBackground) _parts.LighterBackground->SetActive(selected);
    if (_parts.SelectionFrame) _parts.SelectionFrame->SetActive(selected);
    _parts.Image->GetGameObject().SetActive(hasPlayerSeenItemInGame);
    // An unseen step does not update its hidden picture, so ItemInfoImage::Shown can still return
    // an earlier item; Item() is current in both cases.
    if (hasPlayerSeenItemInGame) _parts.Image->Show(itemData, false);
    if (_parts.QuestionMark) _parts.QuestionMark->SetActive(!hasPlayerSeenItemInGame);
    if (_parts.Number) _parts.Number->SetText(std::to_string(itemData.Number()));
}

void ItemInfoLevel::SetArrow(bool isActive) {
    if (_parts.Arrow) _parts.Arrow->SetActive(isActive);
}

void ItemInfoLevel::SetNumber(bool isActive) {
    if (_parts.NumberContainer) _parts.NumberContainer->SetActive(isActive);
}

bool ItemInfoLevel::ArrowShown() const { return _parts.Arrow && _parts.Arrow->ActiveSelf(); }

} // namespace Core
