#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace LocalizeService {

// Checks the language files the game ships: the list of languages, every key someone
// uses present in every language, no key twice in a file, and the same {n} placeholders
// in every language as in English.
class LocalizationChecker {
public:
    struct Problem {
        std::string FileName; // "Localization/German.csv"
        int Row = -1;         // -1: the whole file
        int Line = -1;
        std::string Text;
    };
    struct RequiredKey {
        std::string Key;
        std::string UsedBy; // "the code", "ItemConfigs.csv row 4"
    };
    // The text of a resource by name without extension ("Localization/German").
    using FileReader = std::function<std::optional<std::string>(const std::string& resourceName)>;

    static std::vector<Problem> Check(const FileReader& reader, const std::vector<RequiredKey>& requiredKeys);
    // The keys the code names (TextKeys).
    static std::vector<RequiredKey> CodeKeys();
};

} // namespace LocalizeService
