// Any text as an input script: it parses or fails with a ScriptError-style message,
// never crashes.
#include "engine/script/ScriptParser.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    try {
        (void)Engine::ScriptParser::Parse(text, "fuzz.txt");
    } catch (const std::exception&) {
    }
    return 0;
}
