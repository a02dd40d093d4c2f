/*
 * Checks easing curves, single tweens and sequences by stepping the tween manager by hand and
 * comparing the values reached at known times. The fixture's Run turns seconds into fixed frames
 * of 0.1 s, so no real clock is involved and the results repeat. Tweens register with
 * TweenManager::Instance() when created, and their setters write to locals of the test through
 * references, so those locals must outlive the updates. Expected values assume the linear default
 * ease that SetUp installs, unless a case sets its own.
 */
#include "engine/app/EngineContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {
constexpr double kFrame = 0.1;

// Each test starts in a context of its own (no tweens) with the default ease linear, as the game sets it.
struct Tweening : ::testing::Test {
    // Declared before the world, so it is constructed first and destroyed last.
    EngineContext context;
    World world;
    void SetUp() override { Tweens::SetDefaultEase(Ease::Linear); }
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame count. 0.3 / 0.1 comes out just below 3 in
        // floating point, and a bare cast would run 2 frames instead of 3.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) TweenManager::Instance().Update(kFrame, kFrame);
    }
};
} // namespace

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndKnownMidpointsHold) {
    const Ease all[] = {Ease::Linear,       Ease::InSine,   Ease::OutSine,   Ease::InOutSine,   Ease::InQuad,    Ease::OutQuad,
                        Ease::InOutQuad,    Ease::InCubic,  Ease::OutCubic,  Ease::InOutCubic,  Ease::InExpo,    Ease::OutExpo,
                        Ease::InOutExpo,    Ease::InBack,   Ease::OutBack,   Ease::InOutBack,   Ease::InElastic, Ease::OutElastic,
                        Ease::InOutElastic, Ease::InBounce, Ease::OutBounce, Ease::InOutBounce, Ease::InCirc,    Ease::OutCirc};
    // The tolerance at the ends is wider than for the midpoints: an exponential curve written as
    // 2^(10(t-1)) gives about 0.00098 at t = 0, which still fits within 0.001.
    for (Ease ease : all) {
        EXPECT_NEAR(Easing::Evaluate(ease, 0), 0, 1e-3) << static_cast<int>(ease);
        EXPECT_NEAR(Easing::Evaluate(ease, 1), 1, 1e-3) << static_cast<int>(ease);
    }
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Values worked out from the usual formulas: in-out-quad at 0.25 is 2 * 0.25 * 0.25 = 0.125,
    // and out-expo at 0.5 is 1 - 2^-5 = 0.96875. In-back dips below 0 and out-back rises above 1
    // by the same amount.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},        {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},  {Ease::InOutSine, 0.5f, 0.5f},     {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBack, 0.5f, -0.0876975f}, {Ease::OutBack, 0.5f, 1.0876975f}, {Ease::OutExpo, 0.5f, 0.96875f},
    };
    for (const Case& c : cases) EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-4) << static_cast<int>(c.ease);
    EXPECT_GT(Easing::Evaluate(Ease::OutElastic, 0.1f), 1.0f) << "elastic overshoots";
}

TEST_F(Tweening, ValuesAreReadWhenTheTweenStartsAfterItsDelay) {
    GameObject& object = GameObject::Create("o");
    Transform& t = object.GetTransform();
    bool completed = false;
    Tweens::MoveLocal(t, {100, 0}, 1)->SetDelay(0.5f).OnComplete([&] { completed = true; });
    Run(0.3);
    // Moved during the delay. If the start had been read when the tween was created, it would run
    // from 0 and be at 50 instead of 75 halfway through.
    t.SetLocalPosition({50, 0});
    Run(0.2); // the delay is over: starts from 50
    EXPECT_NEAR(t.LocalPosition().x, 50, 1e-3);
    Run(0.5);
    EXPECT_NEAR(t.LocalPosition().x, 75, 1e-3);
    EXPECT_FALSE(completed);
    Run(0.5);
    EXPECT_NEAR(t.LocalPosition().x, 100, 1e-3);
    EXPECT_TRUE(completed);
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0u);
}

