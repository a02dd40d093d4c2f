/*
 * Parses script lines and compares what comes back as text, so a table row needs only an input
 * line and an expected string. A successful parse is printed back in a canonical form and a
 * ScriptError becomes its message, which lets accepted and refused lines share one kind of table.
 * What a single short line cannot show is tested on the parser directly: line numbers across
 * several lines, blank input, a very long line and a folder given as a path.
 */
#include "engine/script/ScriptParser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

using namespace Engine;

namespace {

// Tries the name first, then the cell, and prints the plain coordinates only when both optionals
// are empty. A cell holding 3 and 1 gives "cell 3 1" whatever the vector contains, so a point read
// into the wrong field shows up in the text.
std::string Point(const std::optional<std::string>& target, const std::optional<ScriptCell>& cell, Vector2 at) {
    std::ostringstream out;
    if (target)
        out << '@' << *target;
    else if (cell)
        out << "cell " << cell->x << ' ' << cell->y;
    else
        out << at.x << ' ' << at.y;
    return out.str();
}

// One parsed command in a canonical form, or "error: " and the message.
std::string Parsed(const std::string& line) {
    try {
        auto commands = ScriptParser::Parse(line, "t.txt");
        // Anything but one command is reported as a count, which matches no expected string. It
        // also keeps the index below valid when the parser returns an empty list.
        if (commands.size() != 1) return "commands: " + std::to_string(commands.size());
        const ScriptCommand& c = commands[0];
        std::ostringstream out;
        switch (c.kind) {
        // Numbers use the stream's default format, so 10.0 prints as "10" and 0.3 as "0.3". The
        // expected strings depend on this; a fixed precision would break them.
        case ScriptCommand::Kind::Wait: out << "wait " << c.seconds; break;
        case ScriptCommand::Kind::WaitUntil:
            out << "wait until " << Point(c.fromTarget, c.fromCell, c.from) << " for " << c.seconds;
            break;
        case ScriptCommand::Kind::Tap: out << "tap " << Point(c.fromTarget, c.fromCell, c.from); break;
        case ScriptCommand::Kind::Drag:
            out << "drag " << Point(c.fromTarget, c.fromCell, c.from) << " to " << Point(c.toTarget, c.toCell, c.to) << " in "
                << c.seconds;
            break;
        case ScriptCommand::Kind::Back: out << "back"; break;
        case ScriptCommand::Kind::WaitUntilHand: out << "wait until hand for " << c.seconds; break;
        case ScriptCommand::Kind::FollowHand: out << "follow hand for " << c.seconds; break;
        case ScriptCommand::Kind::FocusLost: out << "focus lost"; break;
        case ScriptCommand::Kind::FocusGained: out << "focus gained"; break;
        case ScriptCommand::Kind::Screenshot: out << "screenshot " << c.file; break;
        case ScriptCommand::Kind::Quit: out << "quit"; break;
        }
        // The place is added only when it is not the first line of t.txt. Table rows can leave it
        // out, and a wrong line number still fails them.
        if (c.Where() != "t.txt:1") out << " at " << c.Where();
        return out.str();
    } catch (const ScriptError& error) {
        // Only ScriptError becomes text. Another exception type leaves this function and fails the
        // test instead of passing as a refusal.
        return std::string("error: ") + error.what();
    }
}

struct Case {
    const char* line;
    const char* expected;
};

} // namespace

TEST(ScriptParser, ReadsEachFormOfPointAndWait) {
    // Rows without seconds show the defaults, 0.3 for a drag and 10 for a wait until, while a
    // written 0 stays 0. In "drag @a 10 20" the two numbers are the second point, so the drag
    // still takes its default time.
    const Case cases[] = {
        {"tap @settings", "tap @settings"},
        {"tap cell 3 1", "tap cell 3 1"},
        {"tap 540 960", "tap 540 960"},
        {"tap @claim-1", "tap @claim-1"},
        {"drag cell 1 1 @backpack", "drag cell 1 1 to @backpack in 0.3"},
        {"drag @backpack cell 2 0", "drag @backpack to cell 2 0 in 0.3"},
        {"drag @a @b 0.5", "drag @a to @b in 0.5"},
        {"drag 10 20 @board 0", "drag 10 20 to @board in 0"},
        {"drag @a 10 20", "drag @a to 10 20 in 0.3"},
        {"wait until @shop", "wait until @shop for 10"},
        {"wait until @shop 2.5", "wait until @shop for 2.5"},
        {"wait until @shop 0", "wait until @shop for 0"},
        {"  wait   until   @level-3  ", "wait until @level-3 for 10"},
        {"wait 2", "wait 2"},
        // A name is any word after the @; only the parser's words are split.
        {"tap @Cell", "tap @Cell"},
        {"focus lost", "focus lost"},
        {"  focus   gained ", "focus gained"},
        {"focus", "error: t.txt:1: focus takes \"lost\" (the game goes to the background) or \"gained\": \"focus\""},
        {"focus away", "error: t.txt:1: focus takes \"lost\" (the game goes to the background) or \"gained\": \"focus away\""},
    };
    for (const Case& c : cases) EXPECT_EQ(Parsed(c.line), c.expected) << c.line;
}

