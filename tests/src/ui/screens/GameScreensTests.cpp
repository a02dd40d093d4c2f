/*
 * Runs the real start-up on a headless backend, with a store in memory, a set clock and a seeded
 * random source, and checks the game screen and the level map as a player would meet them. What
 * the store holds decides the first screen: an empty store leads to the game screen, saved
 * progress to the map. Tests then inject input or press buttons directly, and run frames before
 * they read the result, since the screens change while frames run.
 */
#include "data/progress/GameStateProgress.h"
#include "engine/anim/AmbientMotion.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/InputEvent.h"
#include "engine/device/StdRandom.h"
#include "engine/device/SystemClock.h"
#include "engine/device/SystemDeviceInfo.h"
#include "engine/json/Json.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/script/ScriptTargets.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/RectTransform.h"
#include "infrastructure/GameSession.h"
#include "infrastructure/registry/AllServices.h"
#include "ui/levelmap/LevelButton.h"
#include "ui/levelmap/LevelMapLevelButtons.h"
#include "ui/levelmap/LevelMapRoad.h"
#include "ui/screens/UIScreenGame.h"
#include "ui/screens/UIScreenLevelMap.h"
#include "ui_management/ITouchLocker.h"
#include "ui_management/screens/IScreensService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

using namespace Infrastructure;

