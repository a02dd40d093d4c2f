#pragma once

namespace UI {

// How a run treats the tutorials (kept in the run's game context). Scripts about other
// things start with `--skip-tutorial`: no guided step or one-off guide runs and nothing is
// saved about them; the idle hints still run.
struct TutorialOptions {
    bool SkipHardTutorial = false;
};

} // namespace UI