TEST(ScriptParser, BadTargetsAndWaitsNameTheFileLineAndWhy) {
    // A message is the file and line, the reason, then the quoted line. The number of words
    // decides the reason: in "drag @a @b @c" the one word left after two points is read as seconds
    // and is not a number, while "drag @a @b 1 2" leaves two words and gets the usage text.
    const Case cases[] = {
        {"tap @", "error: t.txt:1: a target is named right after the @, as in @settings: \"tap @\""},
        {"tap @a @b", "error: t.txt:1: tap takes @NAME, cell X Y or X Y: \"tap @a @b\""},
        {"tap @a 1", "error: t.txt:1: tap takes @NAME, cell X Y or X Y: \"tap @a 1\""},
        {"drag @a", "error: t.txt:1: drag takes two points and [SECONDS], each point as @NAME, cell X Y or X Y: \"drag @a\""},
        {"drag @a @b @c", "error: t.txt:1: not a number \"@c\": \"drag @a @b @c\""},
        {"drag @a @b 1 2",
         "error: t.txt:1: drag takes two points and [SECONDS], each point as @NAME, cell X Y or X Y: \"drag @a @b 1 2\""},
        {"drag @ @b", "error: t.txt:1: a target is named right after the @, as in @settings: \"drag @ @b\""},
        {"wait until", "error: t.txt:1: wait until takes @NAME [SECONDS]: \"wait until\""},
        {"wait until shop", "error: t.txt:1: wait until takes @NAME [SECONDS]: \"wait until shop\""},
        {"wait until cell 1 1", "error: t.txt:1: wait until takes @NAME [SECONDS]: \"wait until cell 1 1\""},
        {"wait until @shop 1 2", "error: t.txt:1: wait until takes @NAME [SECONDS]: \"wait until @shop 1 2\""},
        {"wait until @shop soon", "error: t.txt:1: not a number \"soon\": \"wait until @shop soon\""},
        {"wait until @shop -1", "error: t.txt:1: a wait cannot be negative: \"wait until @shop -1\""},
        {"wait until @", "error: t.txt:1: a target is named right after the @, as in @settings: \"wait until @\""},
        {"wait @shop", "error: t.txt:1: not a number \"@shop\": \"wait @shop\""},
    };
    for (const Case& c : cases) EXPECT_EQ(Parsed(c.line), c.expected) << c.line;
}

TEST(ScriptParser, CommandsKnowTheirFileAndLine) {
    auto commands = ScriptParser::Parse("wait 1\n\n# note\ntap @shop\n", "play.txt");
    // Stops the test here on a wrong count, because the next lines index into the list.
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].Where(), "play.txt:1");
    EXPECT_EQ(commands[1].Where(), "play.txt:4");
}

TEST(ScriptParser, OutsideEdgesAreRefusedOrReadSafely) {
    // A leading UTF-8 byte order mark is skipped, and a control character is quoted as the visible
    // text \x01. In C++ a hex escape runs on over following hex digits: the t of tap ends \xBF,
    // but a command starting with d, such as drag, would need its literal split.
    const Case cases[] = {
        {"\xEF\xBB\xBFtap @settings", "tap @settings"},
        {"tap cell 99999999999 0", "error: t.txt:1: a point or cell out of range: \"tap cell 99999999999 0\""},
        {"tap 1e300 5", "error: t.txt:1: a point or cell out of range: \"tap 1e300 5\""},
        {"drag cell 0 0 cell -2000000 1", "error: t.txt:1: a point or cell out of range: \"drag cell 0 0 cell -2000000 1\""},
        {"wait 1e300", "error: t.txt:1: a wait of more than 10000000 seconds: \"wait 1e300\""},
        {"tap\x01 1 2", "error: t.txt:1: unknown command \"tap\\x01\": \"tap\\x01 1 2\""},
    };
    for (const Case& c : cases) EXPECT_EQ(Parsed(c.line), c.expected) << c.line;
    // A line of blanks the word splitter also skips is an empty line, not a command without words.
    EXPECT_TRUE(ScriptParser::Parse("\x0b\n\f \t\n", "t.txt").empty());
}

TEST(ScriptParser, AHugeBadLineIsQuotedShort) {
    // One word of ten million characters. The message quotes the line, so without a cut it would
    // be as long as the input.
    std::string line = "tap " + std::string(10'000'000, 'x');
    try {
        ScriptParser::Parse(line, "t.txt");
        FAIL() << "a bad line must stop the script";
    } catch (const ScriptError& error) {
        // The limit leaves room for the place, the reason and a shortened quote; the dots checked
        // next show the reader that text was left out.
        EXPECT_LT(std::string(error.what()).size(), 400u);
        EXPECT_NE(std::string(error.what()).find("..."), std::string::npos);
    }
}

TEST(ScriptParser, AFolderIsNoScript) {
    try {
        // The temporary folder is used because it exists on the machine running the test. On Linux
        // a folder can be opened as a file stream and then yields no text, which would look just
        // like an empty script.
        ScriptParser::ParseFile(std::filesystem::temp_directory_path().string());
        FAIL() << "a folder must not play as an empty script";
    } catch (const ScriptError& error) {
        EXPECT_NE(std::string(error.what()).find("is a folder, not a script"), std::string::npos) << error.what();
    }
}
