/*
 * Loads the characters in table order and looks them up by name. The constructor checks each row
 * before storing it; GetCharacterConfig builds on Find and turns its nullptr into an exception.
 */
#include "services/staticdata/tables/CharactersDB.h"

#include "services/staticdata/TableReader.h"

#include <map>
#include <stdexcept>

namespace Services {

CharactersDB::CharactersDB(const TableReader& table) {
    table.RequireColumns(IdleTimeColumn + 1);
    std::map<std::string, int, std::less<>> rowOf;
    for (int row = 1; row < table.Height(); ++row) {
        if (!table.IsGiven(NameColumn, row)) continue;
        std::string name = table.Text(NameColumn, row);
        int earnCount = table.RequiredInt(EarnCountColumn, row);
        int idleTime = table.RequiredInt(IdleTimeColumn, row);
        // Payouts every 0 seconds (or fewer) cannot be scheduled.
        if (idleTime < 1) {
            // CharacterConfig::EarnPerMinute divides by this number too, so a 0 must not reach a
            // stored config.
            table.Fail(IdleTimeColumn, row,
                       "expected seconds between payouts of 1 or more, " + TableReader::Found(table.Text(IdleTimeColumn, row)));
        }
        // rowOf exists only while loading, to name the earlier row when a name repeats. It copies
        // the name, which is moved away below.
        auto [it, added] = rowOf.emplace(name, row);
        if (!added) table.Fail(NameColumn, row, TableReader::Quoted(name) + " already has row " + std::to_string(it->second));
        _configs.emplace_back(std::move(name), earnCount, idleTime);
    }
}

const CharacterConfig& CharactersDB::GetCharacterConfig(std::string_view name) const {
    const CharacterConfig* config = Find(name);
    if (config == nullptr) throw std::out_of_range("name");
    return *config;
}

const CharacterConfig* CharactersDB::Find(std::string_view name) const {
    for (const CharacterConfig& config : _configs) {
        // Points into _configs, so the result is valid only as long as this table object keeps its
        // list.
        if (config.Name() == name) return &config;
    }
    return nullptr;
}

} // namespace Services
