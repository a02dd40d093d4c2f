#include "src/core/backpack/BackpackSession.h"

#include "engine/script/ScriptTargets.h"
#include "engine/storage/IKeyValueStore.h"

#include <algorithm>
#include <map>

using namespace Tests;

namespace {

// A store like the SQLite one: while the frame loop runs, writes wait until the frame's
// commit. Each commit is kept, so a test can look at what a kill at any later moment
// would leave on disk: the last commit before it, without the writes still waiting.
class CommitLogStore final : public Engine::IKeyValueStore {
public:
    using Values = std::map<std::string, std::string>;

    std::string GetString(const std::string& key) const override {
        if (auto it = _pending.find(key); it != _pending.end()) return it->second;
        auto it = _durable.find(key);
        return it == _durable.end() ? std::string() : it->second;
    }
    void SetString(const std::string& key, const std::string& value) override {
        _pending[key] = value;
        if (!_batching) CommitWrites();
    }
    bool HasKey(const std::string& key) const override { return _pending.count(key) || _durable.count(key); }
    void DeleteKey(const std::string& key) override {
        _pending.erase(key);
        _durable.erase(key);
    }
    std::vector<std::string> Keys() const override {
        std::vector<std::string> keys;
        for (const auto& [key, value] : _durable) keys.push_back(key);
        for (const auto& [key, value] : _pending)
            if (!_durable.count(key)) keys.push_back(key);
        std::sort(keys.begin(), keys.end());
        return keys;
    }
    bool HasPendingWrites() const override { return !_pending.empty(); }

    const std::vector<Values>& Commits() const { return _commits; }

protected:
    void CommitWrites() override {
        if (_pending.empty()) return;
        for (auto& [key, value] : _pending) _durable[key] = value;
        _pending.clear();
        _commits.push_back(_durable);
    }
    void ApplyBatching(bool batching) override {
        _batching = batching;
        if (!batching) CommitWrites();
    }

private:
    Values _durable;
    Values _pending;
    std::vector<Values> _commits;
    bool _batching = false;
};

// Two weapon_1 make a weapon_2: counting weapon_1 as 1 and weapon_2 as 2, merges keep the
// sum, and a lost or doubled item changes it.
int WeaponWorth(const Core::ItemData& item) {
    if (item.Category() != 1 || item.ItemType() != Core::ItemType::Standard || item.Number() <= 0) return 0;
    return 1 << (item.Number() - 1);
}

int WeaponWorth(const Data::GameStateProgress& state) {
    int worth = 0;
    for (const auto& cell : state.BoardState.CellsData()) worth += WeaponWorth(cell.ItemData());
    for (const auto& item : state.BackpackProgress.Items()) worth += WeaponWorth(item.ItemData());
    for (const auto& item : state.Gift.Items()) worth += WeaponWorth(item);
    return worth;
}

class BackpackKill : public BackpackSession {
protected:
    CommitLogStore log;
    Engine::MemoryKeyValueStore restartStore;
    bool onRestart = false;
    Engine::IKeyValueStore& Store() override { return onRestart ? static_cast<Engine::IKeyValueStore&>(restartStore) : log; }

    Engine::Vector2 CellOf(const std::string& id) {
        for (Core::Item* item : GetBoard().Items())
            if (Core::ItemDataExtension::ID(item->ItemData()) == id)
                return UI::GameScreenBuilder::CellCenter(item->Cell()->Coord);
        ADD_FAILURE() << "no " << id << " on the board";
        return {};
    }
};

} // namespace

// Storing and taking out change the backpack in memory and the board's save writes the
// whole game state, board and backpack in one record; the gift box and the window's tap
// go the same way. Whatever frame the game is killed in, what is on disk holds each item
// in exactly one place, and a start from it shows the same.
TEST_F(BackpackKill, AKillAtAnyFrameLeavesEveryItemInExactlyOnePlace) {
    Data::GameStateProgress start = WithBackpack(Level1({{{1, 1}, "weapon_1"}, {{2, 1}, "weapon_1"}, {{3, 1}, "weapon_2"}}), {});
    start.Gift.Add(Id("weapon_1"));
    const int worth = WeaponWorth(start);
    StartWith(start);

    DragCellToBackpack(1, 1); // store
    Tap(SlotCentre(0));       // back to a random cell by a tap
    RunSeconds(0.5);
    DragCellToBackpack(3, 1);                // store weapon_2
    DragSlotToCell(0, 4, 1);                 // drag it out onto a free cell
    DragCellToBackpack(2, 1);                // store weapon_1
    Drag(SlotCentre(0), CellOf("weapon_1")); // out onto the other weapon_1: a merge
    Tap(Target("gift"));                     // the gift box's weapon_1 onto the board
    RunSeconds(1);
    DragCellToBackpack(4, 1); // store weapon_2 again, then send it from the window
    Tap(Target("backpack-window"));
    RunSeconds(1);
    Tap(Target("backpack-window-item-1"));
    RunSeconds(1);

    const auto& commits = log.Commits();
    // The saved start, then one commit for each of the nine steps: each is one frame's writes.
    ASSERT_GE(commits.size(), 10u);
    for (std::size_t i = 0; i < commits.size(); ++i) {
        auto found = commits[i].find("GameStateProgress");
        ASSERT_NE(found, commits[i].end()) << "commit " << i;
        auto state = Engine::FromJson<Data::GameStateProgress>(found->second);
        EXPECT_EQ(WeaponWorth(state), worth) << "a kill after commit " << i << " leaves " << found->second;
    }
    auto last = Engine::FromJson<Data::GameStateProgress>(commits.back().at("GameStateProgress"));
    EXPECT_EQ(last.BackpackProgress.Count(), 0);
    EXPECT_EQ(last.Gift.Count(), 0);

    // A start from any of them shows each item once, on the board or in the strip.
    std::vector<CommitLogStore::Values> kept = commits;
    onRestart = true;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        SCOPED_TRACE("start after commit " + std::to_string(i));
        for (const auto& [key, value] : kept[i]) restartStore.SetString(key, value);
        Start();
        auto state = Engine::FromJson<Data::GameStateProgress>(kept[i].at("GameStateProgress"));
        int shown = 0;
        for (Core::Item* item : GetBoard().Items()) shown += WeaponWorth(item->ItemData());
        for (int s = 0; s < Backpack().Count(); ++s) shown += WeaponWorth(Backpack().ItemAt(s)->ItemData());
        for (const auto& item : state.Gift.Items()) shown += WeaponWorth(item);
        EXPECT_EQ(shown, worth);
    }
}
