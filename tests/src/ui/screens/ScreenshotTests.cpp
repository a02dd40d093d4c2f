/*
 * Draws real screens and item pictures offscreen, saves them as PNG files and judges them by their
 * pixels. A low variety of colours means a blank area, a share of magenta means the placeholder
 * for a missing picture, and a small mean difference means two pictures that look alike. The
 * start-up test reads its saved file back, while the item sheet is measured straight from the
 * renderer's surface. The fixture skips both tests when the art has not been built.
 */
#include "data/items/ItemData.h"
#include "data/items/ItemDataExtension.h"
#include "data/progress/GameStateProgress.h"
#include "engine/app/Application.h"
#include "engine/app/EngineContext.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/device/StdRandom.h"
#include "engine/device/SystemClock.h"
#include "engine/device/SystemDeviceInfo.h"
#include "engine/json/Json.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteInfo.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "infrastructure/GameSession.h"
#include "services/factory/AssetsProvider.h"
#include "services/staticdata/StaticDataProvider.h"
#include "services/staticdata/TableReader.h"
#include "services/staticdata/tables/GeneratorsDB.h"
#include "services/staticdata/tables/ItemConfigsDB.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <tuple>

namespace {

// Pictures and shots go to the build tree, next to the built resources.
std::filesystem::path ShotsDir() {
    // Goes two levels up from the resources: out/assets/res gives out/screenshots. A slash at the
    // end of the path would use up one of the two steps.
    std::filesystem::path dir = std::filesystem::path(DUSTLANTERN_RESOURCES_DIR).parent_path().parent_path() / "screenshots";
    std::filesystem::create_directories(dir);
    return dir;
}

// One interface picture and one item picture stand for the whole art build.
bool ArtBuilt() { return Engine::SpriteInfo::Exists("UI/panel") && Engine::SpriteInfo::Exists("Category_1/item_1"); }

struct Rgb {
    int r, g, b;
    // std::set needs an order; which colour comes first has no meaning.
    bool operator<(const Rgb& o) const { return std::tie(r, g, b) < std::tie(o.r, o.g, o.b); }
};

// RGBA32 pixels of a surface, whatever its format.
class Pixels {
public:
    // The conversion makes a copy that this object frees. The surface passed in stays the
    // caller's, so a loaded one can be freed at once and the renderer's own is left alone.
    explicit Pixels(SDL_Surface* surface) : _surface(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0)) {}
    ~Pixels() { SDL_FreeSurface(_surface); }
    int Width() const { return _surface->w; }
    int Height() const { return _surface->h; }
    Rgb At(int x, int y) const {
        // Rows are stepped by pitch, not by width times 4, because a surface may pad its rows.
        // With a pitch of 4320, At(10, 2) starts at byte 2 * 4320 + 10 * 4 = 8680. Alpha, the
        // fourth byte, is left out.
        const Uint8* p = static_cast<const Uint8*>(_surface->pixels) + y * _surface->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }
    // Distinct colours, quantised to 16 levels per channel, sampled every `step` pixels.
    std::size_t Variety(int x0, int y0, int w, int h, int step) const {
        std::set<Rgb> colours;
        for (int y = y0; y < y0 + h; y += step)
            for (int x = x0; x < x0 + w; x += step) {
                Rgb c = At(x, y);
                // Integer division puts near shades together: 200 and 207 both become 12, while
                // 208 becomes 13. Slight noise in a flat area therefore adds few colours.
                colours.insert({c.r / 16, c.g / 16, c.b / 16});
            }
        return colours.size();
    }
    double MagentaShare(int x0, int y0, int w, int h) const {
        int magenta = 0, total = 0;
        for (int y = y0; y < y0 + h; y += 2)
            for (int x = x0; x < x0 + w; x += 2) {
                Rgb c = At(x, y);
                // The comparison adds 1 or 0. The limits allow colours just off pure magenta.
                magenta += c.r > 240 && c.g < 20 && c.b > 240;
                ++total;
            }
        // The share is of the sampled pixels, one in four. A band of 1080 x 240 gives 540 * 120 =
        // 64800 samples, so a limit of 0.001 lets at most 64 of them be magenta.
        return static_cast<double>(magenta) / total;
    }
    double MeanDifference(int ax, int ay, int bx, int by, int size) const {
        double sum = 0;
        int count = 0;
        for (int y = 0; y < size; y += 2)
            for (int x = 0; x < size; x += 2) {
                Rgb a = At(ax + x, ay + y), b = At(bx + x, by + y);
                sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
                ++count;
            }
        // The average per channel, on the 0 to 255 scale. Two squares that differ by 12 in red
        // alone at each sample give 12 / 3 = 4.0, which does not pass a check for more than 4.0.
        return sum / count / 3.0;
    }

private:
    SDL_Surface* _surface;
};

