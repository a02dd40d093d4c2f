#include "core/items/ItemTemplates.h"
#include "engine/resources/Resources.h"
#include "services/factory/AssetsProvider.h"
#include "services/staticdata/StaticDataProvider.h"
#include "services/staticdata/tables/GeneratorsDB.h"
#include "services/staticdata/tables/ItemConfigsDB.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The picture as the art tool composed it (build tree), before it was turned into a PNG.
std::string ComposedSvg(const std::string& path) {
    std::ifstream file(std::string(DUSTLANTERN_ART_SVG_DIR) + "/" + path + ".svg");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The font sizes of the texts a picture draws (its level badge's digits).
std::vector<float> TextSizes(const std::string& svg) {
    static const std::regex text(R"re(<text[^>]*font-size="([0-9.]+)")re");
    std::vector<float> sizes;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), text); it != std::sregex_iterator(); ++it)
        sizes.push_back(std::stof((*it)[1].str()));
    return sizes;
}

} // namespace

// The level badge's digits on every item picture read on the board: the board draws a
// picture at PictureSize on the canvas, so the digits drawn on the picture's 256 x 256
// canvas come out at least at the game's minimum text size there.
TEST(ItemBadges, DigitsAreAtLeastTheMinimumTextSizeOnTheBoard) {
    constexpr float MinimumTextSize = 34;
    constexpr float PictureCanvas = 256;
    Engine::Resources::SetRoot(DUSTLANTERN_RESOURCES_DIR);
    Services::StaticDataProvider data = Services::StaticDataProvider::FromResources();
    std::vector<Core::ItemData> items;
    for (auto& [item, row] : data.ItemConfigsDB().ItemsInTableOrder()) items.push_back(item);
    for (auto& [item, row] : data.GeneratorsDB().GeneratorsInTableOrder()) items.push_back(item);
    ASSERT_GT(items.size(), 40u);
    int badged = 0;
    for (const Core::ItemData& item : items) {
        std::string path = Services::AssetsProvider::ItemSpritePath(item);
        std::string svg = ComposedSvg(path);
        ASSERT_FALSE(svg.empty()) << path << ": no composed picture";
        std::vector<float> sizes = TextSizes(svg);
        if (!sizes.empty()) ++badged;
        for (float size : sizes)
            EXPECT_GE(size * Core::ItemTemplates::PictureSize / PictureCanvas, MinimumTextSize)
                << path << ": digits at " << size << " on the picture";
    }
    EXPECT_GT(badged, 40) << "the chains' pictures carry their level badges";
}
