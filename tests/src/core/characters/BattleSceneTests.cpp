#include "src/core/board/BoardSession.h"

#include "core/characters/BattleTiming.h"
#include "core/characters/CharacterController.h"
#include "core/characters/CharactersLevel.h"
#include "core/characters/DamageNumberEffect.h"
#include "core/characters/Zombie.h"
#include "core/characters/ZombieHP.h"
#include "core/characters/ZombiePictures.h"
#include "core/characters/ZombieSpawner.h"
#include "core/tasks/TasksController.h"
#include "core/tasks/views/MultipleCompletionSimulation.h"
#include "core/tasks/views/TaskViewContainer.h"
#include "core/tasks/views/TaskViewTemplates.h"
#include "data/progress/AllTasksProgress.h"
#include "data/progress/ProgressLevelUp.h"
#include "engine/anim/Animator.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "infrastructure/registry/GameContext.h"
#include "services/rewards/ResourceArrivals.h"
#include "services/staticdata/IStaticDataProvider.h"
#include "services/staticdata/tables/GameLevelsDB.h"
#include "ui/hud/LevelUpView.h"
#include "ui/screens/UIScreenGame.h"

#include <map>

using namespace Tests;

namespace {

// Level 1 with the first order's weapon on the board: task_1_1 (billy's) is claimable at once.
class BattleScene : public BoardSession {
protected:
    void StartReady() {
        StartWith(Level1({{{2, 1}, "weapon_2"}}));
        RunSeconds(1);
    }

    const UI::GameScreenComposer::Screen& Screen() {
        auto* state =
            Infrastructure::GameBootstrapper::Instance()->StateMachine()->GetState<Infrastructure::EnterGameSceneState>();
        return state->GameScreen();
    }
    Core::TasksController& Tasks() { return *Screen().Tasks; }
    Core::Zombie& TheZombie() { return *Screen().ZombieSpawner->Spawned(); }
    Core::CharacterController* Survivor(const std::string& name) {
        for (Core::CharacterController* character : Screen().Characters->CharactersActivated())
            if (character->CharacterName() == name) return character;
        return nullptr;
    }
    Core::TaskViewContainer& ViewOf(const std::string& taskId) {
        for (Core::TaskViewContainer* view : Tasks().TaskViews())
            if (view->ItemsTaskProgress()->TaskId() == taskId) return *view;
        throw std::out_of_range(taskId);
    }
    void Claim(const std::string& taskId) {
        Core::TaskViewContainer& view = ViewOf(taskId);
        ASSERT_NE(view.CompleteButton(), nullptr) << taskId << " is not claimable";
        TapButton(*view.CompleteButton());
    }
    std::vector<Core::DamageNumberEffect*> DamageNumbers() {
        return TheZombie().GetGameObject().GetComponentsInChildren<Core::DamageNumberEffect>();
    }
    Services::ResourceArrivals& Arrivals() { return session->Context().State<Services::ResourceArrivals>(); }
    int Exp() { return Progress().GetProgress<Data::ProgressLevelUp>().Exp; }
    Services::IPersistantProgressService& Progress() {
        return session->Context().Services().Require<Services::IPersistantProgressService>();
    }
};

} // namespace

