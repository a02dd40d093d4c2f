/*
 * Draws a text by passing itself and its alpha to the renderer.
 */
#include "engine/ui/Text.h"

#include "engine/render/Renderer.h"

namespace Engine {

void Text::Draw(Renderer& renderer, float alpha) { renderer.DrawText(*this, alpha); }

} // namespace Engine
