#pragma once

namespace UI {

// The game's interface assets: the screen templates and the screen catalogue "Screens",
// and the window catalogue "UIManagement/Windows/Configs". Game windows add their
// templates here.
class GameUIAssets {
public:
    GameUIAssets() = delete;
    static void RegisterAll();
};

} // namespace UI