namespace {

// The real start-up; the screens come from the game's own catalogue.
class GameScreens : public ::testing::Test {
protected:
    // The session is built on these four, so they are declared before it and outlive it.
    Engine::MemoryKeyValueStore store;
    Engine::ManualClock clock{1'800'000'000.0};
    Engine::StdRandom random{7};
    Engine::SystemDeviceInfo device{"test", "com.dustlantern.test"};
    // Borrowed: the session owns the backend, so this is good only from Start() until the session
    // is reset.
    Engine::HeadlessBackend* backend = nullptr;
    std::unique_ptr<GameSession> session;

    void SetUp() override { Engine::Resources::SetRoot(DUSTLANTERN_RESOURCES_DIR); }
    void TearDown() override { session.reset(); }

    void Start() {
        auto owned = std::make_unique<Engine::HeadlessBackend>();
        // The plain pointer is taken before the move, which leaves `owned` empty.
        backend = owned.get();
        session = std::make_unique<GameSession>(std::move(owned), Platform{store, clock, random, device});
        ASSERT_TRUE(session->RunUntilEnteredGameScene());
        session->RunFrames(1);
    }
    void StartReturning() {
        Data::GameStateProgress saved;
        saved.Level = 2;
        // The save has to be in the store before Start(), because start-up reads it to choose the
        // first screen.
        store.SetString("GameStateProgress", Engine::ToJson(saved));
        Start();
    }
    TovaneUIManagement::IScreensService& Screens() {
        return session->Context().Services().Require<TovaneUIManagement::IScreensService>();
    }
    // The names --list-targets prints; each must be where a tap at its point lands.
    std::set<std::string> ListedTargets() {
        std::set<std::string> names;
        Engine::World& world = session->App().GetWorld();
        for (const Engine::ScriptTargetSpot& target : Engine::ScriptTargets::List(world)) {
            // The insert reports false for a name already in the set, so duplicates fail here
            // instead of merging unseen.
            EXPECT_TRUE(names.insert(target.name).second) << "two targets named " << target.name;
            auto hits = Engine::Raycaster::RaycastAll(world, target.point);
            bool reached = false;
            // Only the topmost hit counts, as it would for a tap. The hit may be a child of the
            // target, such as a picture inside a button, so the walk climbs through the parents
            // until it meets the target. With no hits it never begins, and the target counts as
            // not reached.
            for (Engine::GameObject* o = hits.empty() ? nullptr : hits.front().gameObject; o && !reached; o = o->Parent())
                reached = o == target.object;
            EXPECT_TRUE(reached) << "a tap at @" << target.name << " lands elsewhere";
        }
        return names;
    }
    template <typename T>
    T* Current() {
        // Null when a screen of another type is showing, so the tests use this both to check the
        // screen and to get at it.
        return dynamic_cast<T*>(Screens().CurrentScreen());
    }
};

} // namespace

TEST_F(GameScreens, ANewPlayerStartsOnTheGameScreenAReturningOneOnTheLevelMap) {
    Start();
    EXPECT_NE(Current<UI::UIScreenGame>(), nullptr);
    // The first session ends before the second starts. The store stays, and StartReturning()
    // writes the save into it.
    session.reset();
    StartReturning();
    EXPECT_NE(Current<UI::UIScreenLevelMap>(), nullptr);
}

TEST_F(GameScreens, TheGameScreenHasItsNamedBandsWhereTheLayoutPutsThem) {
    Start();
    auto* screen = Current<UI::UIScreenGame>();
    ASSERT_NE(screen, nullptr);
    struct Band {
        Engine::GameObject& object;
        float top, bottom;
    };
    // The bands tile the canvas from 0 to 1920 without gaps: each bottom is the next top (110,
    // 470, 650, 1630, 1780). Changing one height therefore changes a neighbour's numbers too.
    std::vector<Band> bands = {{screen->HudBar(), 0, 110},        {screen->BattleScene(), 110, 470},
                               {screen->OrdersStrip(), 470, 650}, {screen->BoardArea(), 650, 1630},
                               {screen->InfoPanel(), 1630, 1780}, {screen->BottomStrip(), 1780, 1920}};
    for (const Band& band : bands) {
        // World y grows downwards here, so rect.y is the top edge and adding the height gives the
        // bottom.
        Engine::Rect rect = Engine::RectTransform::Of(band.object).WorldRect();
        EXPECT_NEAR(rect.y, band.top, 0.5f) << band.object.Name();
        EXPECT_NEAR(rect.y + rect.height, band.bottom, 0.5f) << band.object.Name();
        EXPECT_NEAR(rect.width, 1080, 0.5f) << band.object.Name();
    }
}

TEST_F(GameScreens, BackLeavesTheGameScreenForTheMapAndStartComesBackToANewGameScreen) {
    Start();
    // A Ref can still be asked whether its screen is alive after the screen is destroyed; a plain
    // pointer could not.
    Engine::Ref<UI::UIScreenGame> first(Current<UI::UIScreenGame>());
    backend->Inject({Engine::InputEvent::Type::Back, {}});
    // The injected key waits until frames run, so the map can't be expected before this.
    session->RunFrames(2);
    auto* map = Current<UI::UIScreenLevelMap>();
    ASSERT_NE(map, nullptr) << "the back key reached the game screen";
    EXPECT_FALSE(first.Alive());

    ASSERT_NE(map->StartButton(), nullptr);
    Engine::Rect start = Engine::RectTransform::Of(map->StartButton()->GetGameObject()).WorldRect();
    EXPECT_GE(start.height, 120);
    map->StartButton()->Press();
    session->RunFrames(1);
    ASSERT_NE(Current<UI::UIScreenGame>(), nullptr);
    EXPECT_NE(Current<UI::UIScreenGame>(), first.Get());

    // The button on the screen has to lead to the same place as the back key above.
    Current<UI::UIScreenGame>()->BackButton()->Press();
    session->RunFrames(1);
    EXPECT_NE(Current<UI::UIScreenLevelMap>(), nullptr);
    // A lock still held after the changes of screen would keep the map from taking touches.
    EXPECT_FALSE(session->Context().Services().Require<TovaneUIManagement::ITouchLocker>().IsLocked());
}

TEST_F(GameScreens, TheMapsRoadScrollsWithTheButtonsAndRunsUnderEachOfThem) {
    StartReturning();
    auto* map = Current<UI::UIScreenLevelMap>();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->Road(), nullptr);
    ASSERT_NE(map->LevelButtons(), nullptr);
    Engine::GameObject& content = map->LevelListContent();
    Engine::GameObject& road = map->Road()->GetGameObject();
    ASSERT_EQ(road.Parent(), &content) << "the road must scroll with the buttons";
    for (const char* above : {"Levels", "Zombies"}) {
        Engine::GameObject* layer = content.Find(above);
        ASSERT_NE(layer, nullptr) << above;
        // Lower siblings are drawn first, so the road needs the smaller index to lie beneath the
        // buttons and the markers.
        EXPECT_LT(road.SiblingIndex(), layer->SiblingIndex()) << above << " is drawn under the road";
    }
    Engine::GameObject* sand = road.Find("Sand");
    ASSERT_NE(sand, nullptr);

