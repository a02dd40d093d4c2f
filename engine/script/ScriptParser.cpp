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
        ScriptCommand command;
        command.line = lineNumber;
        if (verb == "wait") {
            if (words.size() != 2) fail("wait takes SECONDS");
            numbersFrom(1);
            if (numbers[0] < 0) fail("a wait cannot be negative");
            command.kind = ScriptCommand::Kind::Wait;
            command.seconds = numbers[0];
        } else if (verb == "tap") {
            if (words.size() != 3) fail("tap takes X Y");
            numbersFrom(1);
            command.kind = ScriptCommand::Kind::Tap;
            command.from = command.to = {static_cast<float>(numbers[0]), static_cast<float>(numbers[1])};
        } else if (verb == "drag") {
            if (words.size() != 5 && words.size() != 6) fail("drag takes X1 Y1 X2 Y2 [SECONDS]");
            numbersFrom(1);
            command.kind = ScriptCommand::Kind::Drag;
            command.from = {static_cast<float>(numbers[0]), static_cast<float>(numbers[1])};
            command.to = {static_cast<float>(numbers[2]), static_cast<float>(numbers[3])};
            command.seconds = numbers.size() == 5 ? numbers[4] : DefaultDragSeconds;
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
