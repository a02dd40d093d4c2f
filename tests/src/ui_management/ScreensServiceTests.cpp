/*
 * Checks the life of screens: opening one closes and destroys the one before, while opening the
 * shown one again reuses it. It also checks the registered parts that fill new screens, which
 * belong to the current game context. Counters on the test screens show which hooks have run.
 */
#include "src/ui_management/UIFrameworkFixture.h"

using namespace Tests;
using TovaneUIManagement::ScreenParts;

namespace {

class ScreensServiceTest : public UIFramework {};

} // namespace

TEST_F(ScreensServiceTest, OneScreenAtATimeAndANewObjectEachTimeItOpens) {
    ScreenA& first = screens->Open<ScreenA>();
    // The closed screen is destroyed only when the frame ends, so its counter can still be read
    // below, and the reference turns dead after the step.
    Engine::Ref<ScreenA> firstRef(&first);
    EXPECT_EQ(screens->CurrentScreen(), &first);
    ScreenB& other = screens->Open<ScreenB>(std::any(true));
    EXPECT_EQ(first.Closed, 1);
    EXPECT_EQ(screens->CurrentScreen(), &other);
    app->Step();
    EXPECT_FALSE(firstRef.Alive());
    ASSERT_TRUE(other.LastPayload.has_value());
    EXPECT_TRUE(std::any_cast<bool>(other.LastPayload));

    ScreenA& again = screens->Open<ScreenA>();
    EXPECT_EQ(again.Opened, 1) << "a new object, not the first one";
    app->Step();
    // Counts over the whole world, so a closed screen left behind anywhere would make it more than
    // 1.
    int roots = 0;
    Engine::World::Current().ForEachObject([&](Engine::GameObject& object) {
        if (object.Name() == "ScreenA" || object.Name() == "ScreenB") ++roots;
    });
    EXPECT_EQ(roots, 1);
}

TEST_F(ScreensServiceTest, OpeningTheShownScreenAgainKeepsItAndGivesItThePayload) {
    ScreenA& shown = screens->Open<ScreenA>();
    ScreenA& same = screens->Open<ScreenA>(std::any(7));
    EXPECT_EQ(&same, &shown);
    // OnOpen runs a second time on the same object to hand over the payload, and OnClose does not
    // run.
    EXPECT_EQ(shown.Opened, 2);
    EXPECT_EQ(shown.Closed, 0);
    EXPECT_EQ(std::any_cast<int>(shown.LastPayload), 7);
}

TEST_F(ScreensServiceTest, RegisteredPartsFillEveryNewScreenOfTheirType) {
    int filled = 0;
    ScreenParts::Register<ScreenA>("Marker", [&filled](ScreenA& screen) {
        ++filled;
        Engine::GameObject::Create("Marker", &screen.GetGameObject());
        EXPECT_EQ(screen.Opened, 0) << "parts come before the first OnOpen";
    });
    ScreenA& first = screens->Open<ScreenA>();
    EXPECT_NE(first.GetGameObject().Find("Marker"), nullptr);
    // ScreenB derives from ScreenA, yet gets no marker: parts go by the exact type, not by the
    // base class.
    screens->Open<ScreenB>();
    EXPECT_EQ(screens->CurrentScreen()->GetGameObject().Find("Marker"), nullptr) << "only screens of its type";
    screens->Open<ScreenA>();
    EXPECT_EQ(filled, 2);

    // Registering the name again replaces the builder.
    ScreenParts::Register<ScreenA>("Marker", [&filled](ScreenA&) { filled += 10; });
    screens->Open<ScreenB>();
    screens->Open<ScreenA>();
    // 2 from the first builder plus 10 from the second; had both been kept it would be 13.
    EXPECT_EQ(filled, 12);
    EXPECT_EQ(ScreenParts::Names(typeid(ScreenA)), std::vector<std::string>{"Marker"});
}

TEST_F(ScreensServiceTest, PartsBelongToTheRunThatRegisteredThem) {
    int filled = 0;
    ScreenParts::Register<ScreenA>("Marker", [&filled](ScreenA&) { ++filled; });
    {
        // The newest context is the current one while it lives, and its end brings the fixture's
        // context back with its parts.
        Infrastructure::GameContext next;
        EXPECT_TRUE(ScreenParts::Names(typeid(ScreenA)).empty()) << "a new run starts without the parts of another";
        screens->Open<ScreenA>();
        EXPECT_EQ(filled, 0);
    }
    EXPECT_EQ(ScreenParts::Names(typeid(ScreenA)), std::vector<std::string>{"Marker"}) << "the first run is current again";
    // ScreenB in between forces a new ScreenA, since reopening the shown one would build nothing.
    screens->Open<ScreenB>();
    screens->Open<ScreenA>();
    EXPECT_EQ(filled, 1);
}

TEST_F(ScreensServiceTest, AScreenWithoutTemplateOrTwoTemplatesOfOneTypeAreErrors) {
    // A missing template shows only when the screen is opened, a doubled one as soon as the
    // service is built.
    class Unknown final : public TovaneUIManagement::UIScreen {};
    EXPECT_THROW(screens->Open<Unknown>(), std::out_of_range);
    TovaneUIManagement::ScreensStaticData twice;
    twice.Add<ScreenA>("Tests/ScreenA").Add<ScreenA>("Tests/ScreenB");
    EXPECT_THROW(TovaneUIManagement::ScreensService{twice}, std::invalid_argument);
}
