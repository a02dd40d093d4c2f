/*
 * Writes the given amount into the effect's text as plain digits.
 */
#include "core/characters/BulletsEarnEffectPrefab.h"

#include "engine/ui/Text.h"

#include <string>

namespace Core {

void BulletsEarnEffectPrefab::SetAmount(int amount) { _text->SetText(std::to_string(amount)); }

} // namespace Core
