#pragma once

#include "services/analytics/IAnalyticsSink.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace Services {

// Appends each event as one JSON line {"time", "source", "event", "parameters"} to a file.
// Appending only gathers text in memory; Flush writes what was gathered with one write and
// no sync, so a frame never waits for the disk. When a flush would take the file past
// `maxBytes`, the file becomes "<name>.1<ext>" (replacing the older one) and a new one
// starts: at most two files' worth is ever kept. A file that cannot be written is
// reported once and its events are dropped; the game goes on.
class JsonLinesAnalyticsSink final : public IAnalyticsSink {
public:
    static constexpr std::uintmax_t DefaultMaxBytes = 4u * 1024u * 1024u;

    explicit JsonLinesAnalyticsSink(std::filesystem::path path, std::uintmax_t maxBytes = DefaultMaxBytes);
    JsonLinesAnalyticsSink(const JsonLinesAnalyticsSink&) = delete;
    JsonLinesAnalyticsSink& operator=(const JsonLinesAnalyticsSink&) = delete;
    ~JsonLinesAnalyticsSink() override;

    void Append(double time, std::string_view source, std::string_view eventName, const Engine::Json& parameters) override;
    void Flush() override;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path RolledPath() const;
    std::size_t PendingBytes() const { return _pending.size(); }

    // "2024-05-01T10:00:03.250" for seconds since 1970 of the local wall clock.
    static std::string FormatTime(double seconds);

private:
    bool Open();
    void RollOver();

    std::filesystem::path _path;
    std::uintmax_t _maxBytes;
    std::string _pending;
    std::FILE* _file = nullptr;
    std::uintmax_t _fileBytes = 0;
    bool _failed = false;
    bool _reportedShortWrite = false;
};

} // namespace Services
