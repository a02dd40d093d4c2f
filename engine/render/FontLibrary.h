#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Where the font a text names lives: "Title", "Body" and "BodyBold" are the game's
// faces (system fonts, overridable); anything else is a font resource path.
class FontLibrary {
public:
    static std::optional<std::string> Resolve(const std::string& name);
    // Points a face name at a font file, replacing the default.
    static void Register(const std::string& name, const std::string& file);
    // The characters of a UTF-8 text the face has no glyph for (line breaks and spaces
    // aside), each once, in order of appearance; nothing when the face has them all.
    // An invalid UTF-8 sequence counts as U+FFFD. Throws std::runtime_error when the face's
    // file cannot be found or opened.
    static std::vector<char32_t> MissingGlyphs(const std::string& name, std::string_view text);
    // The code points of a UTF-8 text; an invalid sequence becomes U+FFFD.
    static std::vector<char32_t> DecodeUtf8(std::string_view text);
};

} // namespace Engine
