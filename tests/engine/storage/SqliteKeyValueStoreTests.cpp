/*
 * Checks a key-value store kept in an SQLite file: reopening, batching, taking back pending
 * writes, refused paths and the skipping of unchanged texts. The tests write through the store and
 * look at the disk through ReadBack, whose separate connection does not see writes the store still
 * holds back. With batching on, writes wait for Commit; with it off, the tests expect a write to
 * be on disk once SetString returns, unless the file cannot take it.
 */
#include "engine/log/Log.h"
#include "engine/storage/SqliteKeyValueStore.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>

using namespace Engine;

namespace {
// The process id keeps runs in parallel apart, and the folder is emptied first because an earlier
// run may have left files under the same id. Tests need different names: a second call with the
// same name in one process deletes the first folder.
std::filesystem::path TempDir(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("dustlantern-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Opens its own read-only connection, so it sees committed rows and not the store's pending ones.
// A key without a row gives "<missing>", which tells it apart from a stored empty text.
std::string ReadBack(const std::string& path, const std::string& key) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    std::string value = "<missing>";
    // Assigning to the string copies the text; this has to happen before sqlite3_finalize, which
    // ends the life of the buffer behind the pointer.
    if (sqlite3_step(statement) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}
} // namespace

TEST(SqliteKeyValueStore, WritesSurviveReopeningAndDeletesToo) {
    auto path = (TempDir("reopen") / "progress.db").string();
    {
        // The inner scope closes this store before the next one opens the same file, so the later
        // reads come from disk and not from this object's memory.
        SqliteKeyValueStore store(path);
        store.SetString("GameStateProgress", "{\"Level\":3}");
        store.SetString("gone", "x");
        store.DeleteKey("gone");
        EXPECT_EQ(store.GetString("missing"), "");
    }
    SqliteKeyValueStore again(path);
    EXPECT_EQ(again.GetString("GameStateProgress"), "{\"Level\":3}");
    EXPECT_FALSE(again.HasKey("gone"));
}

TEST(SqliteKeyValueStore, BatchedWritesAreVisibleAtOnceAndCommittedTogether) {
    auto path = (TempDir("batch") / "progress.db").string();
    SqliteKeyValueStore store(path);
    store.SetBatching(true);
    store.SetString("a", "1");
    store.SetString("a", "2");
    store.SetString("b", "3");
    EXPECT_EQ(store.GetString("a"), "2");
    EXPECT_EQ(ReadBack(path, "a"), "<missing>") << "not on disk before the frame ends";
    // Compared with a count taken here, so commits made earlier do not matter. Three writes to two
    // keys then add exactly one.
    int before = store.CommitCount();
    store.Commit();
    EXPECT_EQ(store.CommitCount(), before + 1);
    EXPECT_EQ(ReadBack(path, "a"), "2");
    EXPECT_EQ(ReadBack(path, "b"), "3");
    store.Commit();
    EXPECT_EQ(store.CommitCount(), before + 1) << "nothing pending, nothing written";
}

TEST(SqliteKeyValueStore, APathThatCannotHoldASaveFailsNamingIt) {
    auto dir = TempDir("folder");
    // A folder takes the name the database file would need.
    std::filesystem::create_directories(dir / "progress.db");
    try {
        SqliteKeyValueStore store((dir / "progress.db").string());
        FAIL() << "expected an error";
    } catch (const StoreOpenError& error) {
        EXPECT_NE(std::string(error.what()).find((dir / "progress.db").string() + ": it is a folder"), std::string::npos)
            << error.what();
    }
    EXPECT_THROW(SqliteKeyValueStore("/nonexistent-dir/deeper/progress.db"), StoreOpenError);
}

// Writes since a mark are taken back, also deletes, also keys written earlier in the same
// batch (those keep their earlier value, still to be committed); the file never sees them.
TEST(SqliteKeyValueStore, WritesSinceAMarkCanBeDiscardedUntilCommitted) {
    auto path = (TempDir("discard") / "progress.db").string();
    SqliteKeyValueStore store(path);
    store.SetString("kept", "on disk");
    store.SetString("deleted", "on disk");
    store.SetBatching(true);
    // Pending before the mark and absent from the file, so a discard has to bring back this value
    // rather than fall back to what is on disk.
    store.SetString("earlier", "this frame");

    std::size_t mark = store.WriteMark();
    store.SetString("kept", "half");
    store.SetString("earlier", "half");
    store.SetString("new", "half");
    store.DeleteKey("deleted");
    EXPECT_TRUE(store.DiscardWritesSince(mark));
    EXPECT_EQ(store.GetString("kept"), "on disk");
    EXPECT_EQ(store.GetString("earlier"), "this frame");
    EXPECT_FALSE(store.HasKey("new"));
    EXPECT_EQ(store.GetString("deleted"), "on disk");

    store.Commit();
    EXPECT_EQ(ReadBack(path, "kept"), "on disk");
    EXPECT_EQ(ReadBack(path, "earlier"), "this frame");
    EXPECT_EQ(ReadBack(path, "new"), "<missing>");
    EXPECT_EQ(ReadBack(path, "deleted"), "on disk");

    // Committed writes stay.
    mark = store.WriteMark();
    store.SetString("kept", "committed");
    store.Commit();
    // This write comes after the commit that made the mark stale. The discard returns false
    // because "kept" can no longer be undone, yet it still drops "later".
    store.SetString("later", "pending");
    EXPECT_FALSE(store.DiscardWritesSince(mark)) << "a commit came between";
    EXPECT_EQ(store.GetString("kept"), "committed");
    EXPECT_FALSE(store.HasKey("later")) << "what was still pending is taken back";
}

// The text the file already holds is not written again; any other text is, wherever it
// differs, and so is a text still waiting for the disk, even written a second time.
TEST(SqliteKeyValueStore, OnlyAnUnchangedTextThatIsOnDiskGoesUnwritten) {
    auto path = (TempDir("unchanged") / "progress.db").string();
    SqliteKeyValueStore store(path);
    std::string text(300, 'a');
    store.SetString("record", text);
    int commits = store.CommitCount();
    store.SetString("record", text);
    EXPECT_EQ(store.CommitCount(), commits) << "nothing to write";

    struct Case {
        const char* what;
        // Position of the byte that is changed; used when size equals the original 300, since
        // otherwise the length is the difference.
        std::size_t at;
        std::size_t size;
    };
    for (Case change : {Case{"first byte", 0, 300}, Case{"middle", 150, 300}, Case{"before the tail", 200, 300},
                        Case{"last byte", 299, 300}, Case{"longer", 0, 301}, Case{"shorter", 0, 299}}) {
        std::string changed = text;
        changed.resize(change.size, 'a');
        if (change.size == text.size()) changed[change.at] = 'b';
        store.SetString("record", changed);
        EXPECT_EQ(ReadBack(path, "record"), changed) << change.what;
        // Writing the original back checks the change in the other direction and restores the
        // starting point for the next case.
        store.SetString("record", text);
        EXPECT_EQ(ReadBack(path, "record"), text) << change.what;
    }

    // Batched: a key written back to its text on disk within the frame still commits it.
    store.SetBatching(true);
    store.SetString("record", "other");
    store.SetString("record", text);
    store.Commit();
    EXPECT_EQ(ReadBack(path, "record"), text);

    // A text the disk refused stays pending when it is written again unchanged.
    Log::SetSink([](LogLevel, const std::string&) {});
    store.SetBatching(false);
    // With no room to grow, the file cannot take the 20000 bytes written next, so that write stays
    // pending.
    store.LimitGrowth(0);
    std::string big(20000, 'x');
    store.SetString("big", big);
    ASSERT_TRUE(store.HasPendingWrites()) << "the file could not grow";
    store.SetString("big", big);
    EXPECT_TRUE(store.HasPendingWrites());
    // With room again, the commit can store the text. Had the repeated SetString been taken for an
    // unchanged one and dropped, ReadBack would not find it.
    store.LimitGrowth(1000);
    store.CommitDurably();
    Log::SetSink({});
    EXPECT_FALSE(store.HasPendingWrites()) << store.WriteError();
    EXPECT_EQ(ReadBack(path, "big"), big);
}