class Screenshots : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Resources::SetRoot(DUSTLANTERN_RESOURCES_DIR);
        // A skip during set-up keeps the test's body from running, so nothing is drawn without
        // pictures.
        if (!ArtBuilt()) GTEST_SKIP() << "no pictures: the art was not built (DUSTLANTERN_BUILD_ART=OFF)";
    }
};

// What `dustlantern --headless --frames 400 --screenshot FILE` does, on a store in memory.
void ShootStartUp(Engine::IKeyValueStore& store, const std::filesystem::path& file) {
    Engine::ManualClock clock{1'800'000'000.0};
    Engine::StdRandom random{7};
    Engine::SystemDeviceInfo device{"test", "com.dustlantern.test"};
    auto owned = std::make_unique<Engine::HeadlessBackend>();
    // Taken before the move: the session then owns the backend, but the object stays where it is.
    Engine::HeadlessBackend& backend = *owned;
    Infrastructure::GameSession session(std::move(owned), Infrastructure::Platform{store, clock, random, device});
    session.App().Run(400);
    // An older shot is removed first, so a failed save can't leave a picture from an earlier run
    // to be read as this one.
    std::filesystem::remove(file);
    ASSERT_TRUE(backend.SaveScreenshot(session.App().GetWorld(), file.string()));
}

} // namespace

TEST_F(Screenshots, TheFirstScreenOfBothKindsOfStartIsAFullPictureNotABlankOne) {
    struct Case {
        const char* file;
        bool returning;
    };
    for (Case c : {Case{"start_game_screen.png", false}, Case{"start_level_map.png", true}}) {
        Engine::MemoryKeyValueStore store;
        // Even a default progress makes the start a returning one, as it is the presence of the
        // save that differs between the two cases.
        if (c.returning) store.SetString("GameStateProgress", Engine::ToJson(Data::GameStateProgress{}));
        std::filesystem::path file = ShotsDir() / c.file;
        ShootStartUp(store, file);
        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        Pixels shot(loaded);
        SDL_FreeSurface(loaded);
        EXPECT_EQ(shot.Width(), 1080);
        EXPECT_EQ(shot.Height(), 1920);
        // Every band of the screen shows something, and nothing is a missing picture.
        for (int top = 0; top < 1920; top += 240) {
            EXPECT_GE(shot.Variety(0, top, 1080, 240, 6), 12u) << c.file << " band at " << top;
            EXPECT_LT(shot.MagentaShare(0, top, 1080, 240), 0.001) << c.file << " band at " << top;
        }
    }
}

