/*
 * Funnels the four severity methods into one private Write, which filters, then picks the
 * destination. The diagnostics switch and the sink are shared by the whole process, so a change to
 * either affects every later line from any caller.
 */
#include "engine/log/Log.h"

#include <iostream>

namespace Engine {

namespace {
// Process-wide: the log is the process's output, used before, after and outside any engine context.
bool g_diagnostics = false;
// Empty until SetSink is called, and while it is empty Write falls through to stderr.
Log::Sink g_sink;

const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    // Reached just for a value outside the enumerators, such as a cast integer.
    return "log";
}
} // namespace

void Log::Debug(const std::string& message) { Write(LogLevel::Debug, message); }
void Log::Info(const std::string& message) { Write(LogLevel::Info, message); }
void Log::Warning(const std::string& message) { Write(LogLevel::Warning, message); }
void Log::Error(const std::string& message) { Write(LogLevel::Error, message); }

void Log::SetDiagnosticsEnabled(bool enabled) { g_diagnostics = enabled; }
bool Log::DiagnosticsEnabled() { return g_diagnostics; }
void Log::SetSink(Sink sink) { g_sink = std::move(sink); }

void Log::Write(LogLevel level, const std::string& message) {
    bool diagnostic = level == LogLevel::Debug || level == LogLevel::Info;
    // The filter runs before the sink is consulted, so a capturing sink sees debug and info lines
    // only while diagnostics are on.
    if (diagnostic && !g_diagnostics) return;
    if (g_sink) {
        g_sink(level, message);
        return;
    }
    std::cerr << "dustlantern: " << LevelName(level) << ": " << message << '\n';
}

} // namespace Engine
