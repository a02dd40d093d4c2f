/*
 * Lists the animations a window can open and close with.
 */
#pragma once

namespace TovaneUIManagement {

enum class AnimationId { None = 0, FadeAndScale = 1, Fade = 2, TranslateFromLeft = 3 };

} // namespace TovaneUIManagement
