// Reads and writes the records of a save folder for the CLI script tests.
//
// save_record read DIR KEY [MEMBER]  prints the text stored under KEY in DIR/progress.db, or
//                                    the exact text of one top-level member of it
// save_record write DIR FIXTURE      stores every key of a JSON object {"KEY": record, ...}
//                                    in DIR/progress.db, each record as compact JSON text
//
// Exits 1 naming the file, key or member it could not find.

#include "engine/json/Json.h"
#include "engine/storage/SqliteKeyValueStore.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

namespace {

// Where the JSON value starting at `start` ends (one past it): objects and arrays to their
// closing bracket, strings to their closing quote, numbers and words to the next , } or ].
std::size_t ValueEnd(const std::string& text, std::size_t start) {
    int nested = 0;
    bool quoted = false;
    for (std::size_t i = start; i < text.size(); ++i) {
        char c = text[i];
        if (quoted) {
            if (c == '\\')
                ++i;
            else if (c == '"') {
                quoted = false;
                if (nested == 0) return i + 1;
            }
            continue;
        }
        if (c == '"')
            quoted = true;
        else if (c == '{' || c == '[')
            ++nested;
        else if (c == '}' || c == ']') {
            if (nested == 0) return i;
            if (--nested == 0) return i + 1;
        } else if (c == ',' && nested == 0)
            return i;
    }
    return text.size();
}

// The member's own text, as the game wrote it: one top-level member of the record.
std::optional<std::string> MemberText(const std::string& record, const std::string& member) {
    const std::string key = "\"" + member + "\":";
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < record.size(); ++i) {
        char c = record[i];
        if (quoted) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                quoted = false;
            continue;
        }
        if (c == '"' && depth == 1 && record.compare(i, key.size(), key) == 0) {
            std::size_t start = i + key.size();
            return record.substr(start, ValueEnd(record, start) - start);
        }
        if (c == '"')
            quoted = true;
        else if (c == '{' || c == '[')
            ++depth;
        else if (c == '}' || c == ']')
            --depth;
    }
    return std::nullopt;
}

int Read(const std::filesystem::path& dir, const std::string& key, const char* member) {
    Engine::SqliteKeyValueStore store((dir / "progress.db").string());
    if (!store.HasKey(key)) {
        std::cerr << (dir / "progress.db").string() << ": no key " << key << '\n';
        return 1;
    }
    std::string text = store.GetString(key);
    if (!member) {
        std::cout << text << '\n';
        return 0;
    }
    std::optional<std::string> part = MemberText(text, member);
    if (!part) {
        std::cerr << (dir / "progress.db").string() << ": " << key << " has no member " << member << '\n';
        return 1;
    }
    std::cout << *part << '\n';
    return 0;
}

int Write(const std::filesystem::path& dir, const std::filesystem::path& fixture) {
    std::ifstream file(fixture);
    if (!file) {
        std::cerr << fixture.string() << ": cannot be read\n";
        return 1;
    }
    Engine::Json records;
    try {
        records = Engine::Json::parse(file);
    } catch (const std::exception& error) {
        std::cerr << fixture.string() << ": " << error.what() << '\n';
        return 1;
    }
    std::filesystem::create_directories(dir);
    Engine::SqliteKeyValueStore store((dir / "progress.db").string());
    for (const auto& [key, record] : records.items()) store.SetString(key, record.dump());
    store.Commit();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::string mode = argc > 1 ? argv[1] : "";
    try {
        if (mode == "read" && (argc == 4 || argc == 5)) return Read(argv[2], argv[3], argc == 5 ? argv[4] : nullptr);
        if (mode == "write" && argc == 4) return Write(argv[2], argv[3]);
    } catch (const std::exception& error) {
        std::cerr << "save_record: " << error.what() << '\n';
        return 1;
    }
    std::cerr << "usage: save_record read DIR KEY [MEMBER] | save_record write DIR FIXTURE\n";
    return 2;
}
