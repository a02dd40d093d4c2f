#pragma once

#include "engine/storage/IKeyValueStore.h"

#include <map>
#include <set>
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

// The store could not be opened: no permission, not a database, a broken file.
class StoreOpenError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One SQLite file with a table prefs(key, value), WAL journal, synchronous=NORMAL:
// a crash never leaves half a save. Reads come from memory; writes of a frame are
// committed together in one transaction.
class SqliteKeyValueStore final : public IKeyValueStore {
public:
    explicit SqliteKeyValueStore(const std::string& path);
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;
    ~SqliteKeyValueStore() override;

    std::string GetString(const std::string& key) const override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void Commit() override;
    void SetBatching(bool batching) override;

    const std::string& Path() const { return _path; }
    int CommitCount() const { return _commitCount; }

private:
    void Execute(const char* sql);
    void LoadAll();
    // Prepared once and kept: preparing costs more than writing a small record.
    sqlite3_stmt* Prepared(sqlite3_stmt*& statement, const char* sql);
    void Run(sqlite3_stmt*& statement, const char* sql);
    void FinalizeStatements();

    std::string _path;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _begin = nullptr;
    sqlite3_stmt* _commit = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _remove = nullptr;
    std::map<std::string, std::string> _values;
    std::set<std::string> _dirty;
    bool _batching = false;
    int _commitCount = 0;
};

} // namespace Engine
