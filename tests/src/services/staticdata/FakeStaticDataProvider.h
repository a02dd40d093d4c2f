#pragma once

#include "services/staticdata/IStaticDataProvider.h"

#include <stdexcept>
#include <string>

namespace Tests {

// A provider for tests that need one but none of the shipped tables: only the backpack's
// initial slot count is set, and asking for a table is a mistake in the test.
// Extend it whenever IStaticDataProvider grows.
class FakeStaticDataProvider : public Services::IStaticDataProvider {
public:
    explicit FakeStaticDataProvider(int backpackInitialUnlockCellsCount = 3)
        : _backpackInitialUnlockCellsCount(backpackInitialUnlockCellsCount) {}

    const Services::InitialCellsData& InitialCellsData() const override { throw NotSet("InitialCellsData"); }
    const Services::CategoriesConfig& CategoriesConfig() const override { throw NotSet("CategoriesConfig"); }
    const Services::GeneratorsDB& GeneratorsDB() const override { throw NotSet("GeneratorsDB"); }
    const Services::ItemConfigsDB& ItemConfigsDB() const override { throw NotSet("ItemConfigsDB"); }
    const Services::TasksDB& TasksDB() const override { throw NotSet("TasksDB"); }
    const Services::LevelUpDB& LevelUpDB() const override { throw NotSet("LevelUpDB"); }
    const Services::GameLevelsDB& GameLevelsDB() const override { throw NotSet("GameLevelsDB"); }
    const Services::CharactersDB& CharactersDB() const override { throw NotSet("CharactersDB"); }
    const Services::PurchaseDatabase& PurchaseDatabase() const override { throw NotSet("PurchaseDatabase"); }
    const Services::BuyBulletsDB& BuyBulletsDB() const override { throw NotSet("BuyBulletsDB"); }
    const Services::BackpackDB& BackpackDB() const override { throw NotSet("BackpackDB"); }

    int BackpackInitialUnlockCellsCount() const override { return _backpackInitialUnlockCellsCount; }

private:
    static std::logic_error NotSet(const char* table) {
        return std::logic_error(std::string(table) + " is not set in this test");
    }

    int _backpackInitialUnlockCellsCount;
};

} // namespace Tests
