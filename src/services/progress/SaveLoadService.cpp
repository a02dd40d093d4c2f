#include "services/progress/SaveLoadService.h"

#include "engine/device/IClock.h"
#include "engine/log/Log.h"
#include "engine/storage/IKeyValueStore.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ctime>
#include <vector>

namespace Services {

namespace {

// A parse error may quote a huge token; a log line must not.
std::string Excerpt(const std::string& text) {
    constexpr std::size_t most = 200;
    std::string plain = text;
    auto end = plain.find("] ");
    if (plain.rfind("[json.exception.", 0) == 0 && end != std::string::npos) plain = plain.substr(end + 2);
    if (plain.size() > most) plain = plain.substr(0, most) + "...";
    return plain;
}

} // namespace

SaveLoadService::SaveLoadService(IPersistantProgressService& progressService, Engine::IKeyValueStore& store,
                                 const Engine::IClock* clock)
    : _progressService(progressService), _store(store), _clock(clock) {}

SaveLoadService::~SaveLoadService() { _store.WriteHeld(); }

std::string SaveLoadService::ReadText(std::string_view key) const { return _store.GetString(std::string(key)); }

// An explicit text wins over a mark made before it, as a later write would.
void SaveLoadService::WriteText(std::string_view key, const std::string& text) {
    _store.Release(key);
    _store.SetString(std::string(key), text);
}

void SaveLoadService::HoldText(std::string_view key, Engine::HeldValue text) { _store.Hold(key, text); }

SavedRecordText& SaveLoadService::RecordText(std::string_view key) {
    auto it = _texts.find(key);
    if (it == _texts.end()) it = _texts.emplace(std::string(key), SavedRecordText()).first;
    return it->second;
}

// Nothing is lost: the text stays readable by hand under its own dated key, and the
// record starts again from defaults.
void SaveLoadService::KeepUnreadable(std::string_view key, const std::string& text, const std::string& reason) {
    std::string aside = KeepAside(key, text);
    Engine::Log::Warning("saved " + std::string(key) + " could not be read, starting it anew; the old text is kept as " + aside +
                         " (" + Excerpt(reason) + ")");
    _notice = "A damaged save was found: " + std::string(key) + " started anew.";
}

void SaveLoadService::KeepRepaired(std::string_view key, const std::string& text, const Data::SavedRecordRepairs& repairs) {
    std::string aside = KeepAside(key, text);
    for (const auto& repair : repairs.Items())
        Engine::Log::Warning("saved " + std::string(key) + ": " + repair.Member + " " + Excerpt(repair.Problem));
    Engine::Log::Warning("saved " + std::string(key) + " was repaired; the damaged text is kept as " + aside);
    if (_notice.empty()) _notice = "A damaged save was repaired; the rest of your progress is kept.";
}

void SaveLoadService::ReportRepair(std::string_view key, const std::string& member, const std::string& problem) {
    Engine::Log::Warning("saved " + std::string(key) + ": " + member + " " + Excerpt(problem));
    if (_notice.empty()) _notice = "A damaged save was repaired; the rest of your progress is kept.";
}

std::string SaveLoadService::RepairNotice() const {
    std::string notice = _store.OpenRepairNote();
    if (!notice.empty()) {
        notice[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(notice[0])));
        notice += ".";
    }
    if (!_notice.empty()) notice += (notice.empty() ? "" : " ") + _notice;
    return notice;
}

std::string SaveLoadService::SaveError() const { return _store.WriteError(); }

// Each damaged text under its own name, so that a second bad record never overwrites
// the first; only the oldest beyond the few kept are dropped.
std::string SaveLoadService::KeepAside(std::string_view key, const std::string& text) {
    std::string prefix = std::string(key) + std::string(UnreadableSuffix) + ".";
    std::string aside = prefix + Stamp();
    for (int n = 2; _store.HasKey(aside); ++n) aside = prefix + Stamp() + "-" + std::to_string(n);
    _store.SetString(aside, text);

    std::vector<std::string> kept;
    for (const std::string& stored : _store.Keys())
        if (stored.rfind(prefix, 0) == 0) kept.push_back(stored);
    std::sort(kept.begin(), kept.end());
    for (std::size_t i = 0; i + KeptDamagedTexts < kept.size(); ++i) _store.DeleteKey(kept[i]);
    return aside;
}

// "20240115T103000": sorts by time and reads as a date.
std::string SaveLoadService::Stamp() const {
    double now = _clock ? _clock->Now() : 0;
    if (!std::isfinite(now) || now < 0 || now > 253402300799.0) now = 0; // up to year 9999
    std::time_t seconds = _clock ? static_cast<std::time_t>(now) : std::time(nullptr);
    std::tm parts{};
    // The game's clock is local time counted as if it were UTC.
    if (_clock)
        gmtime_r(&seconds, &parts);
    else
        localtime_r(&seconds, &parts);
    char text[32];
    if (std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &parts) == 0) return "0";
    return text;
}

} // namespace Services
