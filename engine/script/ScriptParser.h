#pragma once

#include "engine/script/ScriptCommand.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

// A script line that does not parse; the message names the file and the line.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the input script language, one command per line:
//   wait SECONDS | wait until @NAME [SECONDS] | tap P | drag P1 P2 [SECONDS] | key back
//   | screenshot FILE | quit
// where a point P is "X Y", "cell X Y" (a cell of the board on screen) or "@NAME" (the
// centre of the visible object of that name).
// Blank lines and lines starting with '#' are skipped.
class ScriptParser {
public:
    static constexpr double DefaultDragSeconds = 0.3;
    // How long "wait until @NAME" waits when the line does not say.
    static constexpr double DefaultWaitUntilSeconds = 10;

    static std::vector<ScriptCommand> Parse(const std::string& text, const std::string& fileName);
    // Throws ScriptError also when the file cannot be read.
    static std::vector<ScriptCommand> ParseFile(const std::string& path);
};

} // namespace Engine
