#pragma once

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

    TaskViewTemplates() = delete;
    // Registers the three templates unless they already are.
    static void RegisterAll();
    // A card's width for a number of requested items.
    static float CardWidth(int counters) { return CountersLeft + CounterWidth * counters + CardRightPadding; }
};

} // namespace Core
