#include "services/progress/SaveLoadService.h"

#include "engine/log/Log.h"
#include "engine/storage/IKeyValueStore.h"

namespace Services {

SaveLoadService::SaveLoadService(IPersistantProgressService& progressService, Engine::IKeyValueStore& store)
    : _progressService(progressService), _store(store) {}

std::string SaveLoadService::ReadText(std::string_view key) const { return _store.GetString(std::string(key)); }

void SaveLoadService::WriteText(std::string_view key, const std::string& text) { _store.SetString(std::string(key), text); }

// Nothing is lost: the text stays readable by hand under the ".corrupt" key, and the
// record starts again from defaults.
void SaveLoadService::KeepUnreadable(std::string_view key, const std::string& text, const std::string& reason) {
    std::string asideKey = std::string(key) + std::string(UnreadableSuffix);
    _store.SetString(asideKey, text);
    Engine::Log::Warning("saved " + std::string(key) + " could not be read, starting it anew; the old text is kept as " +
                         asideKey + " (" + reason + ")");
}

} // namespace Services
