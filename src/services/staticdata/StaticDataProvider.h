#pragma once

#include "services/staticdata/IStaticDataProvider.h"
#include "services/staticdata/TableReader.h"
#include "services/staticdata/TableTextLoader.h"

#include <memory>
#include <string>

namespace Services {

class TableValidator;

// Loads every table once, in a fixed order, when it is created, through the table
// validator: a table that fails to load or that the validator rejects throws a
// TableLoadError naming file, row and column, and nothing is half-loaded.
class StaticDataProvider final : public IStaticDataProvider {
public:
    explicit StaticDataProvider(const TableTextLoader& loader);
    StaticDataProvider(StaticDataProvider&&) noexcept;
    ~StaticDataProvider() override;

    // The tables of the game's resources folder (Engine::Resources).
    static StaticDataProvider FromResources();
    // Reads one resource into a table; a missing resource is a TableLoadError.
    static TableReader ReadTable(const TableTextLoader& loader, const std::string& resourceName);

    const Services::InitialCellsData& InitialCellsData() const override { return *_initialCells; }
    const Services::CategoriesConfig& CategoriesConfig() const override { return *_categories; }
    const Services::GeneratorsDB& GeneratorsDB() const override { return *_generators; }
    const Services::ItemConfigsDB& ItemConfigsDB() const override { return *_itemConfigs; }
    const Services::TasksDB& TasksDB() const override { return *_tasks; }
    const Services::LevelUpDB& LevelUpDB() const override { return *_levelUp; }
    const Services::GameLevelsDB& GameLevelsDB() const override { return *_gameLevels; }
    const Services::CharactersDB& CharactersDB() const override { return *_characters; }
    const Services::PurchaseDatabase& PurchaseDatabase() const override { return *_purchases; }
    const Services::BuyBulletsDB& BuyBulletsDB() const override { return *_buyBullets; }
    const Services::BackpackDB& BackpackDB() const override { return *_backpack; }

    int BackpackInitialUnlockCellsCount() const override;

private:
    explicit StaticDataProvider(TableValidator&& tables);

    std::unique_ptr<Services::InitialCellsData> _initialCells;
    std::unique_ptr<Services::CategoriesConfig> _categories;
    std::unique_ptr<Services::TasksDB> _tasks;
    std::unique_ptr<Services::GeneratorsDB> _generators;
    std::unique_ptr<Services::ItemConfigsDB> _itemConfigs;
    std::unique_ptr<Services::LevelUpDB> _levelUp;
    std::unique_ptr<Services::GameLevelsDB> _gameLevels;
    std::unique_ptr<Services::CharactersDB> _characters;
    std::unique_ptr<Services::PurchaseDatabase> _purchases;
    std::unique_ptr<Services::BuyBulletsDB> _buyBullets;
    std::unique_ptr<Services::BackpackDB> _backpack;
};

} // namespace Services
