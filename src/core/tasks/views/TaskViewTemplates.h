#pragma once

#include <functional>

namespace Engine {
class GameObject;
}

namespace Core {

// The order view templates of the orders strip, built in code.
class TaskViewTemplates {
public:
    static constexpr const char* TaskViewContainer = "UI/Tasks/TaskViewContainer";
    static constexpr const char* SingleTaskView = "UI/Tasks/SingleTaskView";
    static constexpr const char* MultipleCompletionSimulation = "UI/Tasks/MultipleCompletionSimulation";

    static constexpr float CardHeight = 164;
    static constexpr float PortraitSize = 96;
    static constexpr float CountersLeft = 118;
    static constexpr float CounterWidth = 124;
    static constexpr float CounterHeight = 152;
    static constexpr float CardRightPadding = 14;
    // The claim button: tall enough for a readable verb; its touches reach further
    // through what the screen adds to it.
    static constexpr float ClaimButtonHeight = 60;
    static constexpr float ClaimTextSize = 40;

    // What the screen adds to every claim button as it is made (a larger touch area).
    using ClaimButtonDressing = std::function<void(Engine::GameObject& button)>;

    TaskViewTemplates() = delete;
    // Registers the three templates unless they already are.
    static void RegisterAll(ClaimButtonDressing dressing);
    // A card's width for a number of requested items.
    static float CardWidth(int counters) { return CountersLeft + CounterWidth * counters + CardRightPadding; }
};

} // namespace Core
