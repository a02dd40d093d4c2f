/*
 * Compares the shipped language files with the keys in use and with English, and returns what is
 * wrong as a list of problems instead of stopping at the first. Check reads the language list,
 * parses each named file, and then goes through the tables one by one. Two failures end it early,
 * a missing list and a missing English table, because the later steps have nothing to work from.
 * Files come in through the reader, so the checker itself touches no disk.
 */
#include "localization/LocalizationChecker.h"

#include "localization/ILocalizationService.h"
#include "localization/LocalizationService.h"
#include "localization/LocalizationTable.h"
#include "localization/StringExtension.h"
#include "localization/TextKeys.h"

#include <map>
#include <set>

namespace LocalizeService {

namespace {

std::string FileOf(const std::string& language) {
    return std::string(ILocalizationService::LocalizationPath) + language + ".csv";
}

// Numbers 0 and 1 give "{0} {1}"; an empty list gives "none", so the message never ends in a
// blank.
std::string PlaceholderList(const std::vector<int>& numbers) {
    if (numbers.empty()) return "none";
    std::string text;
    for (int number : numbers) text += (text.empty() ? "{" : " {") + std::to_string(number) + "}";
    return text;
}

} // namespace

std::vector<LocalizationChecker::RequiredKey> LocalizationChecker::CodeKeys() {
    std::vector<RequiredKey> keys;
    for (std::string_view key : TextKeys::All()) keys.push_back({std::string(key), "the code"});
    return keys;
}

// An empty result means no problem was found. The caller can add keys from data tables to those of
// CodeKeys; UsedBy only serves the message.
std::vector<LocalizationChecker::Problem> LocalizationChecker::Check(const FileReader& reader,
                                                                     const std::vector<RequiredKey>& requiredKeys) {
    std::vector<Problem> problems;
    const std::string listFile = std::string(LocalizationService::LanguagesListName) + ".csv";
    std::optional<std::string> list = reader(LocalizationService::LanguagesListName);
    if (!list) {
        problems.push_back({listFile, -1, -1, "missing: the game finds no language without it"});
        return problems;
    }
    // The game's own parser is used, so a name it would skip is not checked here either.
    std::vector<std::string> languages = LocalizationService::ParseLanguagesList(*list);
    std::map<std::string, LocalizationTable> tables;
    for (const std::string& language : languages) {
        std::optional<std::string> text = reader(std::string(ILocalizationService::LocalizationPath) + language);
        if (!text) {
            problems.push_back({FileOf(language), -1, -1, "missing, but " + listFile + " names " + language});
            // The other languages are still checked; this one has no table and so yields no
            // further problems.
            continue;
        }
        tables.emplace(language, LocalizationTable::Parse(*text));
    }
    // English can be absent because the list does not name it or because its file is missing. In
    // the second case the loop above has already reported the file, and this adds why it matters.
    auto english = tables.find(ILocalizationService::DefaultLocalizationName);
    if (english == tables.end()) {
        problems.push_back({FileOf(ILocalizationService::DefaultLocalizationName), -1, -1,
                            "missing: English is what every language falls back to"});
        return problems;
    }

    // Lets the comparison with English below skip keys that the required-key check already covers.
    std::set<std::string> required;
    for (const RequiredKey& key : requiredKeys) required.insert(key.Key);
    for (const auto& [language, table] : tables) {
        const std::string file = FileOf(language);
        // Row of each key in this file, used in the messages about duplicates and placeholders.
        std::map<std::string, int> firstRow;
        for (const LocalizationTable::Entry& entry : table.Entries()) firstRow[entry.Key] = entry.Row;
        for (const LocalizationTable::Entry& duplicate : table.Duplicates())
            problems.push_back({file, duplicate.Row, duplicate.Line,
                                "key \"" + duplicate.Key + "\" is there twice (first in row " +
                                    std::to_string(firstRow[duplicate.Key]) + "); the game keeps the first text"});
        for (const RequiredKey& key : requiredKeys)
            if (!table.Find(key.Key))
                problems.push_back({file, -1, -1, "no text for key \"" + key.Key + "\", used by " + key.UsedBy});
        // English has now had its duplicates and required keys checked; comparing it with itself
        // would find nothing.
        if (language == english->first) continue;
        // The walk goes over English's keys, so a key that only the other language has is not
        // reported.
        for (const LocalizationTable::Entry& entry : english->second.Entries()) {
            const std::string* text = table.Find(entry.Key);
            if (!text) {
                // A required key was reported above with its user, so naming it again would list
                // one gap twice.
                if (!required.contains(entry.Key))
                    problems.push_back(
                        {file, -1, -1,
                         "no text for key \"" + entry.Key + "\", which English.csv has in row " + std::to_string(entry.Row)});
                continue;
            }
            std::vector<int> ours = StringExtension::Placeholders(*text);
            std::vector<int> theirs = StringExtension::Placeholders(entry.Text);
            // The lists must be equal as a whole. With [0] here and [0, 1] in English, the message
            // says this text has {0} and English.csv has {0} {1}.
            if (ours != theirs)
                problems.push_back({file, firstRow[entry.Key], -1,
                                    "key \"" + entry.Key + "\" has placeholders " + PlaceholderList(ours) + ", English.csv has " +
                                        PlaceholderList(theirs)});
        }
    }
    return problems;
}

} // namespace LocalizeService
