#pragma once

#include <functional>
#include <string>

namespace Engine {

enum class LogLevel { Debug, Info, Warning, Error };

// The engine's log. Debug and info lines are diagnostics, off unless switched on;
// warnings and errors always reach stderr.
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Debug(const std::string& message);
    static void Info(const std::string& message);
    static void Warning(const std::string& message);
    static void Error(const std::string& message);

    static void SetDiagnosticsEnabled(bool enabled);
    static bool DiagnosticsEnabled();

    // Replaces where lines go (tests capture them); an empty sink restores stderr.
    static void SetSink(Sink sink);

private:
    static void Write(LogLevel level, const std::string& message);
};

} // namespace Engine