    // Scroll somewhere else first: the road has to move with the list.
    map->ScrollToLevel(20);
    // No frame runs between the scroll and the measuring, so the layout is brought up to date by
    // hand. Otherwise the rectangles could still be those from before the scroll.
    Engine::RectTransform::ApplyLayoutRecursive(content);
    Engine::Rect contentRect = Engine::RectTransform::Of(content).WorldRect();
    const auto& buttons = map->LevelButtons()->Buttons();
    // Without this, an empty list would pass the loop below with nothing checked.
    ASSERT_GT(buttons.size(), 3u);
    for (UI::LevelButton* button : buttons) {
        Engine::Rect rect = Engine::RectTransform::Of(button->GetGameObject()).WorldRect();
        Engine::Vector2 centre{rect.x + rect.width / 2, rect.y + rect.height / 2};
        // The road measures in the content's own coordinates, so the content's corner is taken off
        // the world point. With the content at (0, -500), a button centred at (540, 300) is looked
        // up at (540, 800).
        EXPECT_LT(map->Road()->DistanceTo(centre - Engine::Vector2{contentRect.x, contentRect.y}), 1.0f)
            << "level " << button->LevelNumber;
        // The distance above tests the road's line, and this tests what is drawn: at least one
        // piece of sand has to cover the button's centre.
        bool onSand = std::any_of(sand->Children().begin(), sand->Children().end(), [&](const auto& piece) {
            return Engine::RectTransform::Of(*piece).ContainsWorldPoint(centre);
        });
        EXPECT_TRUE(onSand) << "level " << button->LevelNumber << " floats beside the road";
    }
}

TEST_F(GameScreens, ControlsHaveTheNamesScriptsUse) {
    Start();
    // A new player is greeted first: the greeting's button takes the tap at its point.
    auto skip = Engine::ScriptTargets::Find(session->App().GetWorld(), "tutorial-skip");
    ASSERT_TRUE(skip);
    auto hits = Engine::Raycaster::RaycastAll(session->App().GetWorld(), skip->point);
    ASSERT_FALSE(hits.empty());
    bool reached = false;
    for (Engine::GameObject* o = hits.front().gameObject; o && !reached; o = o->Parent()) reached = o == skip->object;
    EXPECT_TRUE(reached);
    // The click is invoked directly, since the ray above has shown that a tap would arrive. The
    // greeting goes before the targets are listed, because ListedTargets() expects each tap to
    // land on its own target.
    skip->object->GetComponent<Engine::Button>()->Clicked.Invoke();
    session->RunFrames(2);
    std::set<std::string> game = ListedTargets();
    for (const char* name :
         {"back", "star", "bullets-plus", "crystals-plus", "settings", "orders", "board", "backpack", "backpack-window", "shop"})
        EXPECT_EQ(game.count(name), 1u) << name;
    EXPECT_EQ(game.count("gift"), 0u) << "hidden while the gift box is empty";
    // Looked up by name alone, so this says nothing about where a tap on it lands.
    EXPECT_TRUE(Engine::ScriptTargets::Find(session->App().GetWorld(), "energy")) << "the energy bar";

    session.reset();
    StartReturning();
    std::set<std::string> map = ListedTargets();
    for (const char* name : {"settings", "energy-plus", "bullets-plus", "crystals-plus", "level-map-start", "level-1", "level-2"})
        EXPECT_EQ(map.count(name), 1u) << name;
    EXPECT_EQ(map.count("back"), 0u) << "the map is the first screen";
}

// Left alone, the map's glow and markers and the game screen's sway come to rest: nothing
// is drawn. A touch brings them back.
TEST_F(GameScreens, AScreenLeftAloneComesToRestAndDrawsNothingUntilTheNextTouch) {
    StartReturning();
    ASSERT_NE(Current<UI::UIScreenLevelMap>(), nullptr);
    Engine::OffscreenRenderer& offscreen = backend->Offscreen();
    // Steps one frame at a time and counts those where Draw reports that it drew. A new pose on
    // every third of 60 frames gives the 20 expected below.
    auto framesDrawn = [&](int frames) {
        int drawn = 0;
        for (int i = 0; i < frames; ++i) {
            session->RunFrames(1);
            if (offscreen.Draw(session->App().GetWorld())) ++drawn;
        }
        return drawn;
    };
    // The glow's pulse takes a new pose every third frame; the markers move between.
    EXPECT_GE(framesDrawn(60), 20) << "the current level glows";
    // Turns seconds into frames at 60 a second, with three seconds to spare beyond the resting
    // time.
    session->RunFrames(static_cast<int>((Engine::AmbientMotion::DefaultRestAfter + 3) * 60));
    // This draw takes up what changed during the frames that were run but not drawn. Without it
    // the first counted frame could still draw, and the count would not be 0.
    offscreen.Draw(session->App().GetWorld());
    EXPECT_EQ(framesDrawn(180), 0);

    // Moving the pointer is enough to wake the screen; no press is needed.
    backend->Inject({Engine::InputEvent::Type::PointerMove, {5, 5}});
    EXPECT_GE(framesDrawn(60), 20);
}
