#pragma once

#include "engine/scene/Ref.h"
#include "ui/tutorials/HardTutorialScreen.h"

namespace Core {
class Generator;
}

namespace UI {

// The first time a generator runs dry its timer waits for this guide: a word on what an
// empty generator means, and a button (the hand on it) that refills it at once, free.
class TutorialRechargeGenerator final : public HardTutorialScreen {
public:
    // Scripts tap it by this name.
    static constexpr const char* RechargeButtonName = "tutorial-recharge";

    void Recharge();

protected:
    void OnConstructed() override;

private:
    Engine::Ref<Core::Generator> _generator;
};

} // namespace UI
