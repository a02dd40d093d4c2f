/*
 * Runs the language button against a real headless game session over a memory store. Start sets
 * the device language and brings the session to the game scene; the tests then build a button
 * under a plain holder object and press it. The result is read in three places: the localization
 * service, the button's label and the saved key. The last test skips the button and checks that a
 * saved choice is used at start-up.
 */
#include "engine/backend/HeadlessBackend.h"
#include "engine/device/StdRandom.h"
#include "engine/device/SystemClock.h"
#include "engine/device/SystemDeviceInfo.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "infrastructure/GameSession.h"
#include "localization/ILocalizationService.h"
#include "ui/widgets/LanguageButton.h"

#include <gtest/gtest.h>

namespace {

class LanguageChoice : public ::testing::Test {
protected:
    Engine::MemoryKeyValueStore store;
    Engine::ManualClock clock;
    Engine::StdRandom random{2};
    Engine::SystemDeviceInfo device{"test", "com.dustlantern.test"};
    // Declared last, so it is destroyed first, while the store, clock, random and device it was
    // built over still exist.
    std::unique_ptr<Infrastructure::GameSession> session;

    // The device language has to be set before the session is built, because start-up picks the
    // language. A test that needs a saved choice writes it to the store before calling this.
    void Start(const std::string& deviceLanguage) {
        Engine::Resources::SetRoot(DUSTLANTERN_RESOURCES_DIR);
        device.SetLanguage(deviceLanguage);
        session = std::make_unique<Infrastructure::GameSession>(std::make_unique<Engine::HeadlessBackend>(),
                                                                Infrastructure::Platform{store, clock, random, device});
        ASSERT_TRUE(session->RunUntilEnteredGameScene());
    }
    LocalizeService::ILocalizationService& Texts() {
        return session->Context().Services().Require<LocalizeService::ILocalizationService>();
    }
};

} // namespace

TEST_F(LanguageChoice, EachPressShowsTheNextLanguageInItsOwnNameAndSavesTheChoice) {
    Start("English");
    Engine::GameObject& parent = Engine::GameObject::Create("Holder");
    UI::LanguageButton& language = UI::LanguageButton::Build(parent, {0, 0}, {400, 140});
    Engine::Button& button = *language.GetGameObject().GetComponent<Engine::Button>();
    Engine::Text& label = *language.GetGameObject().Find("Label")->GetComponent<Engine::Text>();
    EXPECT_EQ(language.GetGameObject().Name(), "language");
    EXPECT_EQ(label.String(), "English");

    // The first of each pair is the name used for loading and saving, the second the text on the
    // label. Starting from English, three presses go through German and Spanish and wrap back to
    // English.
    const std::vector<std::pair<std::string, std::string>> presses = {
        {"German", "Deutsch"}, {"Spanish", "Español"}, {"English", "English"}};
    for (const auto& [name, shown] : presses) {
        button.Press();
        EXPECT_EQ(Texts().LoadedLocalization(), name);
        EXPECT_EQ(label.String(), shown);
        EXPECT_EQ(store.GetString("localization"), name);
    }
}

TEST_F(LanguageChoice, FromADeviceLanguageWithoutAFileThePressGoesOnFromEnglish) {
    Start("French");
    // The requested and the loaded language differ here: the request stays French while the texts
    // come from English. The press counts on from the loaded one, so it lands on German.
    ASSERT_EQ(Texts().Localization(), "French");
    ASSERT_EQ(Texts().LoadedLocalization(), "English");
    Engine::GameObject& parent = Engine::GameObject::Create("Holder");
    // Execute runs the button's action directly, without going through Engine::Button.
    UI::LanguageButton::Build(parent, {0, 0}, {400, 140}).Execute();
    EXPECT_EQ(Texts().LoadedLocalization(), "German");
}

TEST_F(LanguageChoice, AChosenLanguageWinsOverTheDeviceAtTheNextStart) {
    store.SetString("localization", "Spanish");
    Start("German");
    EXPECT_EQ(Texts().LoadedLocalization(), "Spanish");
}
