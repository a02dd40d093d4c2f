/*
 * Checks which GameContext counts as the current one while contexts come and go, and that state
 * and services belong to one context alone. The current context is shared by the whole process, so
 * every test lets its contexts die before it ends, and the first test relies on none being alive.
 * The small types above the tests either hold a value or write down their own destruction.
 */
#include "infrastructure/registry/GameContext.h"
#include "infrastructure/registry/IService.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Infrastructure;

namespace {

// Filled by the destructors below, so it holds the order of destruction. It outlives a single
// test: the Thing registered in the separate-runs test leaves an entry too, which is why the order
// test clears the list first.
std::vector<std::string> g_gone;

struct Counter {
    int Value = 0;
};

// Made from its context; notes when it goes.
struct Noted {
    explicit Noted(GameContext& context) : Context(&context) {}
    ~Noted() { g_gone.push_back("noted"); }
    GameContext* Context;
};

struct Later {
    ~Later() { g_gone.push_back("later"); }
};

struct IThing : IService {};
struct Thing : IThing {
    ~Thing() override { g_gone.push_back("service"); }
};

} // namespace

TEST(GameContext, WithoutAContextThereIsNoCurrentOne) { EXPECT_THROW(GameContext::Current(), std::logic_error); }

TEST(GameContext, TheNewestLivingContextIsCurrent) {
    GameContext first;
    EXPECT_EQ(&GameContext::Current(), &first);
    auto second = std::make_unique<GameContext>();
    EXPECT_EQ(&GameContext::Current(), second.get());
    {
        GameContext third;
        EXPECT_EQ(&GameContext::Current(), &third);
    }
    // The third context died at the brace, so the current one falls back to the newest still
    // alive, not to the oldest.
    EXPECT_EQ(&GameContext::Current(), second.get());
    second.reset();
    EXPECT_EQ(&GameContext::Current(), &first);
}

TEST(GameContext, AnOlderContextMayGoFirst) {
    auto first = std::make_unique<GameContext>();
    GameContext second;
    first.reset();
    EXPECT_EQ(&GameContext::Current(), &second);
}

TEST(GameContext, EachRunHasItsOwnStateAndServices) {
    GameContext first;
    first.State<Counter>().Value = 5;
    first.Services().RegisterSingle<IThing>(std::make_shared<Thing>());
    first.SetEnteredGameScene();
    GameContext second;
    EXPECT_EQ(second.State<Counter>().Value, 0);
    EXPECT_EQ(second.Services().Single<IThing>(), nullptr);
    EXPECT_FALSE(second.EnteredGameScene());
    EXPECT_EQ(first.State<Counter>().Value, 5) << "made once per run";
    EXPECT_EQ(&first.State<Counter>(), &first.State<Counter>());
    EXPECT_TRUE(first.EnteredGameScene());
}

TEST(GameContext, StateIsMadeFromItsContextWhenItTakesOneAndGoesAfterTheServicesNewestFirst) {
    g_gone.clear();
    {
        GameContext context;
        EXPECT_EQ(context.State<Noted>().Context, &context);
        context.State<Later>();
        context.Services().RegisterSingle<IThing>(std::make_shared<Thing>());
    }
    // Read after the brace, because the entries appear only when the context is destroyed. Noted
    // was made before Later, so newest first gives later, then noted.
    EXPECT_EQ(g_gone, (std::vector<std::string>{"service", "later", "noted"}));
}
