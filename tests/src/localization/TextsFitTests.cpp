/*
 * Tours the game screen, its windows and the level map in each language and window size, and
 * checks that the texts with words fit their boxes and come from the localization keys. SetUp runs
 * the real start-up until the game scene is entered; the test then opens one window after another
 * through the windows service, calling ExpectTextsFit while it is open and closing it before the
 * next. The frames are drawn off screen, and each step also leaves a picture on disk.
 */
#include "core/backpack/BackpackView.h"
#include "core/tasks/TasksController.h"
#include "data/items/ItemDataExtension.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/device/StdRandom.h"
#include "engine/device/SystemClock.h"
#include "engine/device/SystemDeviceInfo.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/ui/Text.h"
#include "infrastructure/GameBootstrapper.h"
#include "infrastructure/GameSession.h"
#include "infrastructure/registry/GameContext.h"
#include "infrastructure/states/EnterGameSceneState.h"
#include "infrastructure/states/GameStateMachine.h"
#include "localization/ILocalizationService.h"
#include "localization/UILocalization.h"
#include "shop/PurchaseResult.h"
#include "ui/screens/UIScreenLevelMap.h"
#include "ui/windows/UIWindowPurchaseResult.h"
#include "ui/windows/UIWindowWarning.h"
#include "ui/windows/WindowBackpack.h"
#include "ui/windows/WindowCharactersInfo.h"
#include "ui/windows/WindowEnergyOut.h"
#include "ui/windows/WindowExit.h"
#include "ui/windows/WindowItemInfo.h"
#include "ui/windows/WindowLevelUp.h"
#include "ui/windows/WindowOrders.h"
#include "ui/windows/WindowOrdersCompleted.h"
#include "ui/windows/WindowSettings.h"
#include "ui/windows/WindowShop.h"
#include "ui_management/IWindowsService.h"
#include "ui_management/screens/IScreensService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// An inactive object hides everything below it, so its whole branch is skipped. Disabled and empty
// texts are left out because they draw nothing.
void CollectTexts(const Engine::GameObject& object, std::vector<Engine::Text*>& out) {
    if (!object.ActiveSelf()) return;
    for (Engine::Text* text : object.GetComponents<Engine::Text>())
        if (text->Enabled() && !text->String().empty()) out.push_back(text);
    for (const auto& child : object.Children()) CollectTexts(*child, out);
}

// Walks up to the root and puts each name in front, so a failure message shows where in the scene
// the text sits.
std::string PathOf(const Engine::GameObject& object) {
    std::string path = object.Name();
    for (const Engine::GameObject* parent = object.Parent(); parent; parent = parent->Parent())
        path = parent->Name() + "/" + path;
    return path;
}

// The game in one language at one window size, with the texts on screen checked after
// each step of a short tour.
class TextsFit : public ::testing::TestWithParam<std::tuple<std::string, std::pair<int, int>>> {
protected:
    Engine::MemoryKeyValueStore store;
    // The fixed start time and seed keep what the screens show the same from run to run.
    Engine::ManualClock clock{1714557600};
    Engine::StdRandom random{1};
    Engine::SystemDeviceInfo device{"test", "com.dustlantern.test"};
    std::unique_ptr<Infrastructure::GameSession> session;
    std::unique_ptr<Engine::OffscreenRenderer> renderer;

    void SetUp() override {
        Engine::Resources::SetRoot(DUSTLANTERN_RESOURCES_DIR);
        auto [language, size] = GetParam();
        // Must come before the session is made: the store is empty, so the start-up takes its
        // language from the device.
        device.SetLanguage(language);
        session =
            std::make_unique<Infrastructure::GameSession>(std::make_unique<Engine::HeadlessBackend>(size.first, size.second),
                                                          Infrastructure::Platform{store, clock, random, device});
        renderer = std::make_unique<Engine::OffscreenRenderer>(size.first, size.second);
        ASSERT_TRUE(session->RunUntilEnteredGameScene());
        auto* texts = Infrastructure::GameContext::Current().Services().Single<LocalizeService::ILocalizationService>();
        // A language without a file falls back to English, and the whole tour would then check
        // English texts under another language's name.
        ASSERT_EQ(texts->LoadedLocalization(), language);
    }

