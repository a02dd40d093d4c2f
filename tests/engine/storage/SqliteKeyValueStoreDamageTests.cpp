// What the store does with a damaged, missing or unwritable save file: each case keeps
// what can be kept, says what it did, and never loses a write without saying so.

#include "engine/app/Application.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/log/Log.h"
#include "engine/storage/SqliteKeyValueStore.h"

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace Engine;

namespace {

namespace fs = std::filesystem;

fs::path TempDir(const std::string& name) {
    auto dir = fs::temp_directory_path() / ("dustlantern-damage-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void Sql(const fs::path& db, const std::string& sql) {
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &handle), SQLITE_OK);
    char* error = nullptr;
    int rc = sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, &error);
    std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(handle);
    ASSERT_EQ(rc, SQLITE_OK) << sql << ": " << message;
}

std::string Query(const fs::path& db, const std::string& sql) {
    sqlite3* handle = nullptr;
    sqlite3_open(db.c_str(), &handle);
    sqlite3_stmt* statement = nullptr;
    std::string result;
    if (sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            if (!result.empty()) result += ";";
            const unsigned char* text = sqlite3_column_text(statement, 0);
            result += text ? reinterpret_cast<const char*>(text) : "";
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(handle);
    return result;
}

// A store with a few records, all in the main file (no journal left).
fs::path SavedStore(const std::string& name, int rows = 5, std::size_t valueSize = 20) {
    fs::path db = TempDir(name) / "progress.db";
    {
        SqliteKeyValueStore store(db.string());
        for (int i = 0; i < rows; ++i) store.SetString("key" + std::to_string(i), std::string(valueSize, 'a' + i % 26));
        store.CommitDurably();
    }
    return db;
}

std::vector<fs::path> KeptAside(const fs::path& db) {
    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(db.parent_path())) {
        std::string name = entry.path().filename().string();
        if (name.rfind("progress.db.damaged-", 0) == 0 && name.find("-wal") == std::string::npos) kept.push_back(entry.path());
    }
    return kept;
}

// Mounts a small tmpfs at `dir` when the machine allows it (root in a system that lets
// it mount); tests fall back to the store's own size limit otherwise.
bool MountSmallDisk(const fs::path& dir, const char* options) {
    if (::geteuid() != 0) return false;
    std::string command = "mount -t tmpfs -o " + std::string(options) + " tmpfs '" + dir.string() + "' 2>/dev/null";
    return std::system(command.c_str()) == 0;
}

void Unmount(const fs::path& dir) { std::system(("umount '" + dir.string() + "' 2>/dev/null").c_str()); }

class Warnings {
public:
    Warnings() {
        Log::SetSink([this](LogLevel level, const std::string& line) {
            if (level >= LogLevel::Warning) lines.push_back(line);
        });
    }
    ~Warnings() { Log::SetSink({}); }
    std::vector<std::string> lines;
};

} // namespace

TEST(StoreDamage, GarbageBytesAreKeptAsideAndANewStoreStarts) {
    fs::path db = TempDir("garbage") / "progress.db";
    std::string garbage(5000, '\0');
    for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>((i * 7919) % 251);
    std::ofstream(db, std::ios::binary) << garbage;
    Warnings warnings;
    SqliteKeyValueStore store(db.string());
    EXPECT_TRUE(store.Keys().empty());
    ASSERT_EQ(KeptAside(db).size(), 1u);
    EXPECT_EQ(ReadFile(KeptAside(db)[0]), garbage) << "the old file is kept byte for byte";
    EXPECT_NE(store.OpenRepairNote().find(KeptAside(db)[0].filename().string()), std::string::npos) << store.OpenRepairNote();
    ASSERT_FALSE(warnings.lines.empty());
    store.SetString("a", "1");
    EXPECT_FALSE(store.HasPendingWrites()) << "the new file takes writes";
}

