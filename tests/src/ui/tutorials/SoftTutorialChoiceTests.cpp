/*
 * Feeds hand-built facts to UI::ChooseSoftHint and compares the hint it returns with the expected
 * one. No session or clock takes part, so the order of the rules is tested alone, without the idle
 * wait. One table holds the situations, and a single loop runs them.
 */
#include "ui/tutorials/SoftTutorialChoice.h"

#include <gtest/gtest.h>

using UI::SoftHint;
using UI::SoftTutorialFacts;

namespace {

// The six flags are positional, so a swapped pair still compiles. hardStepRunning and
// levelComplete keep their defaults, and the rows that expect a hint rely on those defaults not
// blocking it.
SoftTutorialFacts Facts(bool order, bool pair, bool energy, bool freeCell, bool generator, bool gift) {
    SoftTutorialFacts facts;
    facts.claimableOrder = order;
    facts.mergeablePair = pair;
    facts.energyLeft = energy;
    facts.freeCell = freeCell;
    facts.tappableGenerator = generator;
    facts.giftShown = gift;
    return facts;
}

} // namespace

// After 3 s idle: a claimable order before a pair, before a generator to tap, before the gift
// box; nothing while a guided step runs or once the level is complete.
TEST(SoftTutorialChoice, TheFirstRuleThatAppliesWins) {
    struct Case {
        const char* what;
        SoftTutorialFacts facts;
        SoftHint expected;
    };
    SoftTutorialFacts everything = Facts(true, true, true, true, true, true);
    // The two blocked cases copy the facts that otherwise give Order and change one flag, so None
    // can come from that flag alone.
    SoftTutorialFacts stepRunning = everything;
    stepRunning.hardStepRunning = true;
    SoftTutorialFacts levelDone = everything;
    levelDone.levelComplete = true;
    // The full-board row has energy, a generator and the gift, yet expects None: both of those
    // hints need a free cell. The order and the pair do not, as the second row shows.
    const Case cases[] = {
        {"everything at once", everything, SoftHint::Order},
        {"an order and a pair", Facts(true, true, false, false, false, false), SoftHint::Order},
        {"a pair before a generator", Facts(false, true, true, true, true, true), SoftHint::Pair},
        {"a generator before the gift", Facts(false, false, true, true, true, true), SoftHint::Generator},
        {"no energy: the gift", Facts(false, false, false, true, true, true), SoftHint::Gift},
        {"no generator to tap: the gift", Facts(false, false, true, true, false, true), SoftHint::Gift},
        {"a full board: neither generator nor gift", Facts(false, false, true, false, true, true), SoftHint::None},
        {"the gift box hidden", Facts(false, false, false, true, true, false), SoftHint::None},
        {"nothing to do", Facts(false, false, false, false, false, false), SoftHint::None},
        {"a guided step runs", stepRunning, SoftHint::None},
        {"the level is complete", levelDone, SoftHint::None},
    };
    for (const Case& c : cases) EXPECT_EQ(UI::ChooseSoftHint(c.facts), c.expected) << c.what;
}
