#pragma once

namespace Engine {
class GameObject;
}

namespace UI {

// The picture of one reward item on a light plate, for the rows of the game windows.
class RewardItemTemplate {
public:
    static constexpr const char* Path = "UI/Windows/RewardItem";
    static constexpr float Size = 150;

    RewardItemTemplate() = delete;
    static void Register();

private:
    static Engine::GameObject& Build(Engine::GameObject* parent);
};

} // namespace UI
