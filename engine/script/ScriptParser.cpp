#include "engine/script/ScriptParser.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace Engine {

namespace {
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

bool Number(const std::string& word, double& value) {
    std::size_t used = 0;
    try {
        value = std::stod(word, &used);
    } catch (const std::exception&) {
        return false;
    }
    return used == word.size() && std::isfinite(value);
}

std::string Trim(const std::string& text) {
    std::size_t start = text.find_first_not_of(" \t\r");
    if (start == std::string::npos) return "";
    std::size_t end = text.find_last_not_of(" \t\r");
    return text.substr(start, end - start + 1);
}
} // namespace

std::vector<ScriptCommand> ScriptParser::Parse(const std::string& text, const std::string& fileName) {
    std::vector<ScriptCommand> commands;
    std::istringstream in(text);
    std::string raw;
    int lineNumber = 0;
    while (std::getline(in, raw)) {
        ++lineNumber;
        std::string line = Trim(raw);
        if (line.empty() || line[0] == '#') continue;
        auto fail = [&](const std::string& why) {
            throw ScriptError(fileName + ":" + std::to_string(lineNumber) + ": " + why + ": \"" + line + "\"");
        };
        std::vector<std::string> words = Words(line);
        const std::string& verb = words[0];
        std::vector<double> numbers;
        auto numbersFrom = [&](std::size_t first) {
            for (std::size_t i = first; i < words.size(); ++i) {
                double value = 0;
                if (!Number(words[i], value)) fail("not a number \"" + words[i] + "\"");
                numbers.push_back(value);
            }
        };
        // A point at words[next]: "@NAME", "X Y" or "cell X Y" with whole cell numbers.
        auto point = [&](std::size_t& next, Vector2& at, std::optional<ScriptCell>& cell, std::optional<std::string>& target) {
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
            if (!Number(words[next], x)) fail("not a number \"" + words[next] + "\"");
            if (!Number(words[next + 1], y)) fail("not a number \"" + words[next + 1] + "\"");
            if (named) {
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
        if (verb == "wait" && words.size() > 1 && words[1] == "until") {
            std::size_t next = 2;
            if (next >= words.size() || words[next][0] != '@' || words.size() > 4) fail("wait until takes @NAME [SECONDS]");
            point(next, command.from, command.fromCell, command.fromTarget);
            command.kind = ScriptCommand::Kind::WaitUntil;
            command.seconds = DefaultWaitUntilSeconds;
            if (next < words.size()) {
                numbersFrom(next);
                command.seconds = numbers[0];
            }
            if (command.seconds < 0) fail("a wait cannot be negative");
        } else if (verb == "wait") {
            if (words.size() != 2) fail("wait takes SECONDS");
            numbersFrom(1);
            if (numbers[0] < 0) fail("a wait cannot be negative");
            command.kind = ScriptCommand::Kind::Wait;
            command.seconds = numbers[0];
        } else if (verb == "tap") {
            std::size_t next = 1;
            if (!point(next, command.from, command.fromCell, command.fromTarget) || next != words.size())
                fail("tap takes @NAME, cell X Y or X Y");
            command.kind = ScriptCommand::Kind::Tap;
            command.to = command.from;
            command.toCell = command.fromCell;
            command.toTarget = command.fromTarget;
        } else if (verb == "drag") {
            std::size_t next = 1;
            if (!point(next, command.from, command.fromCell, command.fromTarget) ||
                !point(next, command.to, command.toCell, command.toTarget) || words.size() - next > 1)
                fail("drag takes two points and [SECONDS], each point as @NAME, cell X Y or X Y");
            command.kind = ScriptCommand::Kind::Drag;
            command.seconds = DefaultDragSeconds;
            if (next < words.size()) {
                numbersFrom(next);
                command.seconds = numbers[0];
            }
            if (command.seconds < 0) fail("a drag cannot take negative time");
        } else if (verb == "key") {
            if (words.size() != 2 || words[1] != "back") fail("the only key is \"back\"");
            command.kind = ScriptCommand::Kind::Back;
        } else if (verb == "screenshot") {
            std::string file = Trim(line.substr(verb.size()));
            if (file.empty()) fail("screenshot takes FILE");
            command.kind = ScriptCommand::Kind::Screenshot;
            command.file = file;
        } else if (verb == "quit") {
            if (words.size() != 1) fail("quit takes nothing");
            command.kind = ScriptCommand::Kind::Quit;
        } else {
            fail("unknown command \"" + verb + "\"");
        }
        commands.push_back(command);
    }
    return commands;
}

std::vector<ScriptCommand> ScriptParser::ParseFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ScriptError(path + ": cannot read the script");
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path);
}

} // namespace Engine
