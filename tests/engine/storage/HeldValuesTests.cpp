// Held values: a record saved several times in a frame is written once, before the commit.

#include "engine/app/Application.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/SqliteKeyValueStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

using namespace Engine;

namespace {

// A value whose text is counted each time the store makes it.
struct Counted {
    std::string value = "v1";
    int texts = 0;
    bool broken = false;

    // Pairs a pointer to this object with a function that makes the text later. The store copies
    // no value when it holds, so the object must stay alive and in place until the hold is
    // written, released or dropped.
    HeldValue Held() {
        return {this, [](const void* source) {
                    // The function receives a const pointer but has to count its calls. Casting
                    // const away is allowed here because the Counted objects in these tests are
                    // not themselves const.
                    auto* self = const_cast<Counted*>(static_cast<const Counted*>(source));
                    // Counted before the throw, so a failed attempt is counted as well.
                    ++self->texts;
                    if (self->broken) throw std::runtime_error("no text");
                    return self->value;
                }};
    }
};

TEST(HeldValues, WrittenOnceBeforeTheCommitWhileBatching) {
    MemoryKeyValueStore store;
    store.SetBatching(true);
    store.SetString("record", "old");
    Counted record;
    // The three holds share one key and one source. The text is made only at the commit, so it is
    // the value of that moment, v3, and v1 and v2 are never turned into text.
    for (int i = 0; i < 3; ++i) {
        record.value = "v" + std::to_string(i + 1);
        store.Hold("record", record.Held());
    }
    EXPECT_TRUE(store.IsHeld("record"));
    EXPECT_EQ(store.GetString("record"), "old") << "nothing is made before it must be";
    EXPECT_EQ(record.texts, 0);
    // Taken after the holds and just before the commit, so the difference below covers only what
    // the commit writes: one write for three holds.
    int writes = store.WriteCount();
    store.Commit();
    EXPECT_EQ(store.GetString("record"), "v3");
    EXPECT_EQ(record.texts, 1);
    EXPECT_EQ(store.WriteCount(), writes + 1);
    EXPECT_FALSE(store.IsHeld("record"));
    store.Commit();
    EXPECT_EQ(record.texts, 1) << "a commit with nothing held makes nothing";
}

TEST(HeldValues, WrittenAtOnceWithoutBatchingAndWhenBatchingEnds) {
    MemoryKeyValueStore store;
    Counted record;
    // Batching has not been switched on here, so the hold is written at once and nothing stays
    // held.
    store.Hold("record", record.Held());
    EXPECT_EQ(store.GetString("record"), "v1");
    EXPECT_FALSE(store.IsHeld("record"));

    store.SetBatching(true);
    record.value = "v2";
    store.Hold("record", record.Held());
    // Ending the batch has to write what is still held, because no commit follows in this test.
    store.SetBatching(false);
    EXPECT_EQ(store.GetString("record"), "v2");
}

TEST(HeldValues, ReleaseForgetsAndDropKeepsWhatWasHeldBefore) {
    MemoryKeyValueStore store;
    store.SetBatching(true);
    Counted a, b;
    store.Hold("a", a.Held());
    // Released before the commit, so the key is never created.
    store.Release("a");
    store.Commit();
    EXPECT_FALSE(store.HasKey("a"));

    store.Hold("a", a.Held());
    // The mark is taken while a is held. Holding a again afterwards does not make it a new hold,
    // so going back to the mark drops b alone.
    std::size_t mark = store.HoldMark();
    store.Hold("a", a.Held());
    store.Hold("b", b.Held());
    // The result tells whether something was dropped, which is why the same call gives false the
    // second time.
    EXPECT_TRUE(store.DropHoldsSince(mark));
    EXPECT_TRUE(store.IsHeld("a")) << "held before the mark";
    EXPECT_FALSE(store.IsHeld("b"));
    EXPECT_FALSE(store.DropHoldsSince(mark)) << "nothing more to drop";
    store.Commit();
    EXPECT_EQ(store.GetString("a"), "v1");
    EXPECT_FALSE(store.HasKey("b"));
}

TEST(HeldValues, AValueWithoutTextKeepsTheStoredOneAndTheOthersAreWritten) {
    std::vector<std::string> errors;
    // The sink writes into a local list, so it has to be replaced before the test returns; this
    // happens right after the commit, ahead of the checks.
    Log::SetSink([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) errors.push_back(line);
    });
    MemoryKeyValueStore store;
    store.SetString("a", "kept");
    store.SetBatching(true);
    Counted a, b;
    // The broken record is held first, so its failure must not end the commit before b gets its
    // turn.
    a.broken = true;
    b.value = "b";
    store.Hold("a", a.Held());
    store.Hold("b", b.Held());
    store.Commit();
    Log::SetSink({});
    EXPECT_EQ(store.GetString("a"), "kept");
    EXPECT_EQ(store.GetString("b"), "b");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("saving a failed: no text"), std::string::npos) << errors[0];
}

