#pragma once

#include <memory>

namespace Engine {
class AnimatorController;
}

namespace Core {

// Names of the counter and claim animations, and the controllers that play them.
class TaskAnimations {
public:
    TaskAnimations() = delete;

    // Transitions of a one-item counter.
    static constexpr const char* From0To1Of1 = "0_1To1_1";
    static constexpr const char* From1To0Of1 = "1_1To0_1";
    // Transitions of a counter of target 2 or more.
    static constexpr const char* From0To1Of2 = "0_2To1_2";
    static constexpr const char* From1To2Of2 = "1_2To2_2";
    static constexpr const char* From1To0Of2 = "1_2To0_2";
    static constexpr const char* ChekmarkTo1 = "ChekmarkTo1_2";
    static constexpr const char* CompleteTo1 = "CompleteTo1_2";
    static constexpr const char* ChekmarkTo0 = "ChekmarkTo0_2";
    static constexpr const char* CompleteTo0 = "CompleteTo0";
    // Static looks.
    static constexpr const char* ChekmarkStatic = "ChekmarkStatic";
    static constexpr const char* OneStatic = "1_2Static";
    static constexpr const char* ZeroStatic = "0_2Static";
    // The claim state.
    static constexpr const char* ChekmarkToComplete = "ChekmarkToComplete";
    static constexpr const char* CompleteStatic = "CompleteStatic";
    static constexpr const char* AnyStateToCompleteStatic = "AnyStateToCompleteStatic";
    static constexpr const char* ObjectToCurrency = "ObjectToCurrency";

    // Resting states the transitions end in.
    static constexpr const char* Counting = "Counting";
    static constexpr const char* Full = "Full";
    static constexpr const char* Complete = "Complete";
    static constexpr const char* Claimed = "Claimed";

    // Parts of a counter the clips pose, found by name.
    static constexpr const char* PictureName = "Picture";
    static constexpr const char* LowerTextName = "AmountLower";
    static constexpr const char* HigherTextName = "AmountHigher";
    static constexpr const char* CheckmarkName = "Checkmark";
    static constexpr const char* CompleteButtonName = "CompleteButton";

    static std::shared_ptr<const Engine::AnimatorController> Counter();
    // The combined claim view of a two-item order.
    static std::shared_ptr<const Engine::AnimatorController> Simulation();
};

} // namespace Core
