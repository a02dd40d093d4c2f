#pragma once

namespace Engine {
class GameObject;
}

namespace Services {
class ILevelUpService;
}

namespace TovaneUIManagement {
class IWindowsService;
}

namespace UI {

class LevelUpView;

// The player level star of the heads-up bar, the same on the game screen and the level
// map: the level, the experience bar and a pulsing alert while a level can be claimed; a
// tap opens the level-up window. It takes the place of the bar's "LevelCounter".
class LevelStarBuilder {
public:
    // Scripts tap it by this name.
    static constexpr const char* Name = "star";

    LevelStarBuilder() = delete;
    static LevelUpView& Build(Engine::GameObject& hudBar, Services::ILevelUpService& levelUp,
                              TovaneUIManagement::IWindowsService& windows);
};

} // namespace UI
