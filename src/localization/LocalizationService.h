#pragma once

#include "localization/ILocalizationService.h"
#include "localization/LocalizationTable.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class IKeyValueStore;
}

namespace LocalizeService {

// Holds the texts of one language, loaded from its language file. The language to start
// with is the saved choice, or else the first of the device's preferred languages that
// ships, or else the device's first language (shown in English). A name from the store or
// the device only ever selects a file when a shipped file has exactly that name.
class LocalizationService final : public ILocalizationService {
public:
    // Reads a language file's text by resource name; nothing when it is missing.
    using FileReader = std::function<std::optional<std::string>(const std::string& resourceName)>;

    // The language files are those Languages.csv of the language folder names and the
    // reader finds; `deviceLanguages`: the device's preferred languages, most preferred first.
    LocalizationService(Engine::IKeyValueStore& store, std::vector<std::string> deviceLanguages, FileReader reader);
    // Over the game's resources folder.
    static std::shared_ptr<LocalizationService> FromResources(Engine::IKeyValueStore& store,
                                                              std::vector<std::string> deviceLanguages);
    // Resource name of the list of language files.
    static constexpr const char* LanguagesListName = "Localization/Languages";
    // The languages a list names: column 0 from row 1, blank cells skipped.
    static std::vector<std::string> ParseLanguagesList(std::string_view csvText);

    std::string GetTextByKey(std::string_view key) const override;
    bool HasKey(std::string_view key) const override { return _table.Find(key) != nullptr; }
    const std::string& Localization() const override { return _localization; }
    const std::string& LoadedLocalization() const override { return _loaded; }
    void SetLocalization(const std::string& name) override;
    void LoadDefault() override { SetLocalization(DefaultLocalizationName); }
    const std::vector<std::string>& AvailableLocalizations() const override { return _shipped; }

    // The language to start with (see the class comment).
    std::string GetLocalization() const;
    bool IsShipped(const std::string& name) const;

private:
    // True when the file loaded.
    bool Load(const std::string& name);
    void SaveLocalization(const std::string& name);

    Engine::IKeyValueStore& _store;
    std::vector<std::string> _deviceLanguages;
    std::vector<std::string> _shipped;
    FileReader _reader;
    std::string _localization = DefaultLocalizationName;
    std::string _loaded;
    LocalizationTable _table;
};

} // namespace LocalizeService
