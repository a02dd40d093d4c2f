/*
 * Static access to the input state of the current engine context; nothing is stored here.
 */
#include "engine/input/Input.h"

#include "engine/app/EngineContext.h"

namespace Engine {

namespace {
// Looked up on every call, so the answers follow a change of the current context. A current
// context must exist.
const InputState& State() { return EngineContext::Current().GetInput(); }
} // namespace

bool Input::PointerHeld() { return State().PointerHeld(); }
bool Input::PointerDownThisFrame() { return State().PointerDownThisFrame(); }
bool Input::PointerUpThisFrame() { return State().PointerUpThisFrame(); }
Vector2 Input::PointerPosition() { return State().PointerPosition(); }
bool Input::BackKeyDown() { return State().BackKeyDown(); }
bool Input::LetterKeyDown(char letter) { return State().LetterKeyDown(letter); }

} // namespace Engine
