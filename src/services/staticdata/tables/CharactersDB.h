#pragma once

#include "services/staticdata/tables/CharacterConfig.h"

#include <string_view>
#include <vector>

namespace Services {

class TableReader;

// The character table, resource "CharacterConfigs".
class CharactersDB {
public:
    static constexpr const char* ResourceName = "CharacterConfigs";
    static constexpr int NameColumn = 0;
    static constexpr int EarnCountColumn = 1;
    static constexpr int IdleTimeColumn = 2;

    explicit CharactersDB(const TableReader& table);

    // Throws std::out_of_range("name") for a name without a row.
    const CharacterConfig& GetCharacterConfig(std::string_view name) const;
    const CharacterConfig* Find(std::string_view name) const;
    // In table order.
    const std::vector<CharacterConfig>& CharacterConfigs() const { return _configs; }

private:
    std::vector<CharacterConfig> _configs;
};

} // namespace Services
