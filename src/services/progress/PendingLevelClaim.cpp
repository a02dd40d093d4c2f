#include "services/progress/PendingLevelClaim.h"

#include "data/progress/GameStateProgress.h"
#include "engine/json/Json.h"
#include "engine/storage/IKeyValueStore.h"
#include "services/progress/IPersistantProgressService.h"

#include <string>

namespace Services {

PendingLevelClaim::PendingLevelClaim(Engine::IKeyValueStore& store, const IPersistantProgressService& progress)
    : _store(store), _progress(progress) {}

void PendingLevelClaim::Set(int completedLevel) {
    Engine::Json json = Engine::Json::object();
    json["Level"] = completedLevel;
    _store.SetString(std::string(Key), json.dump());
}

// A claim whose level advance never reached the store (or a save started anew since) is
// no claim: the level will be played and won again.
std::optional<int> PendingLevelClaim::Pending() const {
    std::string text = _store.GetString(std::string(Key));
    if (text.empty()) return std::nullopt;
    Engine::Json json = Engine::Json::parse(text, nullptr, false);
    if (!json.is_object() || !json.contains("Level") || !json["Level"].is_number_integer()) return std::nullopt;
    auto level = json["Level"].get<long long>();
    if (level != static_cast<long long>(_progress.GetProgress<Data::GameStateProgress>().Level) - 1) return std::nullopt;
    return static_cast<int>(level);
}

void PendingLevelClaim::Clear() {
    if (_store.HasKey(std::string(Key))) _store.DeleteKey(std::string(Key));
}

} // namespace Services
