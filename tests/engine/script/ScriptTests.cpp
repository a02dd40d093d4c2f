/*
 * Follows script commands from text to effect: whole scripts are parsed into command lists, then
 * played against a headless app with a single button. The parser tests read the command's fields
 * directly, including the optional cells that stand in for points. The player tests build the
 * scene by hand, attach a ScriptPlayer before calling Run, and judge the result by the clicks the
 * button's handler has counted.
 */
#include "engine/app/Application.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/script/ScriptParser.h"
#include "engine/script/ScriptPlayer.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(ScriptParser, ReadsEveryCommandAndSkipsCommentsAndBlankLines) {
    auto commands = ScriptParser::Parse("# a session\n\nwait 1.5\ntap 540 960\n  drag 10 20 30 40\ndrag 1 2 3 4 0.5\n"
                                        "key back\nscreenshot out/shot 1.png\nquit\n",
                                        "play.txt");
    ASSERT_EQ(commands.size(), 7u);
    EXPECT_EQ(commands[0].kind, ScriptCommand::Kind::Wait);
    EXPECT_DOUBLE_EQ(commands[0].seconds, 1.5);
    EXPECT_EQ(commands[1].kind, ScriptCommand::Kind::Tap);
    EXPECT_EQ(commands[1].from, (Vector2{540, 960}));
    EXPECT_EQ(commands[2].to, (Vector2{30, 40}));
    // A drag without a time takes the parser's constant, so this check follows the constant if it
    // changes.
    EXPECT_DOUBLE_EQ(commands[2].seconds, ScriptParser::DefaultDragSeconds);
    EXPECT_DOUBLE_EQ(commands[3].seconds, 0.5);
    EXPECT_EQ(commands[4].kind, ScriptCommand::Kind::Back);
    // The file name is the rest of the line, so the space inside it is kept and does not start
    // another argument.
    EXPECT_EQ(commands[5].file, "out/shot 1.png");
    EXPECT_EQ(commands[6].kind, ScriptCommand::Kind::Quit);
    // Comment and blank lines count: the seventh command stands on the ninth line.
    EXPECT_EQ(commands[6].line, 9);
}

TEST(ScriptParser, ALineThatDoesNotParseNamesTheFileAndLine) {
    // Includes text that the usual number readers accept or half accept: "nan" is a number to the
    // C library, "1s" starts with one, and 1e999 does not fit a double.
    const char* bad[] = {"tapp 1 2",   "tap 1",           "tap 1 2 3", "tap x 2",    "wait",     "wait -1",   "wait 1s",
                         "drag 1 2 3", "drag 1 2 3 4 -1", "key home",  "screenshot", "quit now", "tap nan 2", "wait 1e999"};
    for (const char* line : bad) {
        // The bad line comes third, between good ones, so the error must carry its real line and a
        // valid command before it must not hide it.
        std::string text = std::string("wait 1\n# fine\n") + line + "\nquit\n";
        try {
            ScriptParser::Parse(text, "s.txt");
            ADD_FAILURE() << "accepted: " << line;
        } catch (const ScriptError& error) {
            // Searching backwards from position 0 matches only at the start, so this asks whether
            // the message begins with the file and line.
            EXPECT_EQ(std::string(error.what()).rfind("s.txt:3: ", 0), 0u) << error.what();
        }
    }
    EXPECT_THROW(ScriptParser::ParseFile("/nonexistent/script.txt"), ScriptError);
}

TEST(ScriptPlayer, TapsDragsAndQuitsThroughTheBackend) {
    MemoryKeyValueStore store;
    Application app(std::make_unique<HeadlessBackend>(540, 960), &store);
    GameObject::Create("EventSystem").AddComponent<EventSystem>();
    Canvas& canvas = Canvas::Create("Canvas");
    RectTransform& rect = RectTransform::Create("button", &canvas.GetGameObject());
    // The button covers x 500 to 700 and y 900 to 1100. The script's 600 1000 is its middle, at
    // 300, 500 in this half-size window.
    rect.Place({0, 0}, {500, 900}, {200, 200}, {0, 0});
    rect.GetGameObject().AddComponent<Image>();
    int clicks = 0;
    rect.GetGameObject().AddComponent<Button>().Clicked.Add([&] { ++clicks; });

    // The first tap hits, the one at 100 100 misses, and the drag starts on the button but ends at
    // y 1400, below it. Only the first counts as a click.
    ScriptPlayer player(app, ScriptParser::Parse("tap 600 1000\nwait 0.5\ntap 100 100\ndrag 600 1000 600 1400 0.2\nquit\n", "s"),
                        true);
    app.Run(1000);
    EXPECT_TRUE(app.QuitRequested());
    EXPECT_TRUE(player.Finished());
    EXPECT_EQ(clicks, 1) << "reference points reach the canvas at window scale; the drag does not click";
    // The wait takes 30 frames and the drag 12 at 60 frames a second, so the run must end at the
    // quit, long before its cap of 1000.
    EXPECT_LT(app.FramesRun(), 60);
}

