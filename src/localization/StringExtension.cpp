/*
 * Walks a text once from left to right to make line breaks, fill numbered placeholders or list
 * their numbers. Format and Placeholders share one parser, PlaceholderAt, and both step over "{{",
 * so a listed number is one that Format would look up. No state is kept between calls.
 */
#include "localization/StringExtension.h"

#include <algorithm>

namespace LocalizeService {

std::string StringExtension::ParceNewLine(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            result += '\n';
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

namespace {
// The placeholder number at `at` (just after '{') and its closing brace, or -1.
int PlaceholderAt(std::string_view text, std::size_t at, std::size_t& close) {
    // Takes at most three digits, so the number is 0 to 999 and std::stoi cannot overflow;
    // "{1234}" and "{}" give -1.
    std::size_t end = at;
    while (end < text.size() && end - at < 3 && text[end] >= '0' && text[end] <= '9') ++end;
    if (end == at || end >= text.size() || text[end] != '}') return -1;
    close = end;
    return std::stoi(std::string(text.substr(at, end - at)));
}
} // namespace

std::string StringExtension::Format(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string result;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        // Doubled braces are tested first: with x as argument 0, "{{0}}" gives "{0}" and "{{{0}}}"
        // gives "{x}".
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            result += c;
            ++i;
            continue;
        }
        std::size_t close = 0;
        int number = c == '{' ? PlaceholderAt(pattern, i + 1, close) : -1;
        if (number >= 0 && number < static_cast<int>(arguments.size())) {
            result += arguments[static_cast<std::size_t>(number)];
            // The loop then steps past the closing brace, so placeholders inside an inserted
            // argument are not expanded.
            i = close;
            continue;
        }
        result += c;
    }
    return result;
}

std::vector<int> StringExtension::Placeholders(std::string_view text) {
    std::vector<int> numbers;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{' && i + 1 < text.size() && text[i + 1] == '{') {
            ++i;
            continue;
        }
        std::size_t close = 0;
        int number = text[i] == '{' ? PlaceholderAt(text, i + 1, close) : -1;
        if (number >= 0) numbers.push_back(number);
    }
    std::sort(numbers.begin(), numbers.end());
    // std::unique drops only equal neighbours, which is why the sort comes first.
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

} // namespace LocalizeService
