/*
 * Declares a view that holds pointers to parts handed over by Construct and reports presses to the
 * card given in OnCreate.
 */
#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace Engine {
class Animator;
class Button;
class Image;
} // namespace Engine

namespace Core {

class SingleTaskView;
class TaskViewContainer;

// The claim view of a collected two-item order: both pictures and one claim button.
class MultipleCompletionSimulation final : public Engine::Component {
public:
    void Construct(Engine::Image& item1, Engine::Image& item2, Engine::Button& completeButton, Engine::Animator& animator);

    // Needs Construct first. With a single counter only the first picture is set.
    void OnCreate(const std::vector<SingleTaskView*>& counters, TaskViewContainer& taskViewContainer);
    void ShowCompleteImmediately();
    void OnCompleteClick();

    Engine::Button* CompleteButton() const { return _completeButton; }
    Engine::Image* Item1() const { return _item1; }
    Engine::Image* Item2() const { return _item2; }

private:
    Engine::Image* _item1 = nullptr;
    Engine::Image* _item2 = nullptr;
    Engine::Button* _completeButton = nullptr;
    Engine::Animator* _animator = nullptr;
    // Null until OnCreate; a click before that does nothing.
    TaskViewContainer* _taskViewContainer = nullptr;
};

} // namespace Core
