/*
 * Turns face names into font files and checks which characters of a text a face can show. Resolve
 * goes through a table of candidates per face, and MissingGlyphs builds on it, decoding the text
 * and asking SDL_ttf about each code point. Register changes the same table, so it affects later
 * lookups only.
 */
#include "engine/render/FontLibrary.h"

#include "engine/resources/Resources.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <vector>

namespace Engine {

namespace {
// Passed on as a bare pointer without a length, so the null entry marks the end.
const char* const kFontExtensions[] = {".ttf", ".otf", "", nullptr};

// Process-wide: where each face's file lives on disk, the same for every run (Register is
// set-up, done before the game starts).
std::map<std::string, std::vector<std::string>>& Faces() {
    // Built on the first call, so it is ready even if a lookup happens during static
    // initialisation.
    static std::map<std::string, std::vector<std::string>> faces{
        {"Title",
         {"Fonts/BebasNeue-Regular", "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Regular.otf",
          "/usr/share/fonts/truetype/bebas-neue/BebasNeue-Regular.ttf", "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf"}},
        {"Body", {"Fonts/NotoSans-Regular", "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf"}},
        {"BodyBold", {"Fonts/NotoSans-Bold", "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf"}},
    };
    return faces;
}

std::optional<std::string> Locate(const std::string& candidate) {
    // The overload taking an error code reports an inaccessible path as not found instead of
    // throwing.
    std::error_code error;
    if (std::filesystem::path(candidate).is_absolute())
        return std::filesystem::is_regular_file(candidate, error) ? std::optional<std::string>(candidate) : std::nullopt;
    return Resources::FindPath(candidate, kFontExtensions);
}
} // namespace

std::optional<std::string> FontLibrary::Resolve(const std::string& name) {
    auto it = Faces().find(name);
    // A name that is no known face is itself treated as a path.
    if (it == Faces().end()) return Locate(name);
    // Order is priority: the first candidate that exists wins, so the game's own font resource
    // goes before the system's files.
    for (const std::string& candidate : it->second)
        if (auto path = Locate(candidate)) return path;
    return std::nullopt;
}

// The whole candidate list is replaced, so the default fallbacks go too: if this file is missing,
// Resolve finds nothing for the face.
void FontLibrary::Register(const std::string& name, const std::string& file) { Faces()[name] = {file}; }

std::vector<char32_t> FontLibrary::DecodeUtf8(std::string_view text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the length, and 0 marks a byte that cannot start a
        // sequence. For C3 A9 the length is 2 and the payload 3, and the next byte makes it (3 <<
        // 6) | 0x29 = 0xE9.
        int length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 0;
        char32_t point = length == 1 ? byte : length == 2 ? (byte & 0x1F) : length == 3 ? (byte & 0x0F) : (byte & 0x07);
        // Checked before the continuation bytes are read, so a sequence cut off by the end of the
        // text is never read past it.
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next >> 6) != 0x2) valid = false;
            point = (point << 6) | (next & 0x3F);
        }
        if (!valid) {
            points.push_back(0xFFFD);
            // Skipping a single byte lets decoding recover at the next valid character: E2 82 41
            // gives U+FFFD twice, then 'A'.
            ++i;
            continue;
        }
        points.push_back(point);
        i += static_cast<std::size_t>(length);
    }
    return points;
}

std::vector<char32_t> FontLibrary::MissingGlyphs(const std::string& name, std::string_view text) {
    auto path = Resolve(name);
    if (!path) throw std::runtime_error("no font file for the face \"" + name + "\"");
    // SDL_ttf is started on demand and left running, because other users may share it.
    if (!TTF_WasInit() && TTF_Init() != 0) throw std::runtime_error(std::string("text system unavailable: ") + TTF_GetError());
    // The size is needed to open the font but has no bearing on which glyphs it contains.
    TTF_Font* font = TTF_OpenFont(path->c_str(), 32);
    if (!font) throw std::runtime_error("cannot open the font " + *path + ": " + TTF_GetError());
    std::vector<char32_t> missing;
    for (char32_t point : DecodeUtf8(text)) {
        if (point == '\n' || point == ' ') continue;
        // U+FFFD counts as missing even if the font has a glyph for it, so broken text is
        // reported.
        bool provided = point != 0xFFFD && TTF_GlyphIsProvided32(font, static_cast<Uint32>(point));
        if (!provided && std::find(missing.begin(), missing.end(), point) == missing.end()) missing.push_back(point);
    }
    TTF_CloseFont(font);
    return missing;
}

} // namespace Engine
