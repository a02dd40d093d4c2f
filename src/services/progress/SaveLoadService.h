#pragma once

#include "services/progress/ISavedLoadService.h"

#include <string>
#include <string_view>

namespace Engine {
class IKeyValueStore;
}

namespace Services {

class SaveLoadService final : public ISavedLoadService {
public:
    // An unreadable record's text is moved aside under its key plus this suffix.
    static constexpr std::string_view UnreadableSuffix = ".corrupt";

    SaveLoadService(IPersistantProgressService& progressService, Engine::IKeyValueStore& store);

protected:
    IPersistantProgressService& ProgressService() const override { return _progressService; }
    std::string ReadText(std::string_view key) const override;
    void WriteText(std::string_view key, const std::string& text) override;
    void KeepUnreadable(std::string_view key, const std::string& text, const std::string& reason) override;

private:
    IPersistantProgressService& _progressService;
    Engine::IKeyValueStore& _store;
};

} // namespace Services
