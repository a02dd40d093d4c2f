#pragma once

#include "engine/storage/IKeyValueStore.h"
#include "engine/storage/StoreUndoLog.h"

#include <chrono>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

// The store could not be opened at all: a folder in the file's place, no permission on
// the folder, a path that cannot exist.
class StoreOpenError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One SQLite file with a table prefs(key, value), WAL journal, synchronous=NORMAL:
// a crash never leaves half a save. Reads come from memory; writes of a frame are
// committed together in one transaction.
//
// Opening checks the file (quick_check): a broken index is rebuilt; a file that is empty,
// not a database or damaged is kept aside under a dated name and what can still be read
// of it, row by row, goes into a new file. A commit that fails keeps its writes pending
// and is tried again after a growing pause, not every frame.
class SqliteKeyValueStore final : public IKeyValueStore {
public:
    explicit SqliteKeyValueStore(const std::string& path);
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;
    ~SqliteKeyValueStore() override;

    std::string GetString(const std::string& key) const override;
    void SetString(const std::string& key, const std::string& value) override;
    void TakeString(const std::string& key, std::string&& value) override;
    void ShareString(const std::string& key, std::shared_ptr<const std::string> value) override;
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    std::vector<std::string> Keys() const override;
    std::size_t WriteMark() const override { return _undo.Mark(); }
    bool DiscardWritesSince(std::size_t mark) override { return _undo.UndoTo(mark, _values, &_dirty); }

    bool HasPendingWrites() const override { return !_dirty.empty(); }
    std::string WriteError() const override { return _writeError; }
    std::string OpenRepairNote() const override { return _repairNote; }

    const std::string& Path() const { return _path; }
    int CommitCount() const { return _commitCount; }
    // Commits synced into the file (CommitDurably): once per focus loss and per quit.
    int DurableCommitCount() const { return _durableCommitCount; }
    // The values as the last successful commit left them on disk.
    std::map<std::string, std::string> CommittedValues() const;
    // Where a damaged file was kept, or empty.
    const std::string& KeptAsidePath() const { return _keptAside; }

    // Lets the file grow by at most `pages` more pages, as a full disk would (tests).
    void LimitGrowth(int pages);

    static constexpr std::chrono::milliseconds FirstRetryDelay{500};
    static constexpr std::chrono::milliseconds LongestRetryDelay{30000};

protected:
    void CommitWrites() override;
    void CommitWritesDurably() override;
    void ApplyBatching(bool batching) override;

private:
    // A write of the text the file already holds (a record saved unchanged) is no write.
    void Put(const std::string& key, StoreUndoLog::Text value);
    void OpenChecked();
    void OpenConnection();
    void Close();
    void Execute(const char* sql);
    std::string QuickCheck();
    void LoadAll();
    void RecoverInto(const std::string& reason);
    std::vector<std::pair<std::string, std::string>> RowsOfDamagedFile();
    std::vector<std::pair<std::string, std::string>> ReadableRows();
    std::string KeepAside(const std::string& reason);
    bool TryCommit();
    void NoteFailure(const std::string& reason);
    // Prepared once per connection and kept: preparing costs more than writing a small record.
    sqlite3_stmt* Prepared(sqlite3_stmt*& statement, const char* sql);
    // Runs a prepared statement to its end and resets it; throws with SQLite's code.
    void Step(sqlite3_stmt* statement);
    void FinalizeStatements();

    std::string _path;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _begin = nullptr;
    sqlite3_stmt* _commit = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _remove = nullptr;
    StoreUndoLog::Values _values;
    StoreUndoLog::Values _committed;
    std::set<std::string> _dirty;
    StoreUndoLog _undo;
    bool _batching = false;
    bool _readOnly = false;
    int _commitCount = 0;
    int _durableCommitCount = 0;

    std::string _writeError;
    std::string _repairNote;
    std::string _keptAside;
    std::chrono::steady_clock::time_point _nextTry{};
    std::chrono::milliseconds _retryDelay{0};
};

} // namespace Engine