// A contact sheet of every item picture: chains in rows, in the order they grow, each
// picture over its name from the tables, so that a chain can be read at a glance.
TEST_F(Screenshots, EveryItemPictureLoadsAndDiffersFromItsNeighbourInItsChain) {
    Services::StaticDataProvider data = Services::StaticDataProvider::FromResources();
    auto loader = [](const std::string& name) { return Engine::Resources::LoadText(name); };
    Services::TableReader itemTable = Services::StaticDataProvider::ReadTable(loader, Services::ItemConfigsDB::ResourceName);
    Services::TableReader generatorTable = Services::StaticDataProvider::ReadTable(loader, Services::GeneratorsDB::ResourceName);
    // Both maps are sorted, so each chain becomes a row and its numbers run from left to right,
    // whatever order the tables list them in.
    std::map<std::tuple<int, int>, std::map<int, std::string>> chains; // (type, category) -> number -> table name
    auto add = [&](const Core::ItemData& item, const std::string& name) {
        chains[{static_cast<int>(item.ItemType()), item.Category()}][item.Number()] = name;
    };
    // Each database gives an item with its table row, and the row finds the name in the raw table
    // read above. Items and generators share one map, so both end up on the sheet.
    for (auto& [item, row] : data.ItemConfigsDB().ItemsInTableOrder()) add(item, itemTable.Text(0, row));
    for (auto& [item, row] : data.GeneratorsDB().GeneratorsInTableOrder()) add(item, generatorTable.Text(0, row));
    ASSERT_GE(chains.size(), 6u);

    // The sheet is one reference canvas: 1080 x 1920.
    constexpr int Cell = 96;
    constexpr int Label = 30;
    std::size_t longest = 0;
    for (auto& [key, numbers] : chains) longest = std::max(longest, numbers.size());
    // At 96 pixels a picture, 11 fit across (1056). At 126 pixels a row with its label, 15 chains
    // fit down (1890). Anything beyond would be measured outside the sheet.
    ASSERT_LE(longest * Cell, 1080u);
    ASSERT_LE(chains.size() * (Cell + Label), 1920u);

    // Canvas::Create is given no world, so the context and the world are set up before it.
    Engine::EngineContext context;
    Engine::World world;
    Engine::Canvas& canvas = Engine::Canvas::Create("Atlas");
    struct Placed {
        std::string path;
        int x, y;
        bool firstInChain;
    };
    // Filled in drawing order, so within a chain the entry before a picture is its left neighbour.
    std::vector<Placed> placed;
    int row = 0;
    for (auto& [key, numbers] : chains) {
        int column = 0;
        for (auto& [number, name] : numbers) {
            Core::ItemData item(static_cast<Core::ItemType>(std::get<0>(key)), std::get<1>(key), number, false);
            std::string path = Services::AssetsProvider::ItemSpritePath(item);
            // The third picture of the second chain, column 2 and row 1, lies at (192, 126).
            int x = column * Cell, y = row * (Cell + Label);
            Engine::RectTransform& rect = Engine::RectTransform::Create(path, &canvas.GetGameObject());
            rect.Place({0, 0}, {float(x), float(y)}, {Cell, Cell}, {0, 0});
            rect.GetGameObject().AddComponent<Engine::Image>().SetSprite(path);
            Engine::RectTransform& label = Engine::RectTransform::Create("label", &canvas.GetGameObject());
            // The label starts 4 pixels above the picture's lower edge and is 4 pixels taller to
            // match: y + 92 plus 34 ends at y + 126, where the next row begins.
            label.Place({0, 0}, {float(x), float(y + Cell - 4)}, {Cell, Label + 4}, {0, 0});
            auto& text = label.GetGameObject().AddComponent<Engine::Text>();
            // A row without a name shows the item's ID, so no picture stands unlabelled.
            text.SetText(name.empty() ? Core::ItemDataExtension::ID(item) : name);
            text.FontSize = 17;
            // Lets a long name shrink from 17 down to 10 to fit the width of its cell.
            text.MinFontSize = 10;
            text.Alignment = Engine::TextAnchor::UpperCenter;
            placed.push_back({path, x, y, column == 0});
            ++column;
        }
        ++row;
    }

    Engine::OffscreenRenderer renderer(1080, 1920);
    // A flat background adds at most one colour to a cell's variety, and this green is far from
    // the magenta that is counted.
    renderer.GetRenderer().Background = Engine::Color::Hex(0x6F8F5E);
    renderer.Draw(world);
    std::filesystem::path file = ShotsDir() / "item_atlas.png";
    ASSERT_TRUE(renderer.SavePng(file.string()));

    Pixels sheet(renderer.Surface());
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const Placed& p = placed[i];
        // Asks for the picture itself, apart from how the sheet looks, so a missing file is named
        // as such.
        EXPECT_TRUE(Engine::SpriteInfo::PixelSize(p.path).has_value()) << p.path << " is missing";
        EXPECT_LT(sheet.MagentaShare(p.x, p.y, Cell, Cell), 0.01) << p.path << " drew the placeholder";
        EXPECT_GE(sheet.Variety(p.x, p.y, Cell, Cell, 3), 8u) << p.path << " is nearly one colour";
        if (!p.firstInChain) {
            const Placed& previous = placed[i - 1];
            // A chain's first picture is left out because the entry before it belongs to another
            // chain. This also keeps i - 1 from being used at i = 0.
            EXPECT_GT(sheet.MeanDifference(previous.x, previous.y, p.x, p.y, Cell), 4.0)
                << p.path << " looks like " << previous.path;
        }
    }
}