    // Every shown text fits its box without a word cut off, after the frames have run. The
    // frame is kept as a picture to look at: screenshots/languages/<language>_<width>_<step>.png.
    void ExpectTextsFit(const std::string& where, int frames = 90) {
        // The frames run first, so an opening window has time to settle; 90 frames are a second
        // and a half at 60 a second.
        session->RunFrames(frames);
        Engine::World& world = session->App().GetWorld();
        renderer->Draw(world);
        auto [language, size] = GetParam();
        // Goes two folders up from the resources: with game/a/b as the resource folder, the
        // pictures land in game/screenshots/languages.
        std::filesystem::path shots =
            std::filesystem::path(DUSTLANTERN_RESOURCES_DIR).parent_path().parent_path() / "screenshots" / "languages";
        std::filesystem::create_directories(shots);
        // Spaces become underscores, so "orders window" in German at width 1080 gives
        // German_1080_orders_window.png. Two steps with the same name would overwrite each other's
        // picture.
        std::string name = where;
        for (char& c : name)
            if (c == ' ') c = '_';
        renderer->SavePng((shots / (language + "_" + std::to_string(size.first) + "_" + name + ".png")).string());
        std::vector<Engine::Text*> texts;
        // Both scenes are searched, since objects that survive a scene load are kept in the
        // persistent one.
        for (Engine::Scene* scene : {&world.PersistentScene(), &world.ActiveScene()})
            for (const auto& root : scene->Roots()) CollectTexts(*root, texts);
        // Without this, a screen that shows nothing would pass, as the loop below would have
        // nothing to check.
        EXPECT_FALSE(texts.empty()) << where;
        for (Engine::Text* text : texts) {
            // Words come from keys and differ by language; numbers and signs ("+", a cross
            // "X") are the game's own.
            auto letters = std::count_if(text->String().begin(), text->String().end(),
                                         [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c & 0x80); });
            // Two letters make a word: "X" counts 1 and is passed over, "OK" counts 2 and is
            // checked. Each byte of a character outside ASCII counts as a letter, so a single
            // umlaut already reaches 2.
            bool words = letters >= 2;
            // A text with no opacity cannot be seen, so its size does not matter.
            if (!words || text->GetColor().a <= 0) continue;
            // These are EXPECTs, so one run reports every text that fails and not just the first.
            EXPECT_TRUE(renderer->GetRenderer().TextFits(*text))
                << where << ": \"" << text->String() << "\" does not fit " << PathOf(text->GetGameObject());
            EXPECT_NE(text->GetGameObject().GetComponent<LocalizeService::UILocalization>(), nullptr)
                << where << ": \"" << text->String() << "\" is not a text by key, at " << PathOf(text->GetGameObject());
        }
    }

    // Looks the service up on every call and dereferences it unchecked, so it works only after
    // SetUp has brought the game up.
    TovaneUIManagement::IWindowsService& Windows() {
        return *Infrastructure::GameContext::Current().Services().Single<TovaneUIManagement::IWindowsService>();
    }
    void CloseWindow() {
        Windows().CloseTopmostWindow(nullptr);
        // Gives the window a second's worth of frames to go away before the next one opens and is
        // measured.
        session->RunFrames(60);
    }
};

} // namespace

