#pragma once

#include "ui/tutorials/HardTutorialScreen.h"

namespace UI {

// The first time a generator runs dry: a word on what that means, and the hand on the
// info panel's recharge button, until the panel no longer shows the empty generator.
class TutorialRechargeGenerator final : public HardTutorialScreen {
protected:
    void OnConstructed() override;
    void Update() override;

private:
    bool _pointed = false;
};

} // namespace UI
