/*
 * Boils a snapshot of plain flags down to one hint through a fixed ladder of tests, keeping no
 * state between calls.
 */
#include "ui/tutorials/SoftTutorialChoice.h"

namespace UI {

SoftHint ChooseSoftHint(const SoftTutorialFacts& facts) {
    if (facts.hardStepRunning || facts.levelComplete) return SoftHint::None;
    if (facts.claimableOrder) return SoftHint::Order;
    if (facts.mergeablePair) return SoftHint::Pair;
    if (facts.energyLeft && facts.freeCell && facts.tappableGenerator) return SoftHint::Generator;
    if (facts.giftShown && facts.freeCell) return SoftHint::Gift;
    return SoftHint::None;
}

} // namespace UI
