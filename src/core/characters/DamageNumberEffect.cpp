/*
 * Shows a hit's damage as a whole number behind a minus sign.
 */
#include "core/characters/DamageNumberEffect.h"

#include "engine/ui/Text.h"

#include <string>

namespace Core {

void DamageNumberEffect::SetAmount(int amount) { _text->SetText("-" + std::to_string(amount)); }

} // namespace Core
