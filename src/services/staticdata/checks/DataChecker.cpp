/*
 * Adds to the table validator's findings the checks that look across tables: whether orders can be
 * made, whether the tutorial fits its board and whether the needed texts exist. Check runs the
 * validator first because the later checks read the tables it parsed. The order and tutorial
 * checks are skipped unless tasks, generators and cells are all present, while the localization
 * check runs with whatever tables there are. Findings from each step gather in the validator's own
 * problem list, which Check returns as a copy.
 */
#include "services/staticdata/checks/DataChecker.h"

#include "data/items/ItemDataExtension.h"
#include "localization/LocalizationChecker.h"
#include "localization/TextKeys.h"
#include "services/staticdata/checks/ItemReachability.h"
#include "services/staticdata/checks/MergeRule.h"
#include "services/staticdata/checks/TutorialBoard.h"
#include "services/staticdata/tables/GameLevelsDB.h"
#include "services/staticdata/tables/GeneratorsDB.h"
#include "services/staticdata/tables/InitialCellsData.h"
#include "services/staticdata/tables/ItemConfigsDB.h"
#include "services/staticdata/tables/LevelUpDB.h"
#include "services/staticdata/tables/TasksDB.h"

#include <algorithm>
#include <map>
#include <vector>

namespace Services {

using Core::ItemDataExtension;

DataChecker::DataChecker(TableTextLoader loader) : _validator(std::move(loader)) {}

DataChecker::~DataChecker() = default;

std::vector<DataProblem> DataChecker::Check() {
    _validator.Validate();
    // Both guarded checks also dereference _mergeRule, and this one _taskTable, so the validator
    // must have set those whenever these three tables exist.
    if (_validator._tasks && _validator._generators && _validator._cells) CheckOrdersCanBeMade();
    if (_validator._tasks && _validator._generators && _validator._cells) CheckTutorialBoard();
    CheckLocalization();
    return _validator._problems;
}

namespace {

// What the tutorial's steps take for granted on the level-1 board, cell by cell.
enum class TutorialCell { Generator, Empty, FreeItem, WebbedCopy };
// One expectation: the cell, what it must hold and the tutorial step that depends on it. The step
// text is placed before ", but it holds ..." in the problem, so it must read as the first half of
// a sentence.
struct TutorialAssumption {
    Core::Vector2Int cell;
    TutorialCell holds;
    const char* step;
};
constexpr TutorialAssumption TutorialAssumptions[] = {
    {TutorialBoard::Generator, TutorialCell::Generator, "the generator step taps an unlocked generator"},
    {TutorialBoard::MergeFrom, TutorialCell::Empty, "the generator fills the first merge cell"},
    {TutorialBoard::MergeTo, TutorialCell::Empty, "the generator fills the second merge cell"},
    {TutorialBoard::WebFree, TutorialCell::FreeItem, "the web step drags a free item"},
    {TutorialBoard::WebLocked, TutorialCell::WebbedCopy, "the web step frees a webbed copy of it"},
};

std::string CellText(Core::Vector2Int cell) { return "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")"; }

} // namespace

// The guided first minutes point at fixed cells of the level-1 board and expect the
// first generator's items and the first order to match.
void DataChecker::CheckTutorialBoard() {
    TableValidator& v = _validator;
    constexpr const char* File = "InitialCells.csv";
    // Without a board for player level 1 there is nothing to compare, and the check ends without a
    // report.
    if (!v._cells->Levels().contains(1)) return;
    // An opened but empty cell is an entry with an empty item, so a null from at() means that the
    // cell is not opened at all. The pointers at() returns point into this map, which must not
    // change while they are used.
    std::map<std::pair<int, int>, Core::ItemData> board;
    for (const Core::CellData& cell : v._cells->GetInitialCellsForLevel(1).UnlockedCellsWithContent())
        board[{cell.Coord().x, cell.Coord().y}] = cell.ItemData();
    auto at = [&](Core::Vector2Int cell) -> const Core::ItemData* {
        auto found = board.find({cell.x, cell.y});
        return found == board.end() ? nullptr : &found->second;
    };
    auto fail = [&](const TutorialAssumption& assumption, const std::string& found) {
        v.ReportTable(File, "tutorial cell " + CellText(assumption.cell) + ": " + assumption.step + ", but " + found);
    };
    // A mismatch does not end the loop, so one run reports each cell that is wrong. The checks
    // after the loop need all the assumptions to hold.
    bool fits = true;
    for (const TutorialAssumption& assumption : TutorialAssumptions) {
        const Core::ItemData* item = at(assumption.cell);
        if (!item) {
            fail(assumption, "player level 1 does not open it");
            fits = false;
            continue;
        }
        std::string id = item->IsEmpty() ? "nothing" : ItemDataExtension::ID(*item);
        bool ok = false;
        switch (assumption.holds) {
        case TutorialCell::Generator: ok = item->ItemType() == Core::ItemType::Generator && !item->IsLocked(); break;
        case TutorialCell::Empty: ok = item->IsEmpty(); break;
        case TutorialCell::FreeItem: ok = !item->IsEmpty() && !item->IsLocked(); break;
        case TutorialCell::WebbedCopy: {
            // The copy is compared with whatever stands on WebFree. If that cell is not opened,
            // free is null and this assumption fails too, besides the report for WebFree itself.
            const Core::ItemData* free = at(TutorialBoard::WebFree);
            ok = !item->IsEmpty() && item->IsLocked() && free && free->IsSame(*item);
            break;
        }
        }
        if (!ok) {
            fail(assumption, "it holds " + id + (item->IsLocked() ? " (webbed)" : ""));
            fits = false;
        }
    }
    // Past this point the generator cell is known to be opened and to hold an unlocked generator,
    // so at() can be dereferenced below.
    if (!fits) return;

    const Core::ItemData generator = *at(TutorialBoard::Generator);
    const GeneratorConfig* config = v._generators->FindGeneratorConfig(generator);
    if (!config) return;
    const std::vector<Core::ItemData>& items = config->Items();
    std::string name = ItemDataExtension::ID(generator);
    // The order of Items() matters: the first two entries stand for the first two items the player
    // gets. If they differ there is no first merge, and the remaining checks would have nothing to
    // build on.
    if (items.size() < 2 || !(items[0] == items[1])) {
        v.ReportTable(File, "tutorial: " + name + " must first make two equal items for the first merge");
        return;
    }
    // The generator drops into its nearest free cells, a tie going to the cell opened first
    // (the table's order for one player level); the merge cells must be the two nearest.
    std::vector<std::pair<int, Core::Vector2Int>> free;
    for (const Core::CellData& cell : v._cells->GetInitialCellsForLevel(1).UnlockedCellsWithContent())
        if (cell.IsEmpty()) {
            // Squared distance sorts like real distance without a root: a cell one step aside
            // scores 1, a diagonal neighbour 2, a cell two steps aside 4.
            int dx = cell.Coord().x - TutorialBoard::Generator.x, dy = cell.Coord().y - TutorialBoard::Generator.y;
            free.push_back({dx * dx + dy * dy, cell.Coord()});
        }
    // The stable sort keeps the table's order among equal distances, which is the tie rule
    // described above; a plain std::sort could swap them and change which cells come first.
    std::stable_sort(free.begin(), free.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // The sequence is checked too: MergeFrom must come first and MergeTo second, so the same two
    // cells the other way round are reported.
    if (free.size() < 2 || !(free[0].second == TutorialBoard::MergeFrom) || !(free[1].second == TutorialBoard::MergeTo))
        v.ReportTable(File, "tutorial: the cells nearest to " + name + " must be the merge cells " +
                                CellText(TutorialBoard::MergeFrom) + " and " + CellText(TutorialBoard::MergeTo));
    // Empty when the pair has no merge result; then no order can match, and the problem below says
    // "a merge" instead of an item ID.
    std::optional<Core::ItemData> merged = v._mergeRule->ResultOfPair(items[0]);
    if (!v._tasks->Levels().contains(1) || v._tasks->Levels().at(1).TaskConfigsList().empty()) return;
    const TaskConfig first = v._tasks->Levels().at(1).TaskConfigsList().front();
    // One matching entry in the order is enough; the amount asked for is not compared.
    bool asked = false;
    for (const Core::ItemAmount& amount : first.ItemAmounts())
        if (merged && amount.ItemData().IsSame(*merged)) asked = true;
    if (!asked)
        v.ReportTable("Tasks.csv", "tutorial: the first order " + first.ID() + " must ask for " +
                                       (merged ? ItemDataExtension::ID(*merged) : std::string("a merge")) + ", the merge of " +
                                       name + "'s first two items");
}

// Every order can be made by its level from what every player has by then.
void DataChecker::CheckOrdersCanBeMade() {
    TableValidator& v = _validator;
    const TableReader& table = *v._taskTable;
    // The map walks game levels in ascending order whatever the order of the rows, and the
    // experience sum below depends on that. Row numbers are kept so that a problem can point at
    // its cell; row 0, the header, is skipped.
    std::map<int, std::vector<int>> rowsOfLevel;
    for (int row = 1; row < table.Height(); ++row) {
        rowsOfLevel[TasksDB::LevelOfTaskId(table.Text(TasksDB::IdColumn, row))].push_back(row);
    }

    // Experience from the orders of the game levels already walked. It grows at the end of each
    // pass, so a level's own orders do not help it: if levels 1 and 2 pay 30 and 50, the checks of
    // levels 1, 2 and 3 see 0, 30 and 80.
    long long experienceBefore = 0;
    for (const auto& [level, rows] : rowsOfLevel) {
        // Built afresh for each game level and filled with everything from before it, so nothing
        // carries over from the previous pass.
        ItemReachability reachability(*v._generators, *v._mergeRule);
        // What every player has by then: the first board, the board areas and rewards of
        // the player levels that the earlier orders' experience alone reaches, and the
        // rewards of the earlier game levels and their orders.
        int playerLevel = 1;
        // The highest level whose threshold is met wins, wherever its row stands. With 20 needed
        // for level 2 and 60 for level 3, an experience of 30 gives level 2. Without a level-up
        // table it stays 1.
        if (v._levelUp) {
            for (const LevelUpConfig& config : v._levelUp->LevelUpConfigs()) {
                if (config.Exp() <= experienceBefore) playerLevel = std::max(playerLevel, config.Level());
            }
        }
        for (const auto& [openedAt, cells] : v._cells->Levels()) {
            if (openedAt < 1 || openedAt > playerLevel) continue;
            for (const Core::CellData& cell : cells.UnlockedCellsWithContent()) reachability.AddOnce(cell.ItemData());
        }
        if (v._levelUp) {
            for (const LevelUpConfig& config : v._levelUp->LevelUpConfigs()) {
                // Players start at level 1 without reaching it, so a reward listed for that level
                // is not counted.
                if (config.Level() < 2 || config.Level() > playerLevel) continue;
                for (const Core::ItemData& item : config.Reward().Items()) reachability.AddOnce(item);
            }
        }
        for (const auto& [earlier, conditions] : v._tasks->Levels()) {
            // Stopping at the first level that is not earlier relies on Levels() being in
            // ascending order. The level's own rewards stay out as well, so one order cannot count
            // on another of the same level.
            if (earlier >= level) break;
            for (const TaskConfig& task : conditions.TaskConfigsList()) {
                for (const Core::ItemData& item : task.RewardItemsList().Items()) reachability.AddOnce(item);
            }
            if (v._levels && v._levels->Levels().contains(earlier)) {
                for (const Core::ItemData& item : v._levels->GetLevelConfig(earlier).Reward().Items()) {
                    reachability.AddOnce(item);
                }
            }
        }
        // Must follow the last AddOnce, since the CanMake calls below ask what follows from
        // everything gathered so far.
        reachability.Solve();

        for (int row : rows) {
            for (int column = TasksDB::FirstItemColumnIndex; column <= TasksDB::LastItemColumnIndex; ++column) {
                // The raw cell is parsed again instead of using the TaskConfig, because the
                // problem has to name the column. An empty cell and "-" both mean that the slot is
                // unused.
                std::string cell = table.Text(column, row);
                if (cell.empty() || cell == "-") continue;
                Core::ItemData item = TasksDB::GetItemAmount(cell).ItemData();
                // Only standard items of a known category are judged for reachability; other
                // entries are passed over here.
                if (item.ItemType() != Core::ItemType::Standard || !v._categories.Exists(item)) continue;
                if (!reachability.CanMake(item)) {
                    v.Report(table, column, row,
                             ItemDataExtension::ID(item) + " cannot be made by game level " + std::to_string(level) +
                                 " from the generators and items given before it");
                }
            }
        }
        for (const TaskConfig& task : v._tasks->GetLevelTasks(level).TaskConfigsList()) {
            experienceBefore += task.ExperienceReward();
        }
    }
}

void DataChecker::CheckLocalization() {
    using LocalizeService::LocalizationChecker;
    using LocalizeService::TextKeys;
    TableValidator& v = _validator;
    // Starts with the keys the code itself uses, then adds those derived from table rows, each
    // with a note of where it is needed. A table that was not loaded simply adds no keys.
    std::vector<LocalizationChecker::RequiredKey> keys = LocalizationChecker::CodeKeys();
    for (const auto& [number, config] : v._categories.All())
        if (auto category = ItemDataExtension::CategoryName(number))
            keys.push_back({TextKeys::ItemWindowTitlePrefix + *category, "the code (the item window of " + *category + ")"});
    // Every item and generator shows its name.
    if (v._itemTable)
        for (int row = 1; row < v._itemTable->Height(); ++row)
            if (auto item = v.ParsedItem(v._itemTable->Text(ItemConfigsDB::IdColumn, row)))
                keys.push_back({ItemDataExtension::NameKey(*item), "ItemConfigs.csv row " + std::to_string(row)});
    // A row whose ID gives no item from ParsedItem adds no key, as for the item table above.
    if (v._generatorTable)
        for (int row = 1; row < v._generatorTable->Height(); ++row)
            if (auto item = v.ParsedItem(v._generatorTable->Text(GeneratorsDB::IdColumn, row)))
                keys.push_back({ItemDataExtension::NameKey(*item), "Generators.csv row " + std::to_string(row)});
    if (v._characterTable)
        for (int row = 1; row < v._characterTable->Height(); ++row)
            if (std::string name = v._characterTable->Text(0, row); !name.empty()) {
                // One character row calls for two texts, the description and the name, whose key
                // is the description key plus a suffix; both point back to the same row.
                std::string usedBy = "CharacterConfigs.csv row " + std::to_string(row);
                keys.push_back({TextKeys::CharacterDescriptionPrefix + name, usedBy});
                keys.push_back({TextKeys::CharacterDescriptionPrefix + name + TextKeys::CharacterNameSuffix, usedBy});
            }
    // The shop shows each store product by its title.
    if (v._productTable)
        for (int row = 1; row < v._productTable->Height(); ++row)
            if (std::string id = v._productTable->Text(0, row); !id.empty())
                keys.push_back({id + TextKeys::ProductTitleSuffix, "PurchaseConfigs.csv row " + std::to_string(row)});
    // These problems carry a row and a line but no column, so they go into the list directly with
    // NoPosition in its place.
    for (const LocalizationChecker::Problem& problem : LocalizationChecker::Check(v._loader, keys))
        v._problems.push_back({problem.FileName, problem.Row, DataProblem::NoPosition, problem.Line, problem.Text});
}

} // namespace Services
