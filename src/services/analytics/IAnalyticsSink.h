#pragma once

#include "engine/json/Json.h"

#include <string_view>

namespace Services {

// What the analytics stand-ins record: one event of one source (the analytics service or
// the game-level service) at a moment of the wall clock. Kept in memory until Flush,
// which the frame loop calls at the end of every frame.
class IAnalyticsSink {
public:
    virtual ~IAnalyticsSink() = default;
    virtual void Append(double time, std::string_view source, std::string_view eventName, const Engine::Json& parameters) = 0;
    virtual void Flush() = 0;
};

// Records nothing: analytics switched off.
class NullAnalyticsSink final : public IAnalyticsSink {
public:
    void Append(double, std::string_view, std::string_view, const Engine::Json&) override {}
    void Flush() override {}
};

} // namespace Services
