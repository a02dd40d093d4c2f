#include "engine/render/FontLibrary.h"
#include "engine/resources/Resources.h"
#include "localization/LocalizationService.h"
#include "localization/LocalizationTable.h"
#include "localization/StringExtension.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

std::string Hex(char32_t point) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(point));
    return text;
}

} // namespace

// Titles use the poster face, everything else the two body faces: every text of every
// shipped language must draw in all three, or a player sees boxes instead of letters.
TEST(LanguageGlyphs, EveryTextOfEveryLanguageHasItsGlyphsInTheGameFonts) {
    Engine::Resources::SetRoot(DUSTLANTERN_RESOURCES_DIR);
    auto list = Engine::Resources::LoadText("Localization/Languages.csv");
    ASSERT_TRUE(list.has_value()) << "no language list in the resources";
    std::vector<std::string> languages = LocalizeService::LocalizationService::ParseLanguagesList(*list);
    ASSERT_GE(languages.size(), 3u);
    std::size_t texts = 0;
    for (const std::string& language : languages) {
        auto file = Engine::Resources::LoadText("Localization/" + language + ".csv");
        ASSERT_TRUE(file.has_value()) << language;
        auto table = LocalizeService::LocalizationTable::Parse(*file);
        for (const auto& entry : table.Entries()) {
            std::string shown = LocalizeService::StringExtension::ParceNewLine(entry.Text);
            ++texts;
            for (const char* face : {"Title", "Body", "BodyBold"}) {
                for (char32_t missing : Engine::FontLibrary::MissingGlyphs(face, shown))
                    ADD_FAILURE() << language << ".csv key " << entry.Key << ": the face " << face << " has no glyph "
                                  << Hex(missing) << " for \"" << entry.Text << "\"";
            }
        }
    }
    EXPECT_GT(texts, 300u);
}

TEST(LanguageGlyphs, AMissingGlyphIsFound) {
    // A capital sharp s is not in the poster face; a Chinese character is in none.
    EXPECT_EQ(Engine::FontLibrary::MissingGlyphs("Title", "GRO\xe1\xba\x9e"), (std::vector<char32_t>{0x1E9E}));
    EXPECT_EQ(Engine::FontLibrary::MissingGlyphs("Body", "Stra\xc3\x9f"
                                                         "e"),
              std::vector<char32_t>{});
    EXPECT_EQ(Engine::FontLibrary::MissingGlyphs("Body", "bad \xff byte"), (std::vector<char32_t>{0xFFFD}));
}