TEST_P(TextsFit, OnTheGameScreenTheMapAndEveryWindow) {
    ExpectTextsFit("game screen");

    Windows().OpenInCurrentLayer<UI::WindowLevelUp>();
    ExpectTextsFit("player level window");
    CloseWindow();

    // The entered state gives access to the game screen, whose tasks and backpack are passed to
    // the windows that need them.
    auto* state = Infrastructure::GameBootstrapper::Instance()->StateMachine()->GetState<Infrastructure::EnterGameSceneState>();
    Core::TasksController* tasks = state->GameScreen().Tasks.Get();
    ASSERT_NE(tasks, nullptr);
    Windows().OpenInCurrentLayer<UI::WindowOrdersCompleted>(tasks);
    ExpectTextsFit("orders-completed window");
    // Closes every open window at once and not just the topmost. No frames are run here; the next
    // ones come with the check of the orders window.
    Windows().ForceCloseAllOpenWindowsImmediately();

    Windows().OpenInCurrentLayer<UI::WindowOrders>(tasks);
    ExpectTextsFit("orders window");
    CloseWindow();
    Windows().OpenInCurrentLayer<UI::WindowSettings>();
    ExpectTextsFit("settings window");
    CloseWindow();
    Windows().OpenInCurrentLayer<UI::WindowCharactersInfo>();
    ExpectTextsFit("survivors window");
    CloseWindow();
    for (const char* item : {"weapon_3", "food_g_1", "cloth_gd_2"}) {
        // The window takes item data, so the name is turned into it first.
        Windows().OpenInCurrentLayer<UI::WindowItemInfo>(Core::ItemDataExtension::ToItemData(item));
        ExpectTextsFit(std::string("item window ") + item);
        CloseWindow();
    }
    Windows().OpenInCurrentLayer<UI::WindowShop>(UI::ShopOpenReason::None);
    ExpectTextsFit("shop window");
    CloseWindow();
    Windows().OpenInCurrentLayer<UI::WindowEnergyOut>();
    ExpectTextsFit("energy window");
    CloseWindow();
    Windows().OpenInCurrentLayer<UI::WindowBackpack>(state->GameScreen().Backpack);
    ExpectTextsFit("backpack window");
    CloseWindow();
    for (auto result : {Shop::PurchaseResultType::Success, Shop::PurchaseResultType::Restore}) {
        Windows().OpenInCurrentLayer<UI::UIWindowPurchaseResult>(Shop::PurchaseResult("gems_small", result));
        // The number of the result goes into the step name to keep the two pictures apart.
        ExpectTextsFit("purchase window " + std::to_string(static_cast<int>(result)));
        CloseWindow();
    }
    Windows().OpenInCurrentLayer<UI::WindowExit>();
    ExpectTextsFit("exit window");
    CloseWindow();

    // A new warning type is covered only once it is added to this list.
    for (UI::WarningType type :
         {UI::WarningType::NoInternet, UI::WarningType::NoVideo, UI::WarningType::PurchaseFailed, UI::WarningType::SaveFailed,
          UI::WarningType::SaveRepaired, UI::WarningType::NotEnoughCrystals, UI::WarningType::NotEnoughBullets}) {
        Windows().OpenInCurrentLayer<UI::UIWindowWarning>(type);
        ExpectTextsFit("warning " + std::to_string(static_cast<int>(type)));
        CloseWindow();
    }

    // Comes after all the windows, so the tasks and backpack taken from the game screen are not
    // used again once another screen is open.
    Infrastructure::GameContext::Current().Services().Single<TovaneUIManagement::IScreensService>()->Open<UI::UIScreenLevelMap>();
    ExpectTextsFit("level map");
}

// Three languages at two sizes give six runs. The smaller size is exactly half the larger one, so
// both have the same shape and differ only in scale.
INSTANTIATE_TEST_SUITE_P(Languages, TextsFit,
                         ::testing::Combine(::testing::Values("English", "German", "Spanish"),
                                            ::testing::Values(std::pair<int, int>{1080, 1920}, std::pair<int, int>{540, 960})),
                         [](const auto& info) {
                             // Gives names such as German_540. Only the width is used, here and in
                             // the picture names, so two sizes with the same width would clash.
                             return std::get<0>(info.param) + "_" + std::to_string(std::get<1>(info.param).first);
                         });