TEST(StoreDamage, AZeroLengthFileIsKeptAsideUnderADatedNameAndSaidSo) {
    fs::path db = TempDir("empty") / "progress.db";
    std::ofstream(db).close();
    SqliteKeyValueStore store(db.string());
    ASSERT_EQ(KeptAside(db).size(), 1u);
    EXPECT_EQ(fs::file_size(KeptAside(db)[0]), 0u);
    EXPECT_NE(store.OpenRepairNote().find("empty"), std::string::npos) << store.OpenRepairNote();
}

TEST(StoreDamage, ATruncatedFileKeepsEveryRowThatCanStillBeRead) {
    fs::path db = SavedStore("truncated", 60, 900);
    std::string whole = ReadFile(db);
    fs::resize_file(db, whole.size() / 2);
    SqliteKeyValueStore store(db.string());
    ASSERT_EQ(KeptAside(db).size(), 1u);
    EXPECT_EQ(ReadFile(KeptAside(db)[0]), whole.substr(0, whole.size() / 2)) << "the damaged file is kept as it was";
    EXPECT_FALSE(store.OpenRepairNote().empty());
    EXPECT_GE(store.Keys().size(), 10u) << "the rows on the pages that are left come back";
    EXPECT_LT(store.Keys().size(), 60u);
    for (const std::string& key : store.Keys()) {
        int i = std::stoi(key.substr(3));
        EXPECT_EQ(store.GetString(key), std::string(900, 'a' + i % 26)) << key << ": a recovered row is whole";
    }
    EXPECT_EQ(Query(db, "PRAGMA integrity_check"), "ok");
}

TEST(StoreDamage, AFolderInTheFilesPlaceStopsWithItsPath) {
    fs::path db = TempDir("folder") / "progress.db";
    fs::create_directories(db);
    try {
        SqliteKeyValueStore store(db.string());
        FAIL() << "a folder cannot be a save";
    } catch (const StoreOpenError& error) {
        EXPECT_NE(std::string(error.what()).find(db.string() + ": it is a folder"), std::string::npos) << error.what();
    }
    EXPECT_TRUE(fs::is_directory(db)) << "nothing is moved or deleted";
}

// A duplicate row under the key can only be written through a broken index; the store
// checks the file when it opens and rebuilds the index before any write.
TEST(StoreDamage, ABrokenIndexIsRebuiltBeforeAnyWrite) {
    fs::path db = SavedStore("index");
    // Point the key index at an empty index of a spare table: every lookup by key misses.
    Sql(db, "CREATE TABLE spare(key TEXT PRIMARY KEY, value TEXT)");
    std::string spareRoot = Query(db, "SELECT rootpage FROM sqlite_schema WHERE name='sqlite_autoindex_spare_1'");
    Sql(db, "PRAGMA writable_schema=ON; UPDATE sqlite_schema SET rootpage=" + spareRoot +
                " WHERE name='sqlite_autoindex_prefs_1'; PRAGMA writable_schema=OFF;");
    ASSERT_NE(Query(db, "PRAGMA quick_check"), "ok") << "the index is broken";

    {
        SqliteKeyValueStore store(db.string());
        EXPECT_NE(store.OpenRepairNote().find("damaged"), std::string::npos) << store.OpenRepairNote();
        EXPECT_EQ(store.Keys().size(), 5u) << "every key kept";
        EXPECT_EQ(store.GetString("key1"), std::string(20, 'b'));
        store.SetString("key1", "changed");
    }
    EXPECT_EQ(Query(db, "SELECT count(*) FROM prefs WHERE key='key1'"), "1") << "no second row under the key";
    EXPECT_EQ(Query(db, "SELECT value FROM prefs WHERE key='key1'"), "changed");
    EXPECT_EQ(Query(db, "PRAGMA integrity_check"), "ok");
}

