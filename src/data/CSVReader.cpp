#include "data/CSVReader.h"

#include <algorithm>

namespace Data {

namespace {

bool IsBreak(char c) { return c == ',' || c == '\r' || c == '\n'; }

// Length of a quoted field starting at `start` (opening quote included, closing quote
// included), or 0 when the text there is not a quoted field. The content is a run of
// tokens, each a non-quote character or a pair of quotes; the longest run that is
// followed by a quote wins, and the run may not be empty.
size_t QuotedLength(std::string_view line, size_t start) {
    size_t pos = start + 1;
    size_t lastPairStart = 0; // start of the last quote pair in the run, 0 when none
    size_t tokens = 0;
    size_t tokensBeforeLastPair = 0;
    while (pos < line.size()) {
        if (line[pos] != '"') {
            ++pos;
            ++tokens;
        } else if (pos + 1 < line.size() && line[pos + 1] == '"') {
            lastPairStart = pos;
            tokensBeforeLastPair = tokens;
            pos += 2;
            ++tokens;
        } else {
            break; // a lone quote closes the field
        }
    }
    if (pos < line.size()) {
        return tokens > 0 ? pos + 1 - start : 0;
    }
    // The run reached the end without a closing quote: give back tokens up to the
    // last pair, whose first quote then closes the field.
    if (lastPairStart != 0 && tokensBeforeLastPair > 0) {
        return lastPairStart + 1 - start;
    }
    return 0;
}

bool IsEmptyLine(std::string_view line) { return line.empty() || line == "\r"; }

// The fields as views into the line, quotes not yet unescaped.
std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t pos = 0;
    while (pos < line.size()) {
        char c = line[pos];
        if (IsBreak(c)) {
            fields.emplace_back();
            // A comma is consumed as the separator; a CR or LF only ends the empty field.
            ++pos;
            continue;
        }
        if (c == '"') {
            size_t length = QuotedLength(line, pos);
            if (length > 0) {
                fields.emplace_back(line.substr(pos + 1, length - 2));
                pos += length;
                if (pos < line.size() && line[pos] == ',') ++pos;
                continue;
            }
        }
        size_t end = pos;
        while (end < line.size() && !IsBreak(line[end])) ++end;
        fields.emplace_back(line.substr(pos, end - pos));
        pos = end;
        if (pos < line.size() && line[pos] == ',') ++pos;
    }
    return fields;
}

} // namespace

std::vector<std::string> CSVReader::SplitCsvLine(std::string_view line) {
    std::vector<std::string_view> views = SplitFields(line);
    return std::vector<std::string>(views.begin(), views.end());
}

std::string CSVReader::Unescape(std::string_view field) {
    size_t pair = field.find("\"\"");
    if (pair == std::string_view::npos) return std::string(field);
    std::string result;
    result.reserve(field.size());
    size_t start = 0;
    while (pair != std::string_view::npos) {
        result.append(field.substr(start, pair + 1 - start));
        start = pair + 2;
        pair = field.find("\"\"", start);
    }
    result.append(field.substr(start));
    return result;
}

CsvGrid CSVReader::SplitCsvGrid(std::string_view csvText) {
    // Editors on some systems start a UTF-8 file with a byte-order mark; it is no text.
    if (csvText.substr(0, 3) == "\xEF\xBB\xBF") csvText.remove_prefix(3);
    std::vector<std::vector<std::string_view>> lines;
    std::vector<int> lineNumbers;
    int lineNumber = 0;
    size_t start = 0;
    while (start <= csvText.size()) {
        size_t end = csvText.find('\n', start);
        if (end == std::string_view::npos) end = csvText.size();
        std::string_view line = csvText.substr(start, end - start);
        // A CR-LF line is the same row as an LF one, trailing empty fields included.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ++lineNumber;
        if (!IsEmptyLine(line)) {
            lines.push_back(SplitFields(line));
            lineNumbers.push_back(lineNumber);
        }
        start = end + 1;
    }

    size_t width = 0;
    for (const auto& fields : lines) {
        size_t count = fields.size();
        if (count > 0 && fields.back().empty()) --count;
        width = std::max(width, count);
    }

    std::vector<std::vector<CsvGrid::Cell>> rows;
    rows.reserve(lines.size());
    for (const auto& fields : lines) {
        std::vector<CsvGrid::Cell> row(width);
        for (size_t column = 0; column < width && column < fields.size(); ++column) {
            row[column] = Unescape(fields[column]);
        }
        rows.push_back(std::move(row));
    }
    return CsvGrid(static_cast<int>(width), std::move(rows), std::move(lineNumbers));
}

} // namespace Data
