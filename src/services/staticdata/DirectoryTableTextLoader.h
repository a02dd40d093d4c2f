/*
 * A callable with the signature of TableTextLoader, so an instance can be passed wherever tables
 * are loaded by resource name.
 */
#pragma once

#include "services/staticdata/TableTextLoader.h"

#include <filesystem>

namespace Services {

// Reads "<directory>/<name>.csv".
class DirectoryTableTextLoader {
public:
    explicit DirectoryTableTextLoader(std::filesystem::path directory) : _directory(std::move(directory)) {}

    std::optional<std::string> operator()(const std::string& resourceName) const;

private:
    std::filesystem::path _directory;
};

} // namespace Services
