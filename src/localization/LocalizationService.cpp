/*
 * Decides which language to show, loads its texts and answers lookups by key. The constructor
 * first finds out which listed languages have a file, then picks a starting language and goes
 * through SetLocalization, the same path a later change takes. Two names are kept apart: the
 * language asked for, which is saved, and the one loaded, which may be English instead. Lookups
 * read only the loaded table, so a missing text is not filled in from English.
 */
#include "localization/LocalizationService.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/storage/IKeyValueStore.h"

#include "data/CSVReader.h"

#include <algorithm>

namespace LocalizeService {

LocalizationService::LocalizationService(Engine::IKeyValueStore& store, std::vector<std::string> deviceLanguages,
                                         FileReader reader)
    : _store(store), _deviceLanguages(std::move(deviceLanguages)), _reader(std::move(reader)) {
    if (std::optional<std::string> list = _reader(LanguagesListName)) {
        // IsShipped drops a name listed twice. The file is read here only to see that it exists;
        // its text is read again when the language is loaded.
        for (std::string& name : ParseLanguagesList(*list))
            if (!IsShipped(name) && _reader(LocalizationPath + name)) _shipped.push_back(std::move(name));
    } else {
        Engine::Log::Error(std::string("localization: no list of language files ") + LanguagesListName + ".csv");
    }
    // English sorts before any other name and the rest go alphabetically: German, English, French
    // becomes English, French, German.
    std::sort(_shipped.begin(), _shipped.end(), [](const std::string& a, const std::string& b) {
        bool aDefault = a == DefaultLocalizationName, bDefault = b == DefaultLocalizationName;
        return aDefault != bDefault ? aDefault : a < b;
    });
    // Needs _shipped to be complete, as both the choice and the loading look there. It also saves
    // the choice, so on later starts the stored name wins over the device's languages.
    SetLocalization(GetLocalization());
}

std::shared_ptr<LocalizationService> LocalizationService::FromResources(Engine::IKeyValueStore& store,
                                                                        std::vector<std::string> deviceLanguages) {
    return std::make_shared<LocalizationService>(
        store, std::move(deviceLanguages), [](const std::string& name) { return Engine::Resources::LoadText(name + ".csv"); });
}

std::vector<std::string> LocalizationService::ParseLanguagesList(std::string_view csvText) {
    std::vector<std::string> names;
    Data::CsvGrid grid = Data::CSVReader::SplitCsvGrid(csvText);
    // Row 0 is the header.
    for (int row = 1; row < grid.Height(); ++row) {
        if (grid.Width() == 0 || !grid.IsGiven(0, row)) continue;
        // Only plain names ever become file names.
        const std::string& name = *grid(0, row);
        // Letters A to Z only, in either case: "German" is kept, while a name with a space, digit,
        // dot or slash is left out without a message.
        if (std::all_of(name.begin(), name.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }))
            names.push_back(name);
    }
    return names;
}

bool LocalizationService::IsShipped(const std::string& name) const {
    return std::find(_shipped.begin(), _shipped.end(), name) != _shipped.end();
}

// A saved name is returned even if no such file ships; SetLocalization deals with that. With
// device languages Polish and German and only German shipped, German is chosen; if neither ships,
// the answer is Polish.
std::string LocalizationService::GetLocalization() const {
    if (std::string saved = _store.GetString(SavedLocalizationKey); !saved.empty()) return saved;
    for (const std::string& language : _deviceLanguages)
        if (IsShipped(language)) return language;
    return _deviceLanguages.empty() ? std::string(DefaultLocalizationName) : _deviceLanguages.front();
}

// On false the current table and loaded name stay as they were, so the caller can try another
// language.
bool LocalizationService::Load(const std::string& name) {
    // Only a shipped file's own name becomes a resource path.
    if (!IsShipped(name)) return false;
    std::optional<std::string> text = _reader(LocalizationPath + name);
    if (!text) return false;
    _table = LocalizationTable::Parse(*text);
    for (const LocalizationTable::Entry& duplicate : _table.Duplicates())
        Engine::Log::Error("Key " + duplicate.Key + " already exist (" + LocalizationPath + name + ".csv line " +
                           std::to_string(duplicate.Line) + ")");
    _loaded = name;
    return true;
}

// With no Polish file, asking for Polish shows English, yet Localization() says Polish and Polish
// is saved. It is then tried again at the next start, and shows once its file ships.
void LocalizationService::SetLocalization(const std::string& name) {
    _localization = name;
    if (!Load(name)) {
        if (name != DefaultLocalizationName)
            Engine::Log::Info("localization: no language file for \"" + name + "\"; showing English");
        if (!Load(DefaultLocalizationName)) {
            Engine::Log::Error(std::string("localization: the English language file ") + LocalizationPath +
                               DefaultLocalizationName + ".csv is missing; texts show their keys");
            // Without this the texts of the language loaded before would stay; an empty table
            // turns each key into its error text.
            _table = LocalizationTable();
            _loaded.clear();
        }
    }
    SaveLocalization(name);
    // Comes last, so listeners that ask for texts or names already get the new ones. It is raised
    // even when the language did not change.
    OnChangeLocalization.Invoke();
}

void LocalizationService::SaveLocalization(const std::string& name) {
    // Unchanged, it costs no write at every start.
    if (_store.GetString(SavedLocalizationKey) != name) _store.SetString(SavedLocalizationKey, name);
}

std::string LocalizationService::GetTextByKey(std::string_view key) const {
    if (key.empty()) return "[EMPTY]";
    if (const std::string* text = _table.Find(key)) return *text;
    return "[ERROR KEY " + std::string(key) + "]";
}

} // namespace LocalizeService
