/*
 * Opens "<name>.csv" in the given directory and returns its whole text byte for byte, or nothing
 * when it cannot be opened.
 */
#include "services/staticdata/DirectoryTableTextLoader.h"

#include <fstream>
#include <sstream>

namespace Services {

std::optional<std::string> DirectoryTableTextLoader::operator()(const std::string& resourceName) const {
    std::ifstream file(_directory / (resourceName + ".csv"), std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace Services
