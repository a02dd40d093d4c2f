/*
 * Offers read-only access to the configuration tables behind one service interface. The table
 * classes are only forward-declared, so code that calls into a table must include that table's own
 * header. The getters return references, so a caller gets no ownership.
 */
#pragma once

#include "infrastructure/registry/IService.h"

namespace Services {

class InitialCellsData;
class CategoriesConfig;
class GeneratorsDB;
class ItemConfigsDB;
class TasksDB;
class LevelUpDB;
class GameLevelsDB;
class CharactersDB;
class PurchaseDatabase;
class BuyBulletsDB;
class BackpackDB;

// The configuration tables, loaded once at start-up and never changed.
class IStaticDataProvider : public Infrastructure::IService {
public:
    // Each table getter is named like the class it returns, so inside this class the bare name
    // means the method; Services:: is needed to reach the type.
    virtual const Services::InitialCellsData& InitialCellsData() const = 0;
    virtual const Services::CategoriesConfig& CategoriesConfig() const = 0;
    virtual const Services::GeneratorsDB& GeneratorsDB() const = 0;
    virtual const Services::ItemConfigsDB& ItemConfigsDB() const = 0;
    virtual const Services::TasksDB& TasksDB() const = 0;
    virtual const Services::LevelUpDB& LevelUpDB() const = 0;
    virtual const Services::GameLevelsDB& GameLevelsDB() const = 0;
    virtual const Services::CharactersDB& CharactersDB() const = 0;
    virtual const Services::PurchaseDatabase& PurchaseDatabase() const = 0;
    virtual const Services::BuyBulletsDB& BuyBulletsDB() const = 0;
    virtual const Services::BackpackDB& BackpackDB() const = 0;

    // Backpack slots open from the start (the backpack table's last row priced 0).
    virtual int BackpackInitialUnlockCellsCount() const = 0;
};

} // namespace Services
