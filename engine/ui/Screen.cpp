/*
 * Forwards each static call to the ScreenState of the current engine context, so the window size
 * and canvas mapping belong to a context and are not global.
 */
#include "engine/ui/Screen.h"

#include "engine/app/EngineContext.h"

namespace Engine {

namespace {
// Looked up anew on each call; a kept reference would go on serving the old context after a
// switch.
ScreenState& State() { return EngineContext::Current().GetScreen(); }
} // namespace

void Screen::SetWindowSize(int width, int height) { State().SetWindowSize(width, height); }
int Screen::WindowWidth() { return State().WindowWidth(); }
int Screen::WindowHeight() { return State().WindowHeight(); }
Vector2 Screen::CanvasSize() { return State().CanvasSize(); }
float Screen::Scale() { return State().Scale(); }
Rect Screen::Viewport() { return State().Viewport(); }
Vector2 Screen::CanvasToWindow(Vector2 canvas) { return State().CanvasToWindow(canvas); }
Vector2 Screen::WindowToCanvas(Vector2 window) { return State().WindowToCanvas(window); }
Vector2 Screen::ReferenceToWindow(Vector2 reference) { return State().ReferenceToWindow(reference); }

} // namespace Engine
