#pragma once

#include "services/progress/ISavedLoadService.h"

#include <map>
#include <string>
#include <string_view>

namespace Engine {
class IClock;
} // namespace Engine

namespace Services {

class SaveLoadService final : public ISavedLoadService {
public:
    // A damaged record's text is kept under its key, this suffix and the time it was
    // found ("GameStateProgress.corrupt.20240115T103000"); the newest few are kept.
    static constexpr std::string_view UnreadableSuffix = ".corrupt";
    static constexpr int KeptDamagedTexts = 5;

    // Without a clock, damaged texts are dated by the system's.
    SaveLoadService(IPersistantProgressService& progressService, Engine::IKeyValueStore& store,
                    const Engine::IClock* clock = nullptr);
    SaveLoadService(const SaveLoadService&) = delete;
    SaveLoadService& operator=(const SaveLoadService&) = delete;
    // Writes the records still marked: they are the progress service's, which goes next.
    ~SaveLoadService() override;

    void ReportRepair(std::string_view key, const std::string& member, const std::string& problem) override;
    std::string RepairNotice() const override;
    std::string SaveError() const override;

protected:
    IPersistantProgressService& ProgressService() const override { return _progressService; }
    std::string ReadText(std::string_view key) const override;
    void WriteText(std::string_view key, const std::string& text) override;
    void HoldText(std::string_view key, Engine::HeldValue text) override;
    SavedRecordText& RecordText(std::string_view key) override;
    void KeepUnreadable(std::string_view key, const std::string& text, const std::string& reason) override;
    void KeepRepaired(std::string_view key, const std::string& text, const Data::SavedRecordRepairs& repairs) override;

private:
    std::string KeepAside(std::string_view key, const std::string& text);
    std::string Stamp() const;

    IPersistantProgressService& _progressService;
    Engine::IKeyValueStore& _store;
    const Engine::IClock* _clock;
    std::string _notice;
    std::map<std::string, SavedRecordText, std::less<>> _texts;
};

} // namespace Services