// The claim counts at once; what the zombie shows waits for billy's shot: aim, shot,
// then the hit with its burst, damage number and a bar that drains behind its trail.
TEST_F(BattleScene, AClaimIsAVolleyThatHitsTheZombieWhenTheShotLands) {
    StartReady();
    Core::CharacterController* billy = Survivor("billy");
    ASSERT_NE(billy, nullptr);
    Core::Zombie& zombie = TheZombie();
    ASSERT_FLOAT_EQ(zombie.HP().Fill(), 1);

    Claim("task_1_1");
    EXPECT_TRUE(Tasks().Progress()->MultipleItemsTaskProgresses()[0].Completed()) << "claimed at the tap";
    EXPECT_EQ(billy->GetGameObject().GetComponent<Engine::Animator>()->CurrentState(), "OrderComplete") << "billy aims";
    EXPECT_EQ(zombie.HitsOnTheWay(), 1);
    EXPECT_FLOAT_EQ(zombie.HP().Fill(), 1) << "no damage before the shot lands";
    EXPECT_EQ(billy->ShotInFlight(), nullptr);

    RunSeconds(Core::BattleTiming::AimTime + 0.05);
    EXPECT_NE(billy->ShotInFlight(), nullptr) << "the shot is on its way";
    EXPECT_FLOAT_EQ(zombie.HP().Fill(), 1);
    EXPECT_TRUE(DamageNumbers().empty());

    RunSeconds(Core::BattleTiming::ShotFlight);
    EXPECT_EQ(billy->ShotInFlight(), nullptr) << "the shot ends at the zombie";
    EXPECT_EQ(zombie.HitsOnTheWay(), 0);
    EXPECT_EQ(zombie.Animator().CurrentState(), Core::Zombie::HitTrigger);
    auto numbers = DamageNumbers();
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0]->Text().String(), "-25") << "one of four orders: a quarter of 100";
    EXPECT_LT(zombie.HP().Fill(), 1);
    EXPECT_FLOAT_EQ(zombie.HP().TrailFill(), 1) << "the trail holds the lost share a moment";

    RunSeconds(Core::ZombieHP::TrailDelay + Core::ZombieHP::TrailDuration);
    EXPECT_FLOAT_EQ(zombie.HP().Fill(), 0.75f);
    EXPECT_FLOAT_EQ(zombie.HP().TrailFill(), 0.75f) << "and drains after the fill";
    EXPECT_FALSE(zombie.Dead());
    RunSeconds(1);
    EXPECT_TRUE(DamageNumbers().empty()) << "the number goes";
}

// The damage numbers of a level add up to a whole zombie, whatever the number of orders.
TEST(ZombieDamage, ClaimsShareTheWholeHealthInWholePoints) {
    for (int total : {1, 3, 4, 6, 7}) {
        int sum = 0;
        for (int left = total; left > 0; --left) {
            int damage = Core::Zombie::Damage(left, total);
            EXPECT_GT(damage, 0) << total;
            sum += damage;
        }
        EXPECT_EQ(sum, Core::Zombie::HealthPoints) << total << " orders";
    }
    EXPECT_EQ(Core::Zombie::Damage(4, 4), 25);
    EXPECT_EQ(Core::Zombie::Damage(0, 4), 0);
    EXPECT_EQ(Core::Zombie::Damage(1, 0), 0);
}

// The last claim beats the zombie at once (no more attacks), and it falls with the hit;
// a game started again on that level shows it defeated, and the bar of a level partly
// played shows the damage already done at once.
TEST_F(BattleScene, TheLastShotFellsTheZombieAndItStaysDefeated) {
    StartReady();
    auto& orders = Tasks().Progress()->MultipleItemsTaskProgresses();
    // The other three orders were claimed before.
    for (std::size_t i = 1; i < orders.size(); ++i) orders[i].Complete();
    Core::Zombie* zombie = &TheZombie();

    Claim("task_1_1");
    EXPECT_TRUE(zombie->Dead());
    EXPECT_FALSE(zombie->Fallen()) << "it stands until the shot lands";
    RunSeconds(Core::BattleTiming::HitAt + 0.05);
    EXPECT_FALSE(zombie->Fallen());
    auto numbers = DamageNumbers();
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0]->Text().String(), "-25");
    RunSeconds(Core::BattleTiming::DeathAfterHit);
    EXPECT_TRUE(zombie->Fallen());
    EXPECT_EQ(zombie->Animator().CurrentState(), Core::Zombie::DeathTrigger);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(zombie->HP().Fill(), 0);
    EXPECT_EQ(zombie->Animator().CurrentState(), Core::Zombie::DeathTrigger) << "a defeated zombie still shows defeated";
}

