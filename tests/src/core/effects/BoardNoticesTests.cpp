#include "src/core/board/BoardSession.h"

#include "core/effects/NoSpaceAnimPlayer.h"
#include "engine/ui/Screen.h"
#include "ui/windows/WindowEnergyOut.h"
#include "ui_management/IWindowsService.h"

#include <string>

using namespace Tests;

namespace {

const Core::CellGeneratorData Pile({0, 1}, {});

class BoardNotices : public BoardSession {
protected:
    std::string Resources(int energy) {
        return R"({"Energy":)" + std::to_string(energy) + R"(,"Bullets":50,"Crystals":10,"LastTimeEnergyOut":)" +
               std::to_string(static_cast<long long>(StartTime)) + "}";
    }
    TovaneUIManagement::BaseWindow* Topmost() {
        return session->Context().Services().Require<TovaneUIManagement::IWindowsService>().TopmostWindow();
    }
};

} // namespace

// A tap on a generator with no free cell left says so on the board ("No space!") and makes
// nothing; the energy is not spent.
TEST_F(BoardNotices, AFullBoardSaysNoSpace) {
    StartWith(Level1({{{0, 1}, "weapon_g_1"}}, "cloth_1", {Pile}));
    const std::string before = SavedGameState();
    TapCell(0, 1);
    TapCell(0, 1);
    auto shown = Engine::ScriptTargets::Find(session->App().GetWorld(), Core::NoSpaceAnimPlayer::ScriptName);
    ASSERT_TRUE(shown) << "the No space! plate is on screen";
    // Over the generator at the board's left edge, and still whole on the screen.
    Engine::Rect plate = Engine::RectTransform::Of(*shown->object).WorldRect();
    EXPECT_GE(plate.x, 0);
    EXPECT_LE(plate.x + plate.width, Engine::Screen::CanvasSize().x);
    EXPECT_EQ(SavedGameState(), before);
    EXPECT_EQ(Progress().GetProgress<Data::ProgressResources>().Energy, 100);
    RunSeconds(Core::NoSpaceAnimPlayer::Lifetime + 0.5);
    EXPECT_FALSE(Engine::ScriptTargets::Find(session->App().GetWorld(), Core::NoSpaceAnimPlayer::ScriptName)) << "and goes again";
}

// With no energy left a tap on a generator opens the energy window and makes nothing.
TEST_F(BoardNotices, NoEnergyOpensTheEnergyWindow) {
    store.SetString("ProgressResources", Resources(0));
    StartWith(Level1({{{0, 1}, "weapon_g_1"}}, "", {Pile}));
    TapCell(0, 1);
    TapCell(0, 1);
    RunSeconds(1);
    EXPECT_NE(dynamic_cast<UI::WindowEnergyOut*>(Topmost()), nullptr) << "the energy window is open";
    EXPECT_EQ(IdAt(1, 1), "") << "nothing was made";
    EXPECT_EQ(Progress().GetProgress<Data::ProgressResources>().Energy, 0);
}
