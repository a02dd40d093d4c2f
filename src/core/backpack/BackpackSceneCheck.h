#pragma once

#include <string>

namespace Data {
class BackpackProgress;
}

namespace Core {

class BackpackView;

// Whether the strip shows exactly the saved backpack: the same items in the same order, a
// stored generator with its saved charge, and one slot per item. A check for scripted
// sessions (tests, --check-board), not for play.
class BackpackSceneCheck {
public:
    BackpackSceneCheck() = delete;

    // Empty when they agree; otherwise the first slot that differs. A completed level's
    // board no longer saves, and the backpack with it: then they always agree.
    static std::string Disagreement(const BackpackView& view, const Data::BackpackProgress& saved);
};

} // namespace Core
