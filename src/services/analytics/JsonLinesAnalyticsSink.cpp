/*
 * Gathers events as JSON lines in _pending and writes them as one block in Flush, which opens the
 * file on first use and rolls it over when the block would not fit. _fileBytes follows the size,
 * so the disk is asked only when the file is opened. Once an open fails, _failed stays set and
 * both Append and Flush do nothing.
 */
#include "services/analytics/JsonLinesAnalyticsSink.h"

#include "engine/log/Log.h"

#include <chrono>
#include <cmath>
#include <system_error>

namespace Services {

JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(std::filesystem::path path, std::uintmax_t maxBytes)
    : _path(std::move(path)), _maxBytes(maxBytes) {}

JsonLinesAnalyticsSink::~JsonLinesAnalyticsSink() {
    // Writes what was gathered since the last Flush, which must happen before the file is closed.
    Flush();
    if (_file) std::fclose(_file);
}

std::filesystem::path JsonLinesAnalyticsSink::RolledPath() const {
    std::filesystem::path rolled = _path;
    // "events.jsonl" becomes "events.1.jsonl", so the rolled file keeps its type.
    rolled.replace_extension(".1" + _path.extension().string());
    return rolled;
}

std::string JsonLinesAnalyticsSink::FormatTime(double seconds) {
    using namespace std::chrono;
    // Casting NaN or infinity to an integer is undefined, so such times leave here.
    if (!std::isfinite(seconds)) return "";
    // Rounding down, here and for the day, keeps times before 1970 valid: -0.0005 seconds becomes
    // -1 ms, the last millisecond of 1969.
    auto millis = static_cast<long long>(std::floor(seconds * 1000.0));
    sys_time<milliseconds> moment{milliseconds(millis)};
    auto day = floor<days>(moment);
    year_month_day date{day};
    hh_mm_ss<milliseconds> clock{moment - day};
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02lld:%02lld:%02lld.%03lld", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long long>(clock.hours().count()), static_cast<long long>(clock.minutes().count()),
                  static_cast<long long>(clock.seconds().count()), static_cast<long long>(clock.subseconds().count()));
    return text;
}

void JsonLinesAnalyticsSink::Append(double time, std::string_view source, std::string_view eventName,
                                    const Engine::Json& parameters) {
    if (_failed) return;
    // A burst that outgrows a whole file between two flushes is not kept.
    if (_pending.size() > _maxBytes) return;
    Engine::Json line = Engine::Json::object();
    line["time"] = FormatTime(time);
    line["source"] = source;
    line["event"] = eventName;
    // Parameters that are null or an array become an empty object, so each line has the same
    // shape.
    line["parameters"] = parameters.is_object() ? parameters : Engine::Json::object();
    _pending += line.dump(-1, ' ', false, Engine::Json::error_handler_t::replace);
    _pending += '\n';
}

bool JsonLinesAnalyticsSink::Open() {
    if (_file) return true;
    std::error_code error;
    // Append mode continues an existing file, so its present size counts towards the limit.
    _fileBytes = std::filesystem::exists(_path, error) ? std::filesystem::file_size(_path, error) : 0;
    // On failure file_size returns the largest possible value, which would force a rollover.
    if (error) _fileBytes = 0;
    _file = std::fopen(_path.string().c_str(), "ab");
    if (!_file) {
        Engine::Log::Warning("analytics: cannot write " + _path.string() + "; events are not recorded");
        _failed = true;
        _pending.clear();
        return false;
    }
    return true;
}

void JsonLinesAnalyticsSink::RollOver() {
    // Closed before the rename, since Windows normally refuses to rename an open file.
    std::fclose(_file);
    _file = nullptr;
    std::error_code error;
    std::filesystem::rename(_path, RolledPath(), error);
    // If the rename fails, the old events are given up so that the size limit still holds.
    if (error) std::filesystem::remove(_path, error);
    Open();
}

void JsonLinesAnalyticsSink::Flush() {
    if (_pending.empty() || _failed) return;
    if (!Open()) return;
    // With a limit of 1000, a file of 900 takes 100 more bytes but rolls over for 150. An empty
    // file takes any block, as rolling it would gain no room.
    if (_fileBytes > 0 && _fileBytes + _pending.size() > _maxBytes) {
        RollOver();
        if (!_file) return;
    }
    std::size_t written = std::fwrite(_pending.data(), 1, _pending.size(), _file);
    std::fflush(_file);
    _fileBytes += written;
    if (written != _pending.size() && !_reportedShortWrite) {
        _reportedShortWrite = true;
        Engine::Log::Warning("analytics: " + _path.string() + " could not take every event; some were dropped");
    }
    // Cleared after a short write too; writing the block again would repeat the part that got
    // through.
    _pending.clear();
}

} // namespace Services
