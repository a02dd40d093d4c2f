#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace LocalizeService {

class ILocalizationService;

// Small text helpers of the localised texts.
class StringExtension {
public:
    StringExtension() = delete;

    // Every backslash followed by "n" becomes a line break; an empty text stays empty.
    static std::string ParceNewLine(std::string_view text);
    // {0}, {1}, ... replaced by the arguments; a placeholder without an argument stays as
    // written, "{{" and "}}" are single braces.
    static std::string Format(std::string_view pattern, const std::vector<std::string>& arguments);
    // The numbers of the {n} placeholders of a text, ascending, each once.
    static std::vector<int> Placeholders(std::string_view text);
};

} // namespace LocalizeService
