/*
 * Checks the order in which the state machine exits and enters states, using small states that
 * write each call into a shared log. TestMachine files two Steps and a state with a payload, while
 * Unfiled is never added, so entering it must fail. Step 1 enters Step 2 from inside its own
 * Enter, which produces the nested case.
 */
#include "infrastructure/states/IGameStateMachine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Infrastructure;

namespace {

std::vector<std::string> g_log;

struct TestMachine;

template <int N>
struct Step : IState {
    // Set before the state is moved into the machine, since Step 1 dereferences it in Enter.
    TestMachine* machine = nullptr;
    // Only declared here: the body calls into TestMachine, which is still an incomplete type at
    // this point.
    void Enter() override;
    void Exit() override { g_log.push_back("exit " + std::to_string(N)); }
};

struct Payloaded : IPayloadedState<std::string> {
    void Enter(std::string payload) override { g_log.push_back("enter with " + payload); }
    void Exit() override { g_log.push_back("exit payloaded"); }
};

struct Unfiled : IState {
    void Enter() override {}
    void Exit() override {}
};

struct TestMachine : IGameStateMachine {
    TestMachine() {
        auto first = std::make_unique<Step<1>>();
        first->machine = this;
        AddState(std::move(first));
        auto second = std::make_unique<Step<2>>();
        second->machine = this;
        AddState(std::move(second));
        AddState(std::make_unique<Payloaded>());
    }
    void Dispose() override {}
};

template <int N>
void Step<N>::Enter() {
    g_log.push_back("enter " + std::to_string(N));
    // The first state asks for the next one from inside its own Enter.
    if constexpr (N == 1) {
        machine->template Enter<Step<2>>();
        g_log.push_back("back in enter 1");
    }
}

} // namespace

TEST(GameStateMachine, NestedEnterExitsTheAskingStateBeforeItsEnterReturns) {
    g_log.clear();
    TestMachine machine;
    EXPECT_EQ(machine.CurrentState(), nullptr);
    machine.Enter<Step<1>>();
    EXPECT_EQ(g_log, (std::vector<std::string>{"enter 1", "exit 1", "enter 2", "back in enter 1"}));
    EXPECT_EQ(machine.CurrentState(), machine.GetState<Step<2>>());

    machine.Enter<Payloaded>(std::string("data"));
    EXPECT_EQ(g_log.back(), "enter with data");
    // The payload state's entry is last, so the exit of Step 2 must stand just before it: the old
    // state leaves before the new one enters.
    EXPECT_EQ(g_log[g_log.size() - 2], "exit 2");
}

TEST(GameStateMachine, EnteringAnUnfiledStateFailsAfterExitingTheActiveOne) {
    g_log.clear();
    TestMachine machine;
    machine.Enter<Payloaded>(std::string("x"));
    EXPECT_THROW(machine.Enter<Unfiled>(), std::out_of_range);
    // The exit is already logged when the exception arrives, so a failed change is not undone.
    EXPECT_EQ(g_log.back(), "exit payloaded");
}
