/*
 * Loads ten tables and then runs one check method per loaded table, collecting the findings in
 * _problems instead of stopping at the first. For each table both the raw reader and the parsed
 * object are kept, so a check can walk the rows, look up the parsed data and report at the exact
 * cell. Checks also look into other tables, so loading is finished before the first check starts.
 * A table that failed to load is a null pointer, and lookups across tables test for that first.
 * Item references go through CheckItemNamed, which the table checks share.
 */
#include "services/staticdata/checks/TableValidator.h"

#include "data/DataExtension.h"
#include "data/items/ItemDataExtension.h"
#include "services/staticdata/StaticDataProvider.h"
#include "services/staticdata/TableLoadError.h"
#include "services/staticdata/checks/ItemReachability.h"
#include "services/staticdata/checks/MergeRule.h"
#include "services/staticdata/tables/BackpackDB.h"
#include "services/staticdata/tables/BuyBulletsDB.h"
#include "services/staticdata/tables/CharactersDB.h"
#include "services/staticdata/tables/GameLevelsDB.h"
#include "services/staticdata/tables/GeneratorsDB.h"
#include "services/staticdata/tables/InitialCellsData.h"
#include "services/staticdata/tables/ItemConfigsDB.h"
#include "services/staticdata/tables/LevelUpDB.h"
#include "services/staticdata/tables/PurchaseDatabase.h"
#include "services/staticdata/tables/TasksDB.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