TEST_F(Tweening, SequenceTimelineFromAppendJoinInsertAndIntervals) {
    std::vector<std::string> events;
    float a = 0, b = 0, c = 0, d = 0;
    auto seq = Tweens::NewSequence();
    seq->Append(Tweens::Value(0, 10, 1, [&](float v) { a = v; })); // 0.0 - 1.0
    // Join starts together with the tween appended last, at 0, and its longer run moves the end of
    // the sequence to 2.0, which is where the interval begins.
    seq->Join(Tweens::Value(0, 10, 2, [&](float v) { b = v; }));   // 0.0 - 2.0
    seq->AppendInterval(0.5f);                                     // ends at 2.5
    seq->AppendCallback([&] { events.push_back("callback@2.5"); });
    seq->Append(Tweens::Value(0, 10, 1, [&](float v) { c = v; }));       // 2.5 - 3.5
    // Insert takes an absolute time and leaves the end alone, as this tween is over at 1.5 while
    // the sequence lasts until 3.5.
    seq->Insert(0.5f, Tweens::Value(0, 10, 1, [&](float v) { d = v; })); // 0.5 - 1.5
    seq->OnComplete([&] { events.push_back("complete"); });
    EXPECT_NEAR(seq->Duration(), 3.5, 1e-6);

    struct Step {
        double until;
        float a, b, c, d;
        std::size_t events;
    };
    const Step steps[] = {
        {0.5, 5, 2.5f, 0, 0, 0}, {1.0, 10, 5, 0, 5, 0},   {1.5, 10, 7.5f, 0, 10, 0},
        {2.5, 10, 10, 0, 10, 1}, {3.0, 10, 10, 5, 10, 1}, {3.5, 10, 10, 10, 10, 2},
    };
    double now = 0;
    for (const Step& step : steps) {
        // Runs just the time since the previous step, so one sequence is followed through the
        // whole table. At 1.0, for example, a is done at 10, b is halfway at 5 and d, begun at
        // 0.5, is also at 5.
        Run(step.until - now);
        now = step.until;
        EXPECT_NEAR(a, step.a, 1e-3) << "a at " << now;
        EXPECT_NEAR(b, step.b, 1e-3) << "b at " << now;
        EXPECT_NEAR(c, step.c, 1e-3) << "c at " << now;
        EXPECT_NEAR(d, step.d, 1e-3) << "d at " << now;
        EXPECT_EQ(events.size(), step.events) << "at " << now;
    }
    EXPECT_EQ(events, (std::vector<std::string>{"callback@2.5", "complete"}));
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(Tweening, EasesDelaysAndLoopsShapeTheValueOverTime) {
    struct Case {
        const char* what;
        Ease ease;
        float delay;
        int loops;
        LoopType type;
        double at;
        float expected;
    };
    // Each tween goes from 0 to 100 in one second. At 1.3 s the second loop is 0.3 in: restart
    // shows 30, yoyo runs backwards and shows 70. The two-loop yoyo is over at 2.0, so at 2.5 it
    // rests at 0.
    const Case cases[] = {
        {"in-quad halfway", Ease::InQuad, 0, 1, LoopType::Restart, 0.5, 25},
        {"out-quad halfway", Ease::OutQuad, 0, 1, LoopType::Restart, 0.5, 75},
        {"delay not yet over", Ease::Linear, 0.4f, 1, LoopType::Restart, 0.3, 0},
        {"delay then a fifth", Ease::Linear, 0.4f, 1, LoopType::Restart, 0.6, 20},
        {"restart, second loop", Ease::Linear, 0, 3, LoopType::Restart, 1.3, 30},
        {"yoyo, coming back", Ease::Linear, 0, 2, LoopType::Yoyo, 1.3, 70},
        {"yoyo, ends at the start", Ease::Linear, 0, 2, LoopType::Yoyo, 2.5, 0},
        {"endless keeps going", Ease::Linear, 0, -1, LoopType::Restart, 5.2, 20},
    };
    for (const Case& c : cases) {
        // The previous case's tween may still be running, and its setter refers to a variable of
        // that loop pass, so it has to go before time advances again.
        TweenManager::Instance().KillAll();
        float value = -1;
        Tweens::Value(0, 100, 1, [&](float v) { value = v; })->SetEase(c.ease).SetDelay(c.delay).SetLoops(c.loops, c.type);
        Run(c.at);
        // A value still at -1 means the setter has not run, as can happen during a delay; it
        // counts as the start value 0.
        float shown = value < 0 ? 0 : value;
        EXPECT_NEAR(shown, c.expected, 1e-2) << c.what;
    }
}

TEST_F(Tweening, KillStopsWhereItIsOrCompletesAndTargetsDieWithTheirObjects) {
    GameObject& object = GameObject::Create("o");
    Image& image = object.AddComponent<Image>();
    CanvasGroup& group = object.AddComponent<CanvasGroup>();
    int completions = 0;
    auto fade = Tweens::Fade(image, 0, 1);
    fade->OnComplete([&] { ++completions; });
    auto groupFade = Tweens::Fade(group, 0.5f, 1);
    Run(0.5);
    EXPECT_NEAR(image.Alpha(), 0.5, 1e-3);
    fade->Kill();
    // A full second more would finish the killed fade if it were still alive. It also lets the
    // group's fade, which was not killed, reach its end at 0.5.
    Run(1);
    EXPECT_NEAR(image.Alpha(), 0.5, 1e-3) << "killed: stays";
    EXPECT_EQ(completions, 0);
    EXPECT_NEAR(group.Alpha, 0.5, 1e-3);

    auto fill = Tweens::Fill(image, 0.2f, 2);
    fill->OnComplete([&] { ++completions; });
    // One tween is left on the object, since both fades are over. Passing true jumps it to its end
    // value and runs its completion callback without any update.
    EXPECT_EQ(Tweens::Kill(object, true), 1);
    EXPECT_NEAR(image.FillAmount(), 0.2, 1e-3) << "completed at once";
    EXPECT_EQ(completions, 1);

    bool called = false;
    Tweens::Scale(object.GetTransform(), 2, 1)->OnComplete([&] { called = true; });
    GameObject::DestroyImmediate(&object);
    Run(2);
    EXPECT_FALSE(called) << "a destroyed target ends its tweens without callbacks";
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0u);
}