TEST_F(BattleScene, AResumedLevelShowsTheDamageDoneAtOnce) {
    StartReady();
    Claim("task_1_1");
    RunSeconds(3);
    Start();
    Core::Zombie& zombie = TheZombie();
    EXPECT_FLOAT_EQ(zombie.HP().Fill(), 0.75f);
    EXPECT_FLOAT_EQ(zombie.HP().TrailFill(), 0.75f);
    EXPECT_EQ(zombie.HitsOnTheWay(), 0);
    EXPECT_TRUE(DamageNumbers().empty());
}

// Experience is paid at the tap; the level star shows it when the star lands there, and
// then rolls its number up.
TEST_F(BattleScene, TheLevelStarShowsTheExperienceWhenTheStarLands) {
    StartReady();
    UI::LevelUpView& level = *Screen().LevelView;
    ASSERT_EQ(level.ShownExp(), 0);
    Claim("task_1_1");
    EXPECT_EQ(Exp(), 3) << "paid at once";
    EXPECT_EQ(Arrivals().Held("experience"), 3);
    EXPECT_EQ(level.ShownExp(), 0);
    RunSeconds(Core::TasksController::RewardFlyDelay + 0.5);
    EXPECT_EQ(level.ShownExp(), 0) << "the star is still on its way";
    RunSeconds(0.6);
    EXPECT_EQ(Arrivals().Held("experience"), 0) << "landed";
    EXPECT_EQ(level.ShownExp(), 3);
    RunSeconds(1);
    bool rolledTo3 = false;
    for (Engine::Text* text : level.GetGameObject().GetComponentsInChildren<Engine::Text>())
        if (text->String() == "3/10") rolledTo3 = true;
    EXPECT_TRUE(rolledTo3) << "the number rolled to the new total";
}

// A hold is let go when its flight is cut short, so nothing stays hidden for good.
TEST(ResourceArrivals, AHoldEndsWithItsLastCopy) {
    Services::ResourceArrivals arrivals;
    std::vector<std::string> landed;
    auto listening = arrivals.Landed.Subscribe([&](const std::string& name) { landed.push_back(name); });
    Services::ResourceArrivals::Hold first = arrivals.HoldBack("experience", 3);
    {
        Services::ResourceArrivals::Hold second = arrivals.HoldBack("experience", 4);
        Services::ResourceArrivals::Hold copy = second;
        EXPECT_EQ(arrivals.Held("experience"), 7);
        second.reset();
        EXPECT_EQ(arrivals.Held("experience"), 7) << "a copy still holds";
    }
    EXPECT_EQ(arrivals.Held("experience"), 3);
    first.reset();
    EXPECT_EQ(arrivals.Held("experience"), 0);
    EXPECT_EQ(landed, (std::vector<std::string>{"experience", "experience"}));
    EXPECT_EQ(arrivals.HoldBack("energy", 0), nullptr) << "nothing to hold";
    EXPECT_EQ(arrivals.Held("energy"), 0);
}

// When a claimed card leaves, each other card moves in one go to its sorted place: the
// frames in which a card moves are one unbroken run, and nothing moves after it.
TEST_F(BattleScene, TheOtherCardsMoveToTheirPlacesOnce) {
    StartReady();
    std::map<Core::TaskViewContainer*, std::vector<float>> xs;
    std::vector<Core::TaskViewContainer*> others;
    for (Core::TaskViewContainer* view : Tasks().TaskViews())
        if (view->ItemsTaskProgress()->TaskId() != "task_1_1") others.push_back(view);
    ASSERT_EQ(others.size(), 3u);
    Claim("task_1_1");
    for (int frame = 0; frame < 180; ++frame) {
        session->RunFrames(1);
        for (Core::TaskViewContainer* view : others) xs[view].push_back(view->GetTransform().Position().x);
    }
    bool anyMoved = false;
    for (Core::TaskViewContainer* view : others) {
        const std::vector<float>& x = xs[view];
        int runs = 0;
        bool moving = false;
        for (std::size_t i = 1; i < x.size(); ++i) {
            bool moved = std::abs(x[i] - x[i - 1]) > 0.01f;
            if (moved && !moving) ++runs;
            moving = moved;
        }
        EXPECT_LE(runs, 1) << view->ItemsTaskProgress()->TaskId() << " moved " << runs << " times";
        anyMoved = anyMoved || runs == 1;
    }
    EXPECT_TRUE(anyMoved) << "the gap closes";
    EXPECT_EQ(Tasks().DeletingCount(), 0u);
}