namespace Services {

namespace {

using Core::ItemDataExtension;

const char* ChainWord(Core::ItemType type) {
    switch (type) {
    case Core::ItemType::Standard: return "items";
    case Core::ItemType::Generator: return "generators";
    case Core::ItemType::GeneratorDetail: return "generator details";
    }
    // Fallback wording for a type that has no case above.
    return "items";
}

std::optional<int> IntOf(const std::string& text) {
    try {
        return Data::DataExtension::ParseInt(text);
    } catch (const std::invalid_argument&) {
        // Only invalid_argument means "not a number" here; another kind of exception passes
        // through and ends the running check in Validate.
        return std::nullopt;
    }
}

std::string Quoted(std::string_view text) { return TableReader::Quoted(text); }

// Free-text columns beside the ID that must agree with it.
constexpr int CategoryColumn = 2;
constexpr int KindColumn = 3;

// The word the item table uses for an item's kind.
std::string KindWord(const Core::ItemData& item) {
    switch (item.ItemType()) {
    case Core::ItemType::Generator: return "generator";
    case Core::ItemType::GeneratorDetail: return "detail";
    case Core::ItemType::Standard: break;
    }
    // IsResource is asked only after the type has been ruled out as generator or detail, so a
    // generator of a resource category is still called a generator.
    return ItemDataExtension::IsResource(item) ? "resource" : "item";
}

// The number a level marker such as "level_12" ends with.
std::optional<int> TrailingNumber(const std::string& text) {
    // Walks back over the digits at the end: for "level_12" start stops at 6, and the rest reads
    // as 12.
    size_t start = text.size();
    while (start > 0 && text[start - 1] >= '0' && text[start - 1] <= '9') --start;
    // No digits at the end means no number. Nine digits are the most that surely fit a 32-bit int,
    // so std::stoi cannot overflow.
    if (start == text.size() || text.size() - start > 9) return std::nullopt;
    return std::stoi(text.substr(start));
}

} // namespace

TableValidator::TableValidator(TableTextLoader loader)
    : _loader(std::move(loader)), _mergeRule(std::make_unique<MergeRule>(_categories)) {}

TableValidator::TableValidator(TableValidator&&) noexcept = default;
// Defined here and not in the header, because the unique_ptr members need the complete table types
// to delete them and the header only forward-declares those.
TableValidator::~TableValidator() = default;

// Fills the reader first and builds the table from it. When building fails the reader may still
// hold a value although null is returned, so callers must judge success by the pointer and not by
// the reader.
template <typename Table>
std::unique_ptr<Table> TableValidator::Load(std::optional<TableReader>& reader) {
    try {
        reader.emplace(StaticDataProvider::ReadTable(_loader, Table::ResourceName));
        return std::make_unique<Table>(*reader);
    } catch (const TableLoadError& error) {
        // Keeps the exact place that the error carries; the handler below has nothing but a
        // message and so reports against the table as a whole.
        _problems.push_back({error.FileName(), error.Row(), error.Column(), error.Line(), error.Problem()});
    } catch (const std::exception& error) {
        ReportTable(std::string(Table::ResourceName) + ".csv", std::string("cannot be read: ") + error.what());
    }
    return nullptr;
}

std::vector<DataProblem> TableValidator::Validate() {
    // A repeated call starts with an empty list, and the loads below replace the tables of the
    // previous run.
    _problems.clear();
    // The game's own loading order.
    _cells = Load<InitialCellsData>(_cellsTable);
    _tasks = Load<TasksDB>(_taskTable);
    _generators = Load<GeneratorsDB>(_generatorTable);
    _items = Load<ItemConfigsDB>(_itemTable);
    _levelUp = Load<LevelUpDB>(_levelUpTable);
    _levels = Load<GameLevelsDB>(_levelTable);
    _characters = Load<CharactersDB>(_characterTable);
    _products = Load<PurchaseDatabase>(_productTable);
    _bullets = Load<BuyBulletsDB>(_bulletTable);
    _backpack = Load<BackpackDB>(_backpackTable);

    // Runs one check method. A table that did not load is skipped, since Load has already reported
    // it. An exception ends only the step that threw it: what that step found before stays in the
    // list, and the later steps still run.
    auto check = [this](bool loaded, const char* fileName, void (TableValidator::*step)()) {
        if (!loaded) return;
        try {
            (this->*step)();
        } catch (const TableLoadError& error) {
            _problems.push_back({error.FileName(), error.Row(), error.Column(), error.Line(), error.Problem()});
        } catch (const std::exception& error) {
            ReportTable(fileName, std::string("cannot be checked: ") + error.what());
        }
    };
    // Problems from loading come first in the list, then those of each step in this order. No step
    // relies on the result of an earlier one.
    check(_items != nullptr, "ItemConfigs.csv", &TableValidator::CheckItemConfigs);
    check(_generators != nullptr, "Generators.csv", &TableValidator::CheckGenerators);
    check(_tasks != nullptr, "Tasks.csv", &TableValidator::CheckTasks);
    check(_levels != nullptr, "GameLevels.csv", &TableValidator::CheckGameLevels);
    check(_levelUp != nullptr, "LevelUp.csv", &TableValidator::CheckLevelUp);
    check(_cells != nullptr, "InitialCells.csv", &TableValidator::CheckInitialCells);
    check(_characters != nullptr, "CharacterConfigs.csv", &TableValidator::CheckCharacters);
    check(_bullets != nullptr, "BuyBulletsConfigsDB.csv", &TableValidator::CheckBuyBullets);
    check(_backpack != nullptr, "Backpack.csv", &TableValidator::CheckBackpack);
    check(_products != nullptr, "PurchaseConfigs.csv", &TableValidator::CheckPurchases);
    return _problems;
}

// Built on the first call and kept for the rest of the program, so the returned reference stays
// valid. CheckCharacters accepts just these names, so a new survivor has to be added here before
// its row passes.
const std::vector<std::string>& TableValidator::KnownSurvivors() {
    static const std::vector<std::string> names{"billy", "dina", "hank", "lucy", "marco", "rebekka"};
    return names;
}

void TableValidator::CheckItemConfigs() {
    const TableReader& table = *_itemTable;
    for (const auto& [item, row] : _items->ItemsInTableOrder()) {
        // An item outside its chain, or a generator without a row in Generators.csv, is reported
        // by this call and the other checks of its row are skipped.
        if (!CheckItemNamed(table, ItemConfigsDB::IdColumn, row, item)) continue;
        CheckCategoryWord(table, CategoryColumn, row, item);
        if (table.IsGiven(KindColumn, row)) {
            std::string kind = table.Text(KindColumn, row);
            std::string expected = KindWord(item);
            if (kind != "item" && kind != "resource" && kind != "generator" && kind != "detail") {
                Report(table, KindColumn, row, "unknown kind " + Quoted(kind) + "; use item, resource, generator or detail");
            } else if (kind != expected) {
                // The article is put together from two pieces: "is a" plus "n " gives "is an
                // item", while "is a" plus a space gives "is a detail".
                Report(table, KindColumn, row,
                       "says " + kind + ", but " + ItemDataExtension::ID(item) + " is a" + (expected == "item" ? "n " : " ") +
                           expected);
            }
        }

        // The row of the merge result is required too: in a chain of five, item 3 needs a row for
        // item 4, while standard item 5 has no result and nothing more to look up.
        std::optional<Core::ItemData> result = _mergeRule->ResultOfPair(item);
        if (result.has_value() && _items->FindConfig(*result) == nullptr) {
            Report(table, ItemConfigsDB::IdColumn, row,
                   ItemDataExtension::ID(item) + " merges into " + ItemDataExtension::ID(*result) +
                       ", which has no row in ItemConfigs.csv");
        }
        // This covers both a last detail that becomes generator 1 and a generator that becomes the
        // next one. If Generators.csv did not load the test is left out, or else each such row
        // would be reported for that one failure.
        if (result.has_value() && result->ItemType() == Core::ItemType::Generator && _generators &&
            _generators->FindGeneratorConfig(*result) == nullptr) {
            Report(table, ItemConfigsDB::IdColumn, row,
                   ItemDataExtension::ID(item) + " merges into " + ItemDataExtension::ID(*result) +
                       ", which has no row in Generators.csv");
        }

        const ItemConfig& config = _items->GetConfig(item);
        // An empty cell means no reward. Otherwise the cell gets one verdict: an unreadable ID
        // comes first, then a reward placed on a generator, and only then is the named item itself
        // looked up.
        if (!config.FirstTimeRewardID().empty()) {
            std::optional<Core::ItemData> reward = ParsedItem(config.FirstTimeRewardID());
            if (!reward.has_value()) {
                Report(table, ItemConfigsDB::FirstTimeRewardColumn, row,
                       "expected an item ID, " + TableReader::Found(config.FirstTimeRewardID()));
            } else if (item.ItemType() == Core::ItemType::Generator) {
                Report(table, ItemConfigsDB::FirstTimeRewardColumn, row,
                       "a generator never pays a first-time reward; leave the cell empty");
            } else {
                CheckItemNamed(table, ItemConfigsDB::FirstTimeRewardColumn, row, *reward);
            }
        }
        // Zero would pass the CheckNotNegative call below, so standard resource items need this
        // stricter test. Generators and details of a resource category are exempt.
        if (ItemDataExtension::IsResource(item) && item.ItemType() == Core::ItemType::Standard && config.Value() < 1) {
            Report(table, ItemConfigsDB::ValueColumn, row,
                   "collecting " + ItemDataExtension::ID(item) + " would pay nothing; expected a value of 1 or more");
        }
        CheckNotNegative(table, ItemConfigsDB::ValueColumn, row, "a value");
        CheckNotNegative(table, ItemConfigsDB::CostSellBulletsColumn, row, "a price");
        CheckNotNegative(table, ItemConfigsDB::CostBuyBulletsColumn, row, "a price");
        CheckNotNegative(table, ItemConfigsDB::CostBuyCrystalsColumn, row, "a price");
    }
}

void TableValidator::CheckGenerators() {
    const TableReader& table = *_generatorTable;
    for (const auto& [generator, row] : _generators->GeneratorsInTableOrder()) {
        // An ID of the wrong type is reported for that alone, without a lookup of its rows; the
        // remaining checks of the row still run.
        if (generator.ItemType() != Core::ItemType::Generator) {
            Report(table, GeneratorsDB::IdColumn, row, ItemDataExtension::ID(generator) + " is not a generator");
        } else {
            CheckItemNamed(table, GeneratorsDB::IdColumn, row, generator);
        }
        const GeneratorConfig& config = _generators->GetGeneratorConfig(generator);
        if (config.Items().empty()) {
            Report(table, GeneratorsDB::ItemsColumn, row, "the generator produces nothing; list its items");
        }
        // A list may name the same output more than once. With the IDs remembered, a list of A, A,
        // B leads to two lookups, and a fault in A is reported once and not per copy.
        std::set<std::string> reported;
        for (const Core::ItemData& output : config.Items()) {
            if (reported.insert(ItemDataExtension::ID(output)).second) {
                CheckItemNamed(table, GeneratorsDB::ItemsColumn, row, output);
            }
        }
        CheckCategoryWord(table, CategoryColumn, row, generator);
        // The count sits right after the item list and repeats what the list already says. It may
        // be left empty, but a given count must agree, which catches a list that was edited
        // without its count.
        constexpr int countColumn = GeneratorsDB::ItemsColumn + 1;
        if (table.IsGiven(countColumn, row)) {
            std::optional<int> count = IntOf(table.Text(countColumn, row));
            if (!count.has_value()) {
                Report(table, countColumn, row,
                       "expected a whole number of items, " + TableReader::Found(table.Text(countColumn, row)));
            } else if (*count != config.Count()) {
                Report(table, countColumn, row,
                       "says " + std::to_string(*count) + " items but the list has " + std::to_string(config.Count()));
            }
        }
        CheckNotNegative(table, GeneratorsDB::CostCrystalsColumn, row, "a price");
        CheckNotNegative(table, GeneratorsDB::ResetCostCrystalsColumn, row, "a price");
    }
}

void TableValidator::CheckTasks() {
    const TableReader& table = *_taskTable;
    if (_tasks->Levels().empty()) ReportTable(table.FileName(), "no orders; game level 1 at least needs its orders");
    std::map<std::string, int> rowOfId;
    for (int row = 1; row < table.Height(); ++row) {
        std::string id = table.Text(TasksDB::IdColumn, row);
        // emplace leaves an existing entry alone, so the map keeps the first row of each ID: if
        // rows 4, 7 and 9 share one, both 7 and 9 are reported as repeating row 4.
        auto [it, added] = rowOfId.emplace(id, row);
        if (!added) {
            Report(table, TasksDB::IdColumn, row, "order ID " + id + " repeats row " + std::to_string(it->second));
        }
        int level = TasksDB::LevelOfTaskId(id);
        if (_levels && !_levels->Levels().contains(level)) {
            Report(table, TasksDB::IdColumn, row, "game level " + std::to_string(level) + " has no row in GameLevels.csv");
        }

        std::string character = table.Text(TasksDB::CharacterColumn, row);
        if (character.empty()) {
            Report(table, TasksDB::CharacterColumn, row, "no character places this order");
        } else if (_characters && _characters->Find(character) == nullptr) {
            Report(table, TasksDB::CharacterColumn, row, Quoted(character) + " has no row in CharacterConfigs.csv");
        }

        bool asksSomething = false;
        for (int column = TasksDB::FirstItemColumnIndex; column <= TasksDB::LastItemColumnIndex; ++column) {
            std::string cell = table.Text(column, row);
            if (cell.empty() || cell == "-") continue;
            // Set before the type is checked, so an order whose only item is of a wrong type is
            // not also reported as asking for nothing.
            asksSomething = true;
            Core::ItemData item = TasksDB::GetItemAmount(cell).ItemData();
            if (item.ItemType() != Core::ItemType::Standard) {
                Report(table, column, row,
                       ItemDataExtension::ID(item) + " can never be handed in: orders count only standard items");
                continue;
            }
            CheckItemNamed(table, column, row, item);
        }
        if (!asksSomething) Report(table, TasksDB::FirstItemColumnIndex, row, "the order asks for nothing");

        CheckNotNegative(table, TasksDB::ExperienceColumn, row, "experience");
        // A reward is not limited to standard items as the requested ones are; it only has to
        // exist and have its rows.
        CheckItemNamed(table, TasksDB::RewardColumn, row, table.RequiredItem(TasksDB::RewardColumn, row));
    }
}

void TableValidator::CheckGameLevels() {
    const TableReader& table = *_levelTable;
    int firstUndefined = 0;
    bool gapReported = false;
    for (int row = 1; row < table.Height(); ++row) {
        if (!table.IsGiven(GameLevelsDB::MarkerColumn, row)) {
            // Remembers the first unmarked row without reporting it yet, because unmarked rows
            // after the last level are allowed. Only a marked row further down turns it into a
            // gap: with rows 1, 2 and 4 marked, row 3 is reported when row 4 is reached. Later
            // gaps are not reported separately.
            if (firstUndefined == 0) firstUndefined = row;
            continue;
        }
        if (firstUndefined != 0 && !gapReported) {
            gapReported = true;
            Report(table, GameLevelsDB::MarkerColumn, firstUndefined,
                   "game level " + std::to_string(firstUndefined) +
                       " is not defined but later levels are; mark every row up to the last level");
        }
        std::optional<int> marked = TrailingNumber(table.Text(GameLevelsDB::MarkerColumn, row));
        // The row number is the game level, so "level_12" in row 11 is reported. A marker that
        // does not end in a number has nothing to compare and passes.
        if (marked.has_value() && *marked != row) {
            Report(table, GameLevelsDB::MarkerColumn, row,
                   "marks game level " + std::to_string(*marked) + ", but this row is game level " + std::to_string(row));
        }
        if (_tasks && !_tasks->HasLevel(row)) {
            Report(table, GameLevelsDB::MarkerColumn, row, "game level " + std::to_string(row) + " has no orders in Tasks.csv");
        }
        for (const Data::RewardItem& reward : _levels->GetLevelConfig(row).Reward().RewardItems()) {
            CheckItemNamed(table, GameLevelsDB::RewardColumn, row, reward.ItemData());
        }
    }
    if (_levels->Levels().empty()) ReportTable(table.FileName(), "no game level is defined; mark row 1 at least");
    const std::map<int, int>& zombies = _levels->ZombiesToKill();
    // The map leads from a zombie's number to the row that names it, which gives the report its
    // place.
    if (zombies.contains(0)) {
        Report(table, GameLevelsDB::ZombieColumn, zombies.at(0), "zombies are numbered from 1; found zombie 0");
    }
    // std::map is sorted by key, so the last entry has the highest number. With zombies 1, 2 and 4
    // the loop reports 3; with none, highest is 0 and the loop does not run. A missing number
    // belongs to no row, hence the report on the whole table.
    int highest = zombies.empty() ? 0 : zombies.rbegin()->first;
    for (int number = 1; number < highest; ++number) {
        if (!zombies.contains(number)) {
            ReportTable(table.FileName(), "no game level kills zombie " + std::to_string(number) + "; zombies 1 to " +
                                              std::to_string(highest) + " each need one");
        }
    }
}

void TableValidator::CheckLevelUp() {
    const TableReader& table = *_levelUpTable;
    // Counts the complete rows and does not follow the level that was read. Levels 1, 3, 4
    // therefore give two reports: 3 where 2 was expected and 4 where 3 was expected.
    int expected = 1;
    std::optional<int> previousExp;
    for (int row = 1; row < table.Height(); ++row) {
        // A row that lacks its level or its experience is passed over and does not advance the
        // expected level.
        if (!table.IsGiven(LevelUpDB::LevelColumn, row) || !table.IsGiven(LevelUpDB::ExpColumn, row)) continue;
        int level = table.RequiredInt(LevelUpDB::LevelColumn, row);
        int exp = table.RequiredInt(LevelUpDB::ExpColumn, row);
        if (level != expected) {
            Report(table, LevelUpDB::LevelColumn, row,
                   "expected player level " + std::to_string(expected) + ": player levels run 1, 2, 3, ... in order");
        }
        // Experience must rise strictly, so 0, 100, 100 is reported at the third row. The first
        // row has no previous value to compare with.
        if (previousExp.has_value() && exp <= *previousExp) {
            Report(table, LevelUpDB::ExpColumn, row,
                   "experience " + std::to_string(exp) + " is not above the previous level's " + std::to_string(*previousExp));
        }
        CheckNotNegative(table, LevelUpDB::ExpColumn, row, "experience");
        const LevelUpConfig* config = _levelUp->Find(level);
        if (config != nullptr) {
            for (const Data::RewardItem& reward : config->Reward().RewardItems()) {
                CheckItemNamed(table, LevelUpDB::RewardColumn, row, reward.ItemData());
            }
        }
        // Updated even after a report, so each row is compared with its direct predecessor: in 0,
        // 100, 50, 60 only the 50 is reported.
        previousExp = exp;
        ++expected;
    }
    // Still 1 only if no complete row was seen.
    if (expected == 1) ReportTable(table.FileName(), "no player level is defined; player level 1 starts at 0 experience");
}

void TableValidator::CheckInitialCells() {
    const TableReader& table = *_cellsTable;
    // The board size also serves as the highest player level that opens a cell. Changing the
    // constant moves both limits, but the messages below spell out 7 and need to be changed by
    // hand.
    constexpr int size = InitialCellsData::BoardSize;
    // Unlike the other tables, this one is read from row 0, since its first line is already part
    // of the board.
    for (int line = 0; line < table.Height(); ++line) {
        for (int x = 0; x < table.Width(); ++x) {
            if (line >= size || x >= size) {
                if (table.IsGiven(x, line)) Report(table, x, line, "the board is 7 x 7; this field is never read");
                continue;
            }
            // The first part of a cell is the player level that opens it, and the third is its
            // item or the mark for an empty cell.
            std::vector<std::string> parts = TableReader::Split(table.Text(x, line), ';');
            int level = Data::DataExtension::ParseInt(parts[0]);
            if (level < 1 || level > size) {
                Report(table, x, line, "player level " + std::to_string(level) + " never opens a cell; use 1 to 7");
            }
            if (parts[2] != InitialCellsData::EmptyCell) {
                CheckItemNamed(table, x, line, ItemDataExtension::ToItemData(parts[2]));
            }
        }
    }
    // A level without cells has no field to point at, so it is reported for the table as a whole.
    for (int level = 1; level <= size; ++level) {
        if (!_cells->Levels().contains(level)) {
            ReportTable(table.FileName(), "player level " + std::to_string(level) +
                                              " opens no cell; each of player levels 1 to 7 opens part of the board");
        }
    }
}

void TableValidator::CheckCharacters() {
    const TableReader& table = *_characterTable;
    const std::vector<std::string>& known = KnownSurvivors();
    for (int row = 1; row < table.Height(); ++row) {
        // A row without a name is skipped entirely, its amount included.
        if (!table.IsGiven(CharactersDB::NameColumn, row)) continue;
        std::string name = table.Text(CharactersDB::NameColumn, row);
        // The comparison is exact, so a different capital letter is enough for a report.
        if (std::find(known.begin(), known.end(), name) == known.end()) {
            std::string names;
            for (const std::string& survivor : known) names += (names.empty() ? "" : ", ") + survivor;
            Report(table, CharactersDB::NameColumn, row,
                   Quoted(name) + " is no survivor the game can show; the survivors are " + names);
        }
        CheckNotNegative(table, CharactersDB::EarnCountColumn, row, "an amount");
    }
}

void TableValidator::CheckBuyBullets() {
    const TableReader& table = *_bulletTable;
    for (int row = 1; row < table.Height(); ++row) {
        // Rows without an ID are ignored, whatever their prices and amounts say.
        if (!table.IsGiven(BuyBulletsDB::IdColumn, row)) continue;
        CheckNotNegative(table, BuyBulletsDB::CrystalsCostColumn, row, "a price");
        CheckNotNegative(table, BuyBulletsDB::BulletsAmountColumn, row, "an amount");
    }
}

void TableValidator::CheckBackpack() {
    const TableReader& table = *_backpackTable;
    int firstUnused = 0;
    int firstPriced = 0;
    for (int row = 1; row < table.Height(); ++row) {
        // Done before the slot is looked at, so a negative price is reported on an unused row as
        // well.
        CheckNotNegative(table, BackpackDB::PriceColumn, row, "a price");
        if (!table.IsGiven(BackpackDB::SlotColumn, row)) {
            if (firstUnused == 0) firstUnused = row;
            continue;
        }
        if (firstUnused != 0) {
            Report(table, BackpackDB::SlotColumn, firstUnused,
                   "slot " + std::to_string(firstUnused) + " is not used but later slots are");
            firstUnused = -1;
        }
        int price = table.RequiredInt(BackpackDB::PriceColumn, row);
        // Stays at the first used slot that costs something. With prices 0, 0, 50, 0 it becomes 3,
        // and slot 4 is then reported as free after a priced one. Unused rows take no part in
        // this.
        if (price != 0 && firstPriced == 0) firstPriced = row;
        if (price == 0 && firstPriced != 0) {
            Report(table, BackpackDB::PriceColumn, row,
                   "slot " + std::to_string(row) + " is free but slot " + std::to_string(firstPriced) +
                       " before it is priced; free slots must come first");
        }
    }
}

void TableValidator::CheckPurchases() {
    const TableReader& table = *_productTable;
    for (int row = 1; row < table.Height(); ++row) {
        // The row is not skipped after this report, so its amounts are checked in the same run.
        if (!table.IsGiven(PurchaseDatabase::IdColumn, row)) {
            Report(table, PurchaseDatabase::IdColumn, row, "every row is a product and needs its store product ID");
        }
        CheckNotNegative(table, PurchaseDatabase::CrystalsColumn, row, "an amount");
        for (int column : {PurchaseDatabase::EnergyColumn, PurchaseDatabase::BulletsColumn}) {
            // CheckNotNegative says nothing about text that is not a number, so that case is
            // reported here, and a cell never gets both reports.
            if (table.IsGiven(column, row) && !IntOf(table.Text(column, row)).has_value()) {
                Report(table, column, row,
                       "expected a whole number, " + TableReader::Found(table.Text(column, row)) + " (it pays nothing)");
            }
            CheckNotNegative(table, column, row, "an amount");
        }
    }
}

// Checks in two stages: first that the item's number lies within its category's chain, then that
// the tables have the rows it needs. An item that fails the first stage gets no report about
// missing rows. Returns true only if nothing was reported.
bool TableValidator::CheckItemNamed(const TableReader& table, int column, int row, const Core::ItemData& item) {
    std::string id = ItemDataExtension::ID(item);
    if (!_categories.Exists(item)) {
        std::optional<std::string> category = ItemDataExtension::CategoryName(item);
        std::string why = "unknown category";
        // The chain can be described only for a known category. A length of 0 yields "has no
        // generators", for example, and a length of 8 yields "has items 1 to 8".
        if (category.has_value() && _categories.All().contains(item.Category())) {
            int length = _categories.ChainLength(item);
            why = length == 0 ? *category + " has no " + ChainWord(item.ItemType())
                              : *category + " has " + ChainWord(item.ItemType()) + " 1 to " + std::to_string(length);
        }
        Report(table, column, row, id + " is not an item: " + why);
        return false;
    }
    bool ok = true;
    // The lookup uses the unlocked form, so a locked item on the board is matched with the same
    // row as a free one.
    if (_items && _items->FindConfig(ItemDataExtension::With(item, false)) == nullptr) {
        Report(table, column, row, id + " has no row in ItemConfigs.csv");
        ok = false;
    }
    // Not an alternative to the test above: a generator that lacks both rows gets two reports, so
    // both can be put right at once.
    if (item.ItemType() == Core::ItemType::Generator && _generators && _generators->FindGeneratorConfig(item) == nullptr) {
        Report(table, column, row, id + " has no row in Generators.csv");
        ok = false;
    }
    return ok;
}

void TableValidator::CheckCategoryWord(const TableReader& table, int column, int row, const Core::ItemData& item) {
    if (!table.IsGiven(column, row)) return;
    std::optional<std::string> category = ItemDataExtension::CategoryName(item);
    std::string word = table.Text(column, row);
    // An item without a category name offers nothing to compare with, so its word passes unread.
    if (category.has_value() && word != *category) {
        Report(table, column, row, "says category " + Quoted(word) + ", but " + ItemDataExtension::ID(item) + " is " + *category);
    }
}

void TableValidator::CheckNotNegative(const TableReader& table, int column, int row, const char* what) {
    // A cell that does not parse as a whole number passes here, so a caller that cares about the
    // format must check it separately. The what text completes the message, as in "expected a
    // price of 0 or more, found -5".
    std::optional<int> value = IntOf(table.Text(column, row));
    if (value.has_value() && *value < 0) {
        Report(table, column, row, std::string("expected ") + what + " of 0 or more, found " + std::to_string(*value));
    }
}

// Turns a failed parse into an empty result, so that CheckItemConfigs can report the cell and go
// on; an exception would end that check at the first bad ID.
std::optional<Core::ItemData> TableValidator::ParsedItem(const std::string& id) const {
    try {
        return ItemDataExtension::ToItemData(id);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void TableValidator::Report(const TableReader& table, int column, int row, const std::string& text) {
    // The parameters come as column, row, but DataProblem is filled in field order, row before
    // column. The line number is looked up from the row, so callers never pass it.
    _problems.push_back({table.FileName(), row, column, table.Grid().LineNumber(row), text});
}

void TableValidator::ReportTable(const std::string& fileName, const std::string& text) {
    _problems.push_back({fileName, DataProblem::NoPosition, DataProblem::NoPosition, DataProblem::NoPosition, text});
}

} // namespace Services