TEST(HeldValues, ADurableCommitPutsThemInTheFile) {
    // The process id keeps test runs at the same time apart, and the removal below clears what an
    // earlier run with the same id may have left.
    auto dir = std::filesystem::temp_directory_path() / ("dustlantern-held-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::string path = (dir / "progress.db").string();
    Counted record;
    {
        // This store lives only in the inner block. It is closed before the file is opened again,
        // so the value read back comes from the file and not from memory.
        SqliteKeyValueStore store(path);
        store.SetBatching(true);
        store.Hold("record", record.Held());
        // A held value is not a committed one: nothing appears here until the durable commit makes
        // the text.
        EXPECT_TRUE(store.CommittedValues().empty());
        store.CommitDurably();
        EXPECT_EQ(store.CommittedValues().at("record"), "v1");
        EXPECT_EQ(store.DurableCommitCount(), 1);
    }
    SqliteKeyValueStore reopened(path);
    EXPECT_EQ(reopened.GetString("record"), "v1");
    std::filesystem::remove_all(dir);
}

// Holds its record and then, on the frames it is told to, throws.
struct Saver : Component {
    MemoryKeyValueStore* store = nullptr;
    Counted* record = nullptr;
    std::string key;
    bool throwNext = false;
    // Holds first and throws second, so a failing update leaves a hold behind for the app to drop.
    // The flag is cleared before the throw, which makes the next update succeed.
    void Update() override {
        record->value = key + " changed";
        store->Hold(key, record->Held());
        if (throwNext) {
            throwNext = false;
            throw std::runtime_error("broken " + key);
        }
    }
};

// A failed action drops the holds it made, as it discards its writes; holds of the
// actions before it in the frame are written at the frame's end.
TEST(HeldValues, AFailedActionDropsItsHolds) {
    // The failure is expected, so its log lines are swallowed for this step.
    Log::SetSink([](LogLevel, const std::string&) {});
    MemoryKeyValueStore store;
    // The test does not switch batching on itself; the text counts below rely on the app keeping
    // holds until the end of the frame.
    Application app(std::make_unique<HeadlessBackend>(), &store);
    Counted first, second;
    Saver& a = GameObject::Create("a").AddComponent<Saver>();
    a.store = &store;
    a.record = &first;
    a.key = "a";
    Saver& b = GameObject::Create("b").AddComponent<Saver>();
    b.store = &store;
    b.record = &second;
    b.key = "b";
    b.throwNext = true;
    app.Step();
    Log::SetSink({});
    EXPECT_EQ(store.GetString("a"), "a changed");
    EXPECT_EQ(first.texts, 1);
    EXPECT_FALSE(store.HasKey("b")) << "the failed action's hold is dropped";
    // The dropped hold was never turned into text, so the value set before the throw was not even
    // read.
    EXPECT_EQ(second.texts, 0);
    // In the second frame b holds again without throwing and its change is saved, so a dropped
    // hold does not block later ones.
    app.Step();
    EXPECT_EQ(store.GetString("b"), "b changed");
}

} // namespace
