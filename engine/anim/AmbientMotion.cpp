/*
 * Rest is worked out in `Advance` from the time since the last input, and `NoteInput` ends it at
 * once.
 */
#include "engine/anim/AmbientMotion.h"

#include "engine/app/EngineContext.h"

namespace Engine {

bool AmbientMotion::Resting() {
    EngineContext* context = EngineContext::Find();
    return context && context->Ambient().IsResting();
}

void AmbientMotion::NoteInput(double realtime) {
    _lastInput = realtime;
    _resting = false;
}

// With 10 seconds and input at 5, rest begins at 15.
void AmbientMotion::Advance(double realtime) { _resting = _restAfter > 0 && realtime - _lastInput >= _restAfter; }

} // namespace Engine
