#include "services/staticdata/StaticDataProvider.h"

#include "data/CSVReader.h"
#include "engine/resources/Resources.h"
#include "services/staticdata/TableLoadError.h"
#include "services/staticdata/tables/BackpackDB.h"
#include "services/staticdata/tables/BuyBulletsDB.h"
#include "services/staticdata/tables/CategoriesConfig.h"
#include "services/staticdata/tables/CharactersDB.h"
#include "services/staticdata/tables/GameLevelsDB.h"
#include "services/staticdata/tables/GeneratorsDB.h"
#include "services/staticdata/tables/InitialCellsData.h"
#include "services/staticdata/tables/ItemConfigsDB.h"
#include "services/staticdata/tables/LevelUpDB.h"
#include "services/staticdata/tables/PurchaseDatabase.h"
#include "services/staticdata/tables/TasksDB.h"

namespace Services {

namespace {

template <typename Table>
std::unique_ptr<Table> Load(const TableTextLoader& loader) {
    return std::make_unique<Table>(StaticDataProvider::ReadTable(loader, Table::ResourceName));
}

} // namespace

StaticDataProvider::StaticDataProvider(const TableTextLoader& loader)
    : _initialCells(Load<Services::InitialCellsData>(loader)),
      _categories(std::make_unique<Services::CategoriesConfig>()),
      _tasks(Load<Services::TasksDB>(loader)),
      _generators(Load<Services::GeneratorsDB>(loader)),
      _itemConfigs(Load<Services::ItemConfigsDB>(loader)),
      _levelUp(Load<Services::LevelUpDB>(loader)),
      _gameLevels(Load<Services::GameLevelsDB>(loader)),
      _characters(Load<Services::CharactersDB>(loader)),
      _purchases(Load<Services::PurchaseDatabase>(loader)),
      _buyBullets(Load<Services::BuyBulletsDB>(loader)),
      _backpack(Load<Services::BackpackDB>(loader)) {}

StaticDataProvider::StaticDataProvider(StaticDataProvider&&) noexcept = default;
StaticDataProvider::~StaticDataProvider() = default;

StaticDataProvider StaticDataProvider::FromResources() {
    return StaticDataProvider([](const std::string& name) { return Engine::Resources::LoadText(name); });
}

TableReader StaticDataProvider::ReadTable(const TableTextLoader& loader, const std::string& resourceName) {
    std::optional<std::string> text = loader(resourceName);
    if (!text.has_value()) {
        throw TableLoadError(resourceName + ".csv", TableLoadError::NoPosition, TableLoadError::NoPosition,
                             TableLoadError::NoPosition, "resource not found");
    }
    return TableReader(resourceName, Data::CSVReader::SplitCsvGrid(*text));
}

int StaticDataProvider::BackpackInitialUnlockCellsCount() const { return _backpack->InitialUnlockCellsCount(); }

} // namespace Services