TEST_F(Tweening, SequenceKilledMidwayStopsItsTweensAndLoopedSequencesReplayFromTheStart) {
    float a = 0, b = 0;
    int callbacks = 0;
    auto seq = Tweens::NewSequence();
    seq->Append(Tweens::Value(0, 1, 1, [&](float v) { a = v; }));
    seq->AppendCallback([&] { ++callbacks; });
    seq->Append(Tweens::Value(0, 1, 1, [&](float v) { b = v; }));
    Run(0.5);
    seq->Kill();
    // Long enough for the rest of the two-second sequence, so the callback at 1.0 and the second
    // tween would have shown up had the kill not reached them.
    Run(2);
    EXPECT_NEAR(a, 0.5, 1e-3);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(callbacks, 0);

    a = b = 0;
    auto looped = Tweens::NewSequence();
    looped->Append(Tweens::Value(0, 1, 1, [&](float v) { a = v; }));
    looped->AppendCallback([&] { ++callbacks; });
    looped->Append(Tweens::Value(0, 1, 1, [&](float v) { b = v; }));
    looped->SetLoops(2);
    // One pass takes 2 s, so this stops 0.5 s into the second: a is halfway again, and b, which
    // ended the first pass at 1, must be back at 0.
    Run(2.5);
    EXPECT_NEAR(a, 0.5, 1e-3) << "second pass";
    EXPECT_NEAR(b, 0, 1e-3) << "rewound for the second pass";
    // Reaches 4.0, the end of both passes; the callback has run at 1.0 and at 3.0.
    Run(1.5);
    EXPECT_EQ(callbacks, 2);
    EXPECT_NEAR(b, 1, 1e-3);
    EXPECT_FALSE(looped->IsActive());

    auto completed = Tweens::NewSequence();
    float c = 0;
    completed->Append(Tweens::Value(0, 1, 1, [&](float v) { c = v; }));
    int done = 0;
    completed->OnComplete([&] { ++done; });
    // No time has passed yet, so the end value and the single completion come from the kill
    // itself.
    completed->Kill(true);
    EXPECT_NEAR(c, 1, 1e-3);
    EXPECT_EQ(done, 1);
}