// When the broken index already let a second row in, the file is rebuilt row by row and
// the later row wins.
TEST(StoreDamage, DuplicateRowsFromABrokenIndexAreMergedIntoANewFile) {
    fs::path db = SavedStore("duplicates");
    Sql(db, "CREATE TABLE spare(key TEXT PRIMARY KEY, value TEXT)");
    std::string spareRoot = Query(db, "SELECT rootpage FROM sqlite_schema WHERE name='sqlite_autoindex_spare_1'");
    Sql(db, "PRAGMA writable_schema=ON; UPDATE sqlite_schema SET rootpage=" + spareRoot +
                " WHERE name='sqlite_autoindex_prefs_1'; PRAGMA writable_schema=OFF;");
    Sql(db, "INSERT INTO prefs(key, value) VALUES('key2', 'newer')");
    ASSERT_EQ(Query(db, "SELECT count(*) FROM prefs NOT INDEXED WHERE key='key2'"), "2");

    SqliteKeyValueStore store(db.string());
    EXPECT_EQ(store.GetString("key2"), "newer");
    EXPECT_EQ(store.Keys().size(), 5u) << "every key kept";
    EXPECT_EQ(KeptAside(db).size(), 1u);
    EXPECT_EQ(Query(db, "SELECT count(*) FROM prefs WHERE key='key2'"), "1");
    EXPECT_EQ(Query(db, "PRAGMA integrity_check"), "ok");
}

// A full disk: the writes stay pending (still readable), the reason is SQLite's, tries
// are spaced out, and once there is room again everything pending reaches the file.
TEST(StoreDamage, AFullDiskKeepsTheWritesPendingAndSaysWhy) {
    fs::path dir = TempDir("full");
    bool mounted = MountSmallDisk(dir, "size=96k");
    fs::path db = dir / "progress.db";
    {
        Warnings warnings;
        SqliteKeyValueStore store(db.string());
        store.SetString("first", "kept");
        if (!mounted) store.LimitGrowth(4);
        store.SetBatching(true);
        for (int i = 0; i < 40 && store.WriteError().empty(); ++i) {
            store.SetString("big" + std::to_string(i), std::string(8000, 'x'));
            store.Commit();
        }
        EXPECT_NE(store.WriteError().find("full"), std::string::npos) << store.WriteError();
        EXPECT_TRUE(store.HasPendingWrites());
        EXPECT_EQ(store.GetString("first"), "kept");
        int errors = static_cast<int>(warnings.lines.size());
        for (int frame = 0; frame < 100; ++frame) store.Commit();
        EXPECT_EQ(static_cast<int>(warnings.lines.size()), errors) << "no line per frame";
        EXPECT_LE(errors, 2);
        // Room again: the disk grows (or the limit goes).
        if (mounted)
            ASSERT_EQ(std::system(("mount -o remount,size=8m '" + dir.string() + "'").c_str()), 0);
        else
            store.LimitGrowth(1000);
        store.CommitDurably();
        EXPECT_FALSE(store.HasPendingWrites()) << store.WriteError();
        EXPECT_TRUE(store.WriteError().empty());
        store.SetString("after", "room again");
    }
    EXPECT_EQ(Query(db, "SELECT value FROM prefs WHERE key='after'"), "room again");
    EXPECT_EQ(Query(db, "SELECT value FROM prefs WHERE key='first'"), "kept");
    if (mounted) Unmount(dir);
}

