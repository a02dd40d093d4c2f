// One table replaced by the input (its first byte picks which), the others shipped:
// the game's provider and the validator must agree, and every refusal must name a file.
#include "services/staticdata/DirectoryTableTextLoader.h"
#include "services/staticdata/StaticDataProvider.h"
#include "services/staticdata/TableLoadError.h"
#include "services/staticdata/checks/TableValidator.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {
const char* const Tables[] = {
    "InitialCells",     "Tasks",           "Generators",          "ItemConfigs", "LevelUp", "GameLevels",
    "CharacterConfigs", "PurchaseConfigs", "BuyBulletsConfigsDB", "Backpack"};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string name = Tables[data[0] % std::size(Tables)];
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    Services::TableTextLoader loader = [&](const std::string& resource) -> std::optional<std::string> {
        if (resource == name) return text;
        return Services::DirectoryTableTextLoader(DUSTLANTERN_RESOURCES_DIR)(resource);
    };

    std::vector<Services::DataProblem> problems = Services::TableValidator(loader).Validate();
    std::string game;
    try {
        Services::StaticDataProvider provider(loader);
    } catch (const Services::TableLoadError& error) {
        game = error.what();
    }
    if (problems.empty() != game.empty()) std::abort();
    if (!game.empty() && (game != problems.front().ToString() || game.find(".csv") == std::string::npos)) std::abort();
    return 0;
}
