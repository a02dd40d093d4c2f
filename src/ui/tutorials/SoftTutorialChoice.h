#pragma once

namespace UI {

// What the idle hint points at, first that applies: a claimable order, a mergeable pair,
// a generator to tap (energy left and a free cell), the gift box (shown, with a free cell).
// Nothing while a step of the tutorial runs or once the level is complete.
enum class SoftHint { None, Order, Pair, Generator, Gift };

struct SoftTutorialFacts {
    bool hardStepRunning = false;
    bool levelComplete = false;
    bool claimableOrder = false;
    bool mergeablePair = false;
    bool energyLeft = false;
    bool freeCell = false;
    bool tappableGenerator = false;
    bool giftShown = false;
};

SoftHint ChooseSoftHint(const SoftTutorialFacts& facts);

} // namespace UI
