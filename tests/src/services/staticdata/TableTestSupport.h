/*
 * Builds tables for tests from given text, and offers the shipped ones with chosen changes.
 * ShippedTablesWith is called like a table loader: it looks in its own map first and reads the
 * resource directory for names not found there. Table and LoadError need no loader and parse the
 * text they are given.
 */
#pragma once

#include "data/CSVReader.h"
#include "services/staticdata/DirectoryTableTextLoader.h"
#include "services/staticdata/TableLoadError.h"
#include "services/staticdata/TableReader.h"

#include <map>
#include <optional>
#include <string>

namespace TableTestSupport {

inline Services::TableReader Table(const std::string& resourceName, const std::string& text) {
    return Services::TableReader(resourceName, Data::CSVReader::SplitCsvGrid(text));
}

// The message of the TableLoadError that building a table throws, or "" when it loads.
template <typename Table>
std::string LoadError(const std::string& text) {
    try {
        // The template parameter hides the function of the same name, so the call needs the
        // namespace.
        Table table(TableTestSupport::Table(Table::ResourceName, text));
        return "";
    } catch (const Services::TableLoadError& error) {
        return error.what();
    }
}

// The shipped tables, with some resources replaced or removed.
class ShippedTablesWith {
public:
    ShippedTablesWith& Replace(const std::string& name, std::string text) {
        _texts[name] = std::move(text);
        return *this;
    }
    ShippedTablesWith& Remove(const std::string& name) {
        _texts[name] = std::nullopt;
        return *this;
    }
    std::optional<std::string> operator()(const std::string& name) const {
        auto it = _texts.find(name);
        if (it != _texts.end()) return it->second;
        return Services::DirectoryTableTextLoader(DUSTLANTERN_RESOURCES_DIR)(name);
    }

private:
    // Three states: no entry reads the shipped file, a text replaces it, and nullopt makes the
    // table count as missing.
    std::map<std::string, std::optional<std::string>> _texts;
};

inline std::string ShippedText(const std::string& name) {
    // value() throws when the table isn't found, so a wrong name ends the test instead of giving
    // an empty text.
    return Services::DirectoryTableTextLoader(DUSTLANTERN_RESOURCES_DIR)(name).value();
}

} // namespace TableTestSupport
