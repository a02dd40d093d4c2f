/*
 * Turns script text into a list of ScriptCommand values and stops at the first bad line by
 * throwing ScriptError. ParseFile reads the whole file and hands its text to Parse, which trims
 * each line, splits it into words and picks a branch by the first word. The branches share three
 * lambdas that work on the current line: one throws, one reads trailing numbers, one reads a
 * point. Cells and @ names are only recorded here; ScriptPlayer turns them into points when the
 * command starts.
 */
#include "engine/script/ScriptParser.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Engine {

namespace {
// Stream extraction skips runs of blanks, so no word is empty and the first character of each word
// can be read without a length check.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Accepts a word only when all of it is a finite number. value may already be overwritten when the
// answer is false.
bool Number(const std::string& word, double& value) {
    std::size_t used = 0;
    try {
        // stod throws both for text that is no number and for one too large for a double, such as
        // 1e999.
        value = std::stod(word, &used);
    } catch (const std::exception&) {
        return false;
    }
    // stod stops at the first character it cannot use: "3x" gives 3 with used at 1 of 2
    // characters, so it is refused here. It also reads "inf" and "nan", which the second test
    // refuses.
    return used == word.size() && std::isfinite(value);
}

// The same blanks that split words, so a line of blanks is an empty line.
constexpr const char* Blanks = " \t\r\n\v\f";

std::string Trim(const std::string& text) {
    std::size_t start = text.find_first_not_of(Blanks);
    // Without this, text made of blanks alone would go on to substr with npos as its start, which
    // throws.
    if (start == std::string::npos) return "";
    std::size_t end = text.find_last_not_of(Blanks);
    // end is the index of the last character kept, hence the + 1: "  tap 1 2" has start 2 and end
    // 8, which gives 7 characters.
    return text.substr(start, end - start + 1);
}

// A line quoted in an error: short, with unprintable bytes escaped.
std::string Excerpt(const std::string& line) {
    constexpr std::size_t Longest = 80;
    std::string out;
    // The limit counts bytes of the line, not of the result: 80 control characters come out as 320
    // characters before the dots.
    for (std::size_t i = 0; i < line.size() && i < Longest; ++i) {
        // Where char is signed, bytes from 0x80 up would be negative and fall under the 0x20 test;
        // as unsigned they pass through, so UTF-8 text is quoted as it is.
        unsigned char c = static_cast<unsigned char>(line[i]);
        if (c < 0x20 || c == 0x7f) {
            static const char* hex = "0123456789abcdef";
            out += "\\x";
            // High half first, then low: a tab (9) becomes \x09.
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    if (line.size() > Longest) out += "...";
    return out;
}

// Far beyond any board or canvas, and well inside int and float.
constexpr double LargestCoordinate = 1e6;
// About four months: longer waits are typing mistakes, and frame counts must fit.
constexpr double LongestWait = 1e7;
} // namespace

std::vector<ScriptCommand> ScriptParser::Parse(const std::string& text, const std::string& fileName) {
    std::vector<ScriptCommand> commands;
    // A byte-order mark that an editor put in front is not part of the first command.
    std::istringstream in(text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? text.substr(3) : text);
    std::string raw;
    int lineNumber = 0;
    while (std::getline(in, raw)) {
        // Counted before the skip below, so blank and comment lines keep the numbers an editor
        // shows.
        ++lineNumber;
        std::string line = Trim(raw);
        // A '#' counts only at the start of the trimmed line. Later in a line it is an ordinary
        // word, so "wait 1 # pause" is refused.
        if (line.empty() || line[0] == '#') continue;
        // Never returns: the checks below rely on the throw to keep the code after them from
        // reading missing words or numbers.
        auto fail = [&](const std::string& why) {
            throw ScriptError(fileName + ":" + std::to_string(lineNumber) + ": " + why + ": \"" + Excerpt(line) + "\"");
        };
        std::vector<std::string> words = Words(line);
        // There is at least one word, because the line is not empty after trimming.
        const std::string& verb = words[0];
        std::vector<double> numbers;
        // Converts all words from first to the end of the line, so callers limit the word count
        // beforehand; numbers[0] is then the word at first.
        auto numbersFrom = [&](std::size_t first) {
            for (std::size_t i = first; i < words.size(); ++i) {
                double value = 0;
                if (!Number(words[i], value)) fail("not a number \"" + Excerpt(words[i]) + "\"");
                numbers.push_back(value);
            }
        };
        // A point at words[next]: "@NAME", "X Y" or "cell X Y" with whole cell numbers.
        auto point = [&](std::size_t& next, Vector2& at, std::optional<ScriptCell>& cell, std::optional<std::string>& target) {
            // A point moves next past the words it used, so calls can follow each other: in "drag
            // cell 1 2 @bin 0.5" next goes from 1 to 4 to 5, leaving one word for the seconds. It
            // answers false only when words run out; a malformed word throws.
            if (next < words.size() && words[next][0] == '@') {
                if (words[next].size() == 1) fail("a target is named right after the @, as in @settings");
                target = words[next].substr(1);
                ++next;
                return true;
            }
            bool named = next < words.size() && words[next] == "cell";
            if (named) ++next;
            if (next + 2 > words.size()) return false;
            double x = 0, y = 0;
            if (!Number(words[next], x)) fail("not a number \"" + Excerpt(words[next]) + "\"");
            if (!Number(words[next + 1], y)) fail("not a number \"" + Excerpt(words[next + 1]) + "\"");
            // Must come before the casts below, since converting a double outside the range of int
            // is undefined.
            if (std::fabs(x) > LargestCoordinate || std::fabs(y) > LargestCoordinate) fail("a point or cell out of range");
            if (named) {
                // 2.0 and -3 pass, 1.5 does not; the cast alone would silently cut it to 1.
                if (x != std::floor(x) || y != std::floor(y)) fail("a cell is numbered by whole numbers");
                cell = ScriptCell{static_cast<int>(x), static_cast<int>(y)};
            } else {
                at = {static_cast<float>(x), static_cast<float>(y)};
            }
            next += 2;
            return true;
        };
        ScriptCommand command;
        command.source = fileName;
        command.line = lineNumber;
        // The longer forms of wait are tested first: the branch for "wait until" would refuse
        // "hand" for its missing @, and plain wait would refuse the extra words.
        if (verb == "wait" && words.size() > 2 && words[1] == "until" && words[2] == "hand") {
            if (words.size() > 4) fail("wait until hand takes [SECONDS]");
            command.kind = ScriptCommand::Kind::WaitUntilHand;
            command.seconds = DefaultWaitUntilSeconds;
            if (words.size() == 4) {
                numbersFrom(3);
                command.seconds = numbers[0];
            }
            if (command.seconds < 0) fail("a wait cannot be negative");
            if (command.seconds > LongestWait) fail("a wait of more than 10000000 seconds");
        } else if (verb == "follow") {
            if (words.size() < 2 || words[1] != "hand" || words.size() > 3) fail("follow hand takes [SECONDS] for a drag");
            command.kind = ScriptCommand::Kind::FollowHand;
            command.seconds = DefaultDragSeconds;
            if (words.size() == 3) {
                numbersFrom(2);
                command.seconds = numbers[0];
            }
            if (command.seconds < 0) fail("a drag cannot take negative time");
            if (command.seconds > LongestWait) fail("a drag of more than 10000000 seconds");
        } else if (verb == "wait" && words.size() > 1 && words[1] == "until") {
            std::size_t next = 2;
            // Tested before calling point, which would also accept coordinates or a cell. With an
            // @ in front, point either succeeds or throws, so its answer is not needed.
            if (next >= words.size() || words[next][0] != '@' || words.size() > 4) fail("wait until takes @NAME [SECONDS]");
            point(next, command.from, command.fromCell, command.fromTarget);
            command.kind = ScriptCommand::Kind::WaitUntil;
            command.seconds = DefaultWaitUntilSeconds;
            if (next < words.size()) {
                numbersFrom(next);
                command.seconds = numbers[0];
            }
            if (command.seconds < 0) fail("a wait cannot be negative");
            if (command.seconds > LongestWait) fail("a wait of more than 10000000 seconds");
        } else if (verb == "wait") {
            if (words.size() != 2) fail("wait takes SECONDS");
            numbersFrom(1);
            if (numbers[0] < 0) fail("a wait cannot be negative");
            if (numbers[0] > LongestWait) fail("a wait of more than 10000000 seconds");
            command.kind = ScriptCommand::Kind::Wait;
            command.seconds = numbers[0];
        } else if (verb == "tap") {
            std::size_t next = 1;
            // The second test refuses leftover words: "tap 10 20 30" stops with next at 3 of 4.
            if (!point(next, command.from, command.fromCell, command.fromTarget) || next != words.size())
                fail("tap takes @NAME, cell X Y or X Y");
            command.kind = ScriptCommand::Kind::Tap;
            // Both ends of a tap are the same point, whichever of the three ways it was written.
            command.to = command.from;
            command.toCell = command.fromCell;
            command.toTarget = command.fromTarget;
        } else if (verb == "drag") {
            std::size_t next = 1;
            // The order matters: the unsigned subtraction is reached only when both points were
            // read, and next is then no larger than the word count.
            if (!point(next, command.from, command.fromCell, command.fromTarget) ||
                !point(next, command.to, command.toCell, command.toTarget) || words.size() - next > 1)
                fail("drag takes two points and [SECONDS], each point as @NAME, cell X Y or X Y");
            command.kind = ScriptCommand::Kind::Drag;
            command.seconds = DefaultDragSeconds;
            // The one word left, if there is one, is the duration. Zero is allowed: the player
            // then releases at the end on its second step.
            if (next < words.size()) {
                numbersFrom(next);
                command.seconds = numbers[0];
            }
            if (command.seconds < 0) fail("a drag cannot take negative time");
            if (command.seconds > LongestWait) fail("a drag of more than 10000000 seconds");
        } else if (verb == "key") {
            if (words.size() != 2 || words[1] != "back") fail("the only key is \"back\"");
            command.kind = ScriptCommand::Kind::Back;
        } else if (verb == "focus") {
            if (words.size() != 2 || (words[1] != "lost" && words[1] != "gained"))
                fail("focus takes \"lost\" (the game goes to the background) or \"gained\"");
            command.kind = words[1] == "lost" ? ScriptCommand::Kind::FocusLost : ScriptCommand::Kind::FocusGained;
        } else if (verb == "screenshot") {
            // Taken from the line rather than from the words, so blanks inside a file name
            // survive: "screenshot my shot.png" gives "my shot.png".
            std::string file = Trim(line.substr(verb.size()));
            if (file.empty()) fail("screenshot takes FILE");
            command.kind = ScriptCommand::Kind::Screenshot;
            command.file = file;
        } else if (verb == "quit") {
            if (words.size() != 1) fail("quit takes nothing");
            command.kind = ScriptCommand::Kind::Quit;
        } else {
            fail("unknown command \"" + Excerpt(verb) + "\"");
        }
        commands.push_back(command);
    }
    return commands;
}

std::vector<ScriptCommand> ScriptParser::ParseFile(const std::string& path) {
    std::error_code error;
    // Opening a folder as a stream succeeds on some systems, so it is ruled out first. The
    // error_code form does not throw; a missing path gives false and is reported by the open
    // below.
    if (std::filesystem::is_directory(path, error)) throw ScriptError(path + ": is a folder, not a script");
    // Binary keeps the bytes as stored; the carriage return of a Windows line ending is trimmed
    // off in Parse.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ScriptError(path + ": cannot read the script");
    std::ostringstream text;
    // An empty file sets the fail bit on text but leaves its string empty, so Parse returns no
    // commands.
    text << in.rdbuf();
    return Parse(text.str(), path);
}

} // namespace Engine
