#include "data/progress/LocalDeviceSettings.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "services/audio/AudioService.h"
#include "services/audio/IAudioService.h"
#include "tests/src/ui/windows/GameWindowsSession.h"
#include "ui/windows/WindowSettings.h"
#include "ui_management/Darken.h"

using WindowsTesting::GameWindowsSession;

namespace {

class SettingsWindow : public GameWindowsSession {
protected:
    Engine::Toggle& SwitchNamed(const std::string& name) {
        auto spot = Target(name);
        EXPECT_TRUE(spot) << name;
        auto* toggle = spot ? spot->object->GetComponent<Engine::Toggle>() : nullptr;
        EXPECT_NE(toggle, nullptr) << name;
        return *toggle;
    }
};

} // namespace

TEST_F(SettingsWindow, TheCogOpensItOverABlackBackdropAtSeventyPercent) {
    Start();
    Tap("settings");
    ASSERT_NE(Topmost<UI::WindowSettings>(), nullptr);
    TovaneUIManagement::Darken* darken = Windows().Darken();
    ASSERT_NE(darken, nullptr);
    auto* image = darken->GetGameObject().GetComponent<Engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_NEAR(image->GetColor().a, 0.7f, 0.01f);
    EXPECT_EQ(image->GetColor().r, 0.0f);
    Tap("window-close");
    EXPECT_EQ(Windows().TopmostWindow(), nullptr);
}