// Rewards leave from the middle of the claimed card, not from its corner.
TEST_F(BattleScene, TheStarLeavesFromTheClaimedCard) {
    StartReady();
    Core::TaskViewContainer& view = ViewOf("task_1_1");
    Engine::Rect card = Engine::RectTransform::Of(view.GetGameObject()).WorldRect();
    Claim("task_1_1");
    RunSeconds(Core::TasksController::RewardFlyDelay + 0.02);
    std::optional<Engine::Vector2> star;
    session->App().GetWorld().ForEachObject([&](Engine::GameObject& object) {
        if (object.Name() == "ResourceEffect" && object.ActiveInHierarchy()) star = object.GetTransform().Position();
    });
    ASSERT_TRUE(star.has_value());
    EXPECT_NEAR(star->x, card.x + card.width / 2, 2);
    EXPECT_GT(star->y, card.y);
    EXPECT_LT(star->y, card.y + card.height + 60) << "below the card's middle by the short drop at most";
}

// The claim button's verb reads at the minimum size and its touches reach 100 px.
TEST_F(BattleScene, TheClaimButtonIsReadableAndEasyToHit) {
    StartReady();
    Engine::Button* button = ViewOf("task_1_1").CompleteButton();
    ASSERT_NE(button, nullptr);
    Engine::GameObject* area = button->GetGameObject().Find("TouchArea");
    ASSERT_NE(area, nullptr);
    Engine::Vector2 size = Engine::RectTransform::Of(*area).Size();
    EXPECT_GE(size.x, 100);
    EXPECT_GE(size.y, 100);
    Engine::GameObject* label = button->GetGameObject().Find("Label");
    ASSERT_NE(label, nullptr);
    auto* text = label->GetComponent<Engine::Text>();
    ASSERT_NE(text, nullptr);
    float smallest = text->MinFontSize > 0 ? std::min(text->MinFontSize, text->FontSize) : text->FontSize;
    EXPECT_GE(smallest, 34);
    EXPECT_FALSE(text->String().empty());
    // A tap just above the button, inside the grown area, claims.
    Engine::Rect rect = Engine::RectTransform::Of(button->GetGameObject()).WorldRect();
    TapAt({rect.x + rect.width / 2, rect.y - 12});
    EXPECT_TRUE(Tasks().Progress()->MultipleItemsTaskProgresses()[0].Completed());
}

// Each zombie's levels are fought at its own place: the band shows the backdrop of the
// level's zombie, darker at each level nearer the zombie's last, and every zombie of the
// table has one.
TEST_F(BattleScene, TheBackdropIsThePlaceOfTheLevelsZombie) {
    struct Case {
        int level;
        int zombie;
    };
    std::map<int, float> brightness;
    for (Case c : {Case{1, 1}, Case{2, 1}, Case{4, 1}, Case{5, 2}, Case{10, 3}}) {
        Data::GameStateProgress state = Level1({});
        state.Level = c.level;
        StartWith(state);
        auto* screen = Screen().Board->GetGameObject().GetComponentInParent<UI::UIScreenGame>();
        ASSERT_NE(screen, nullptr);
        auto* band = screen->BattleScene().GetComponent<Engine::Image>();
        ASSERT_NE(band, nullptr);
        EXPECT_EQ(band->Sprite(), "Battle/background_" + std::to_string(c.zombie)) << "level " << c.level;
        brightness[c.level] = band->GetColor().g;
    }
    // Within one place the dusk deepens level by level; a new place starts light again.
    EXPECT_GT(brightness[1], brightness[2]);
    EXPECT_GT(brightness[2], brightness[4]);
    EXPECT_GT(brightness[5], brightness[4]);
    const Services::GameLevelsDB& levels = session->Context().Services().Require<Services::IStaticDataProvider>().GameLevelsDB();
    for (const auto& [zombie, killLevel] : levels.ZombiesToKill())
        EXPECT_TRUE(Engine::Resources::Exists(Core::ZombiePictures::Backdrop(zombie) + ".png")) << "zombie " << zombie;
}

