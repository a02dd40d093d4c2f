/*
 * Forwards each static timing call to the TimeState of whichever engine context is current at that
 * moment, so Time holds no state of its own and its answers follow a change of context.
 */
#include "engine/time/Time.h"

#include "engine/app/EngineContext.h"

namespace Engine {

namespace {
TimeState& State() { return EngineContext::Current().GetTime(); }
} // namespace

float Time::DeltaTime() { return State().DeltaTime(); }
double Time::TimeSinceStart() { return State().TimeSinceStart(); }
double Time::RealtimeSinceStartup() { return State().RealtimeSinceStartup(); }
std::int64_t Time::FrameCount() { return State().FrameCount(); }
float Time::TimeScale() { return State().TimeScale(); }
void Time::SetTimeScale(float scale) { State().SetTimeScale(scale); }
void Time::Advance(double unscaledDelta, double realtime) { State().Advance(unscaledDelta, realtime); }

} // namespace Engine
