/*
 * Follows rewards from their names to the balances. A factory turns a resource name into a
 * collector, which credits the amount or sends an effect flying to the counter, and the receiver
 * does the crediting for a list of rewards. The last test covers the event raiser, which passes
 * level and purchase events to its current subscribers. Amounts are checked against the starting
 * 100 energy, 50 bullets and 10 crystals.
 */
#include "src/services/levelup/ServicesFixture.h"

#include "data/rewards/ResourceReward.h"
#include "engine/app/EngineContext.h"
#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "services/gameevents/GameEventsRaiser.h"
#include "services/resources/BulletsProgress.h"
#include "services/resources/CrystalsProgress.h"
#include "services/resources/EnergyProgress.h"
#include "services/rewards/ResourceCounterIcon.h"
#include "services/rewards/ResourceEffectTemplates.h"
#include "services/rewards/RewardReceiver.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace Tests;

TEST(RewardReceiver, PaysResourceRewardsInOrderAndIgnoresNothing) {
    ProgressionServices services;
    // Energy falls from 100 to 20 before the listener is added, so this change is not among those
    // recorded.
    services.resources.AddValue<Services::EnergyProgress>(-80);
    std::vector<std::pair<int, int>> changes;
    auto listening = services.resources.Changed.Subscribe([&] {
        // Both balances are noted at every change, which makes the order visible: crystals have
        // risen to 110 while energy is still 20, and then energy reaches 40.
        changes.emplace_back(services.resources.Value<Services::CrystalsProgress>(),
                             services.resources.Value<Services::EnergyProgress>());
    });
    Services::RewardReceiver receiver(services.collectors);
    std::vector<std::shared_ptr<Data::IReward>> rewards{std::make_shared<Data::ResourceReward>("crystals", 100),
                                                        std::make_shared<Data::ResourceReward>("energy", 20)};
    receiver.Receive(rewards);
    // Null is accepted and adds no entry to the list of changes.
    receiver.Receive(nullptr);
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{110, 20}, {110, 40}}));
}

TEST(ResourceCollectorFactory, EachNameCreditsItsResource) {
    ProgressionServices services;
    // Experience goes to the level-up service, the other two to the stored balances. "ammunition"
    // is the name that credits bullets: 50 + 5 = 55.
    services.collectors.Create("experience")->GiveReward(7);
    services.collectors.Create("ammunition")->GiveReward(5);
    services.collectors.Create("crystals")->GiveReward(2);
    EXPECT_EQ(services.levelUp.CurrentExp(), 7);
    EXPECT_EQ(services.resources.Value<Services::BulletsProgress>(), 55);
    EXPECT_EQ(services.resources.Value<Services::CrystalsProgress>(), 12);
    // Names are matched exactly: a capital letter, the balance's own name "bullets" and an empty
    // name are all refused.
    for (const char* wrong : {"Experience", "bullets", ""})
        EXPECT_THROW(services.collectors.Create(wrong), std::invalid_argument) << wrong;
    EXPECT_THROW(services.collectors.Create("energy")->GiveReward(-1), std::domain_error) << "a reward never spends";
    EXPECT_EQ(services.resources.Value<Services::EnergyProgress>(), 100);
}

TEST(ResourceCollectProcessor, EffectDropsThenFliesToItsCounterAndGoes) {
    Engine::EngineContext context;
    ProgressionServices services;
    Engine::World world;
    Services::ResourceEffectTemplates::RegisterAll();
    Engine::GameObject& root = Engine::GameObject::Create("Root");
    Engine::GameObject& counter = Engine::GameObject::Create("Counter", &root);
    counter.GetTransform().SetPosition({900, 40});
    counter.AddComponent<Services::ResourceCounterIcon>("experience");

    auto collector = services.collectors.Create("experience");
    collector->CreateEffectAndFly({300, 1000}, root);
    collector.reset(); // the flight outlives its processor
    // The counter is child 0 and the effect child 1. The ASSERT guards the Child(1) call that
    // follows.
    ASSERT_EQ(root.ChildCount(), 2u);
    Engine::GameObject* effect = root.Child(1);
    // Runs whole frames at 60 per second, rounded to the nearest: 0.34 s is 20.4, so 20 frames,
    // and 0.59 s is 35.4, so 35. The flush after each update carries out the removals asked for
    // during it.
    auto advance = [&](double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) {
            Engine::TweenManager::Instance().Update(1.0 / 60, 1.0 / 60);
            world.FlushDestroyed();
        }
    };
    advance(0.34);
    // The effect starts at y 1000 and is 50 further after the first part of its movement.
    EXPECT_NEAR(effect->GetTransform().Position().y, 1050, 1) << "dropped 50 units first";
    advance(0.59);
    // The child left is the counter. The effect pointer must not be used from here on.
    EXPECT_EQ(root.ChildCount(), 1u) << "gone at the counter";
}

TEST(GameEventsRaiser, SubscribersAreCalledInOrderAndNothingIsKept) {
    Services::GameEventsRaiser events;
    events.RaiseLevelComplete(3); // nobody listens: lost
    std::vector<std::string> calls;
    auto first = events.LevelCompleted.Subscribe([&](int level) { calls.push_back("first " + std::to_string(level)); });
    auto second = events.LevelCompleted.Subscribe([&](int level) { calls.push_back("second " + std::to_string(level)); });
    auto bought = events.Bought.Subscribe([&](const std::string& id, Services::ClaimStatus status) {
        calls.push_back(id + " " + std::to_string(static_cast<int>(status)));
    });
    events.RaiseLevelComplete(4);
    events.RaiseBuy("items_refresh", Services::ClaimStatus::Reward);
    // Level 3 is missing because it was raised before anyone subscribed and is not replayed. The 0
    // is the number behind ClaimStatus::Reward.
    EXPECT_EQ(calls, (std::vector<std::string>{"first 4", "second 4", "items_refresh 0"}));
}