// A two-item order already collected when the level starts shows its combined claim view at
// full size, its verb as readable as a one-item card's.
TEST_F(BattleScene, ACollectedTwoItemOrderShowsItsClaimViewFullSize) {
    Data::GameStateProgress state = Level1({{{1, 1}, "food_2"}, {{2, 1}, "weapon_3"}});
    state.Level = 2;
    StartWith(state);
    RunSeconds(1);
    Core::TaskViewContainer& view = ViewOf("task_2_2");
    ASSERT_NE(view.Simulation(), nullptr);
    Engine::GameObject& combined = view.Simulation()->GetGameObject();
    EXPECT_FLOAT_EQ(combined.GetTransform().LossyScale().x, 1);
    Engine::GameObject* label = view.Simulation()->CompleteButton()->GetGameObject().Find("Label");
    ASSERT_NE(label, nullptr);
    auto* text = label->GetComponent<Engine::Text>();
    EXPECT_GE(text->FontSize * label->GetTransform().LossyScale().y, 34);
}

// Two claims in quick succession: the first's reward item, not yet shown, does not take the
// second tap; the second card's slide takes over from the first's, and the strip ends laid
// out in its sorted order with nothing left leaving.
TEST_F(BattleScene, TwoQuickClaimsLeaveATidyStrip) {
    Data::GameStateProgress state = Level1({{{1, 1}, "weapon_4"}, {{2, 1}, "weapon_5"}});
    state.Level = 4;
    StartWith(state);
    RunSeconds(1);
    Claim("task_4_1");
    RunSeconds(0.15);
    Claim("task_4_3");
    EXPECT_TRUE(Tasks().Progress()->MultipleItemsTaskProgresses()[2].Completed()) << "task_4_3 claimed";
    RunSeconds(3);
    EXPECT_EQ(Tasks().DeletingCount(), 0u);
    ASSERT_EQ(Tasks().TaskViews().size(), 2u);
    // Laid out again: side by side from the strip's start, in sibling order.
    std::vector<std::pair<int, float>> placed;
    for (Core::TaskViewContainer* view : Tasks().TaskViews())
        placed.emplace_back(view->GetGameObject().SiblingIndex(), Engine::RectTransform::Of(view->GetGameObject()).WorldRect().x);
    std::sort(placed.begin(), placed.end());
    EXPECT_LT(placed[0].second, placed[1].second);
    for (Core::TaskViewContainer* view : Tasks().TaskViews())
        EXPECT_FLOAT_EQ(view->GetTransform().LossyScale().x, 1) << view->ItemsTaskProgress()->TaskId();
}

TEST(ZombiePictures, ALevelsShareOfItsZombiesLevels) {
    Engine::Resources::SetRoot(DUSTLANTERN_RESOURCES_DIR);
    Engine::MemoryKeyValueStore store;
    Engine::ManualClock clock{1'800'000'000.0};
    Engine::StdRandom random{7};
    Engine::SystemDeviceInfo device{"test", "com.dustlantern.test"};
    Infrastructure::GameSession session(std::make_unique<Engine::HeadlessBackend>(),
                                        Infrastructure::Platform{store, clock, random, device});
    ASSERT_TRUE(session.RunUntilEnteredGameScene(600));
    // The shipped table: zombie 1 falls at level 4, zombie 2 at 8, the last (9) at 36.
    const Services::GameLevelsDB& levels = session.Context().Services().Require<Services::IStaticDataProvider>().GameLevelsDB();
    struct Case {
        int level;
        float share;
    };
    for (Case c : {Case{1, 0}, Case{4, 1}, Case{5, 0}, Case{6, 1.0f / 3}, Case{8, 1}, Case{36, 1}, Case{40, 1}})
        EXPECT_NEAR(Core::ZombiePictures::ShareOfZombieLevels(levels, c.level), c.share, 1e-5) << "level " << c.level;
}
