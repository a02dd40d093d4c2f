#include "data/progress/GameStateProgress.h"
#include "data/progress/ProgressResources.h"
#include "engine/app/Application.h"
#include "engine/app/EngineContext.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/device/StdRandom.h"
#include "engine/device/SystemClock.h"
#include "engine/device/SystemDeviceInfo.h"
#include "engine/json/Json.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "infrastructure/GameSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The smallest a text may be drawn on the 1080 x 1920 canvas, so it reads on a phone.
constexpr float MinimumTextSize = 34;

// The path of an object from its root, for the failure message.
std::string PathOf(const Engine::GameObject& object) {
    std::string path = object.Name();
    for (const Engine::GameObject* at = object.Parent(); at; at = at->Parent()) path = at->Name() + "/" + path;
    return path;
}

// Every text a player can see, with the smallest size it may be drawn at: its size, or the
// size it may shrink to when it does not fit, times its objects' scale.
std::vector<std::string> TextsBelowMinimum(const Engine::World& world) {
    std::vector<std::string> small;
    world.ForEachObject([&](Engine::GameObject& object) {
        auto* text = object.GetComponent<Engine::Text>();
        if (!text || !object.ActiveInHierarchy() || text->String().empty()) return;
        if (text->GetColor().a <= 0.01f || Engine::CanvasGroup::AlphaOf(object) <= 0.01f) return;
        float size = text->MinFontSize > 0 ? std::min(text->MinFontSize, text->FontSize) : text->FontSize;
        Engine::Vector2 scale = object.GetTransform().LossyScale();
        float drawn = size * std::min(std::abs(scale.x), std::abs(scale.y));
        if (drawn + 0.01f < MinimumTextSize) {
            std::ostringstream line;
            line << PathOf(object) << " \"" << text->String() << "\" at " << drawn;
            small.push_back(line.str());
        }
    });
    return small;
}

// How many shown texts lie under an object of this name (the walk reaches them).
int ShownTextsUnder(const Engine::World& world, const std::string& name) {
    int count = 0;
    world.ForEachObject([&](Engine::GameObject& object) {
        auto* text = object.GetComponent<Engine::Text>();
        if (!text || !object.ActiveInHierarchy() || text->String().empty()) return;
        for (const Engine::GameObject* at = object.Parent(); at; at = at->Parent())
            if (at->Name() == name) {
                ++count;
                return;
            }
    });
    return count;
}

struct Start {
    const char* screen;
    bool returning;
    // Shown texts of these parts must be among those walked.
    std::vector<std::string> parts;
};

class TextSizes : public ::testing::TestWithParam<Start> {};

TEST_P(TextSizes, EveryShownTextIsAtLeastTheMinimumSize) {
    Engine::Resources::SetRoot(DUSTLANTERN_RESOURCES_DIR);
    Engine::MemoryKeyValueStore store;
    // Level 4 on the map: passed, current and locked buttons all show their numbers. Energy
    // below full: the countdown shows too.
    if (GetParam().returning) {
        Data::GameStateProgress state;
        state.Level = 4;
        store.SetString("GameStateProgress", Engine::ToJson(state));
    }
    Data::ProgressResources resources;
    resources.Energy = 90;
    resources.LastTimeEnergyOut = 1'800'000'000 - 30;
    store.SetString("ProgressResources", Engine::ToJson(resources));
    Engine::ManualClock clock{1'800'000'000.0};
    Engine::StdRandom random{7};
    Engine::SystemDeviceInfo device{"test", "com.dustlantern.test"};
    Infrastructure::GameSession session(std::make_unique<Engine::HeadlessBackend>(),
                                        Infrastructure::Platform{store, clock, random, device});
    ASSERT_TRUE(session.RunUntilEnteredGameScene(600));
    session.RunFrames(120);
    for (const std::string& part : GetParam().parts)
        EXPECT_GT(ShownTextsUnder(session.App().GetWorld(), part), 0) << GetParam().screen << ": no text shown under " << part;
    std::vector<std::string> small = TextsBelowMinimum(session.App().GetWorld());
    std::string list;
    for (const std::string& line : small) list += "\n  " + line;
    EXPECT_TRUE(small.empty()) << GetParam().screen << ": texts below " << MinimumTextSize << " px:" << list;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, TextSizes,
    ::testing::Values(Start{"game screen", false, {"HudBar", "Timer", "Clouds"}},
                      Start{"level map", true, {"HudBar", "Timer", "Passed", "Current", "Locked", "level-map-start"}}),
    [](const auto& info) { return std::string(info.param.returning ? "LevelMap" : "GameScreen"); });

// The walk itself: a small text is caught, a large one or a hidden one is not.
TEST(TextSizeWalk, FindsASmallTextAndSkipsHiddenOnes) {
    Engine::EngineContext context;
    Engine::World world;
    auto add = [](const char* name, float size, float scale, bool active) {
        Engine::GameObject& object = Engine::GameObject::Create(name);
        auto& text = object.AddComponent<Engine::Text>();
        text.SetText("7/10");
        text.FontSize = size;
        object.GetTransform().SetLocalScale({scale, scale});
        object.SetActive(active);
        return &text;
    };
    add("big", 40, 1, true);
    add("scaledDown", 40, 0.5f, true);
    add("small", 24, 1, true);
    add("hidden", 10, 1, false);
    add("shrinks", 40, 1, true)->MinFontSize = 20;
    std::vector<std::string> small = TextsBelowMinimum(world);
    ASSERT_EQ(small.size(), 3u);
    std::string all;
    for (auto& line : small) all += line + "\n";
    EXPECT_NE(all.find("scaledDown"), std::string::npos);
    EXPECT_NE(all.find("small"), std::string::npos);
    EXPECT_NE(all.find("shrinks"), std::string::npos);
    EXPECT_EQ(all.find("big"), std::string::npos);
}

} // namespace