// A file the game may read but not write: the progress loads, every write waits with
// SQLite's reason, and nothing is lost once the file is writable again. Root may write
// anything, so the store runs as "nobody" in a child process there.
TEST(StoreDamage, AnUnwritableFileKeepsTheWritesPendingAndSaysWhy) {
    fs::path dir = TempDir("readonly");
    fs::path db = dir / "progress.db";
    {
        SqliteKeyValueStore store(db.string());
        store.SetString("first", "kept");
    }
    fs::remove(db.string() + "-wal");
    fs::remove(db.string() + "-shm");
    fs::permissions(dir, fs::perms::all);
    fs::permissions(db, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EXIT(
        {
            if (::geteuid() == 0 && ::setuid(65534) != 0) std::exit(3);
            SqliteKeyValueStore store(db.string());
            bool loaded = store.GetString("first") == "kept";
            store.SetString("later", "waiting");
            bool pending = store.HasPendingWrites() && store.GetString("later") == "waiting";
            bool reason = store.WriteError().find("readonly") != std::string::npos;
            std::exit(loaded && pending && reason ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "cannot be written");
    fs::permissions(db, fs::perms::owner_read | fs::perms::owner_write);
    SqliteKeyValueStore writable(db.string());
    EXPECT_TRUE(writable.WriteError().empty());
    writable.SetString("later", "written");
    EXPECT_FALSE(writable.HasPendingWrites());
}

// The same store, once its file is writable again, reopens it and writes through the
// statements of the new connection: what waited and what comes after.
TEST(StoreDamage, AFileThatBecomesWritableTakesThePendingWritesAndTheLaterOnes) {
    fs::path dir = TempDir("writable-again");
    fs::path db = dir / "progress.db";
    {
        SqliteKeyValueStore store(db.string());
        store.SetString("first", "kept");
    }
    fs::remove(db.string() + "-wal");
    fs::remove(db.string() + "-shm");
    bool root = ::geteuid() == 0;
    // As "nobody", the child owns the file so that it may make it writable again.
    if (root) ASSERT_EQ(::chown(db.c_str(), 65534, 65534), 0);
    fs::permissions(dir, fs::perms::all);
    fs::permissions(db, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EXIT(
        {
            if (root && ::setuid(65534) != 0) std::exit(3);
            SqliteKeyValueStore store(db.string());
            store.SetString("later", "waiting");
            if (!store.HasPendingWrites()) std::exit(4);
            // The player makes the save writable again: the file and the journal files SQLite
            // made beside it with the file's permissions.
            for (const auto& entry : fs::directory_iterator(dir))
                fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::owner_write);
            store.CommitDurably();
            if (store.HasPendingWrites() || !store.WriteError().empty()) std::exit(5);
            store.SetString("after", "also");
            store.DeleteKey("first");
            std::exit(store.HasPendingWrites() ? 6 : 0);
        },
        ::testing::ExitedWithCode(0), "cannot be written");
    EXPECT_EQ(Query(db, "SELECT value FROM prefs WHERE key='later'"), "waiting");
    EXPECT_EQ(Query(db, "SELECT value FROM prefs WHERE key='after'"), "also");
    EXPECT_EQ(Query(db, "SELECT count(*) FROM prefs WHERE key='first'"), "0");
}

// Leaving the game syncs everything into the main file: nothing waits in the journal.
TEST(StoreDamage, FocusLossAndQuitSyncEverythingIntoTheFile) {
    fs::path db = TempDir("sync") / "progress.db";
    SqliteKeyValueStore store(db.string());
    store.SetBatching(true);
    store.SetString("a", "1");
    store.Commit();
    EXPECT_GT(fs::file_size(db.string() + "-wal"), 0u) << "a frame's commit stays in the journal";
    store.CommitDurably();
    EXPECT_EQ(fs::file_size(db.string() + "-wal"), 0u) << "a durable commit checkpoints it into the file";
}

// The frame loop does it when the player leaves: focus lost, and the end of the run;
// ordinary frames only commit into the journal.
TEST(StoreDamage, TheFrameLoopSyncsOnFocusLossAndAtTheEnd) {
    fs::path db = TempDir("loop") / "progress.db";
    SqliteKeyValueStore store(db.string());
    Application app(std::make_unique<HeadlessBackend>(), &store);
    app.FrameEnded.Add([&store, &app] { store.SetString("frame", std::to_string(app.FramesRun())); });
    int durable = store.DurableCommitCount();
    for (int i = 0; i < 5; ++i) app.Step();
    EXPECT_EQ(store.DurableCommitCount(), durable) << "frames commit with synchronous=NORMAL only";
    EXPECT_GT(fs::file_size(db.string() + "-wal"), 0u);
    app.Backend().Inject({InputEvent::Type::FocusLost, {}});
    app.Step();
    EXPECT_EQ(store.DurableCommitCount(), durable + 1) << "focus lost";
    app.Backend().Inject({InputEvent::Type::FocusGained, {}});
    app.Run(10);
    EXPECT_EQ(store.DurableCommitCount(), durable + 2) << "the end of the run";
    EXPECT_EQ(fs::file_size(db.string() + "-wal"), 0u);
}
