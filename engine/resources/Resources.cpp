/*
 * Turns resource names into paths of existing files under one root folder and reads them as text.
 * LoadText uses FindPath with the default extensions; other callers can pass a null-terminated
 * list of their own.
 */
#include "engine/resources/Resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Engine {

namespace {
// The order is the priority: for the name "a", an existing a.csv wins over a.txt. The closing null
// ends the loop in FindPath.
const char* const kTextExtensions[] = {"", ".csv", ".txt", ".json", nullptr};
}

void Resources::SetRoot(const std::string& root) { _root = root; }

const std::string& Resources::Root() { return _root; }

std::optional<std::string> Resources::FindPath(const std::string& name, const char* const* extensions) {
    // Resource names never leave the resources folder.
    std::filesystem::path relative(name);
    if (relative.is_absolute()) return std::nullopt;
    for (const auto& part : relative)
        if (part == "..") return std::nullopt;
    if (!extensions) extensions = kTextExtensions;
    for (const char* const* ext = extensions; *ext; ++ext) {
        // The extension is appended, not swapped, so "a.b" is also tried as "a.b.csv".
        std::filesystem::path candidate = std::filesystem::path(_root) / (name + *ext);
        std::error_code error;
        // With an error code, a failed check counts as no file instead of throwing.
        if (std::filesystem::is_regular_file(candidate, error)) return candidate.string();
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(const std::string& name) {
    auto path = FindPath(name);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace Engine