TEST(ScriptParser, NamesBoardCellsInPlaceOfPoints) {
    auto commands = ScriptParser::Parse("tap cell 3 1\ndrag cell 1 1 cell 2 1\ndrag cell 0 6 540 960 0.5\ndrag 10 20 cell 4 0\n",
                                        "cells.txt");
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[0].kind, ScriptCommand::Kind::Tap);
    EXPECT_EQ(commands[0].fromCell, (ScriptCell{3, 1}));
    // A tap fills both ends with the same cell, so it reads like a drag that goes nowhere.
    EXPECT_EQ(commands[0].toCell, (ScriptCell{3, 1}));
    EXPECT_EQ(commands[1].fromCell, (ScriptCell{1, 1}));
    EXPECT_EQ(commands[1].toCell, (ScriptCell{2, 1}));
    EXPECT_DOUBLE_EQ(commands[1].seconds, ScriptParser::DefaultDragSeconds);
    EXPECT_EQ(commands[2].fromCell, (ScriptCell{0, 6}));
    // When one end is a point, its cell stays empty. This is how a reader of the command tells
    // which of the two to use.
    EXPECT_FALSE(commands[2].toCell.has_value());
    EXPECT_EQ(commands[2].to, (Vector2{540, 960}));
    EXPECT_DOUBLE_EQ(commands[2].seconds, 0.5);
    EXPECT_FALSE(commands[3].fromCell.has_value());
    EXPECT_EQ(commands[3].toCell, (ScriptCell{4, 0}));

    // Covers a missing coordinate, a fraction and a word where whole numbers are due, and a spare
    // word after the seconds.
    for (const char* bad : {"tap cell 3", "tap cell 1.5 2", "drag cell 1 1 cell 2", "tap cell x 1", "drag cell 1 1 2 2 0.3 9"})
        EXPECT_THROW(ScriptParser::Parse(bad, "bad.txt"), ScriptError) << bad;
}

// The step check runs once after each command has taken effect: a tap's click has
// happened by then, and the first complaint stops the script naming that command's line.
TEST(ScriptPlayer, AStepCheckRunsAfterEachCommandAndStopsAtTheFirstComplaint) {
    MemoryKeyValueStore store;
    Application app(std::make_unique<HeadlessBackend>(540, 960), &store);
    GameObject::Create("EventSystem").AddComponent<EventSystem>();
    Canvas& canvas = Canvas::Create("Canvas");
    RectTransform& rect = RectTransform::Create("button", &canvas.GetGameObject());
    rect.Place({0, 0}, {500, 900}, {200, 200}, {0, 0});
    rect.GetGameObject().AddComponent<Image>();
    int clicks = 0;
    rect.GetGameObject().AddComponent<Button>().Clicked.Add([&] { ++clicks; });

    // Declared before the player because the check writes into it and has to find it alive for as
    // long as the player may call it.
    std::vector<int> clicksSeen;
    ScriptPlayer player(app, ScriptParser::Parse("wait 0.1\ntap 600 1000\nwait 0.1\ntap 600 1000\nwait 0.1\nwait 0.1\n", "s.txt"),
                        true);
    // An empty string lets the script go on; other text stops it and becomes the end of the error
    // message.
    player.SetStepCheck([&]() -> std::string {
        clicksSeen.push_back(clicks);
        return clicks >= 2 ? "two clicks" : "";
    });
    try {
        app.Run(1000);
        ADD_FAILURE() << "the script went on past the complaint";
    } catch (const ScriptError& error) {
        EXPECT_STREQ(error.what(), "s.txt:4: after this line, two clicks");
    }
    // Wait, tap, wait, tap leave 0, 1, 1 and 2 clicks. The last two waits are not played, so they
    // add no entries.
    EXPECT_EQ(clicksSeen, (std::vector<int>{0, 1, 1, 2})) << "once after each of the first four commands";
    // The command that drew the complaint counts as done, since the check runs after its effect.
    EXPECT_EQ(player.CommandsDone(), 4u);
}
