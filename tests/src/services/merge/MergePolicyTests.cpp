/*
 * Checks which pairs of items merge and what comes out, against the item chains in the resources
 * directory. The static data is loaded once for the suite and shared, and each test builds a
 * policy over it, so the data has to outlive the policies. Items are written as text ids such as
 * weapon_3 and parsed by a helper, which lets a case read as target plus dragged gives result. The
 * expected chain ends come from those resources, so a change to chain lengths there needs a change
 * to these tables.
 */
#include "data/items/ItemDataExtension.h"
#include "engine/resources/Resources.h"
#include "services/merge/MergePolicy.h"
#include "services/staticdata/StaticDataProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

Core::ItemData Id(const std::string& id, bool locked = false) {
    return Core::ItemDataExtension::With(Core::ItemDataExtension::ToItemData(id), locked);
}

class MergePolicyTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The root has to be set first, as the provider is then read from the resources under it.
        Engine::Resources::SetRoot(DUSTLANTERN_RESOURCES_DIR);
        staticData = std::make_unique<Services::StaticDataProvider>(Services::StaticDataProvider::FromResources());
    }
    static void TearDownTestSuite() { staticData.reset(); }
    static inline std::unique_ptr<Services::StaticDataProvider> staticData;
};

struct MergeCase {
    const char* target;
    bool targetLocked;
    const char* dragged;
    const char* result; // empty: no merge
};

} // namespace

TEST_F(MergePolicyTest, ResultsAndChainEnds) {
    const MergeCase cases[] = {
        {"weapon_3", false, "weapon_3", "weapon_4"},
        {"weapon_8", false, "weapon_8", "weapon_9"},
        {"weapon_9", false, "weapon_9", ""}, // the end of the weapon chain
        {"food_9", false, "food_9", "food_10"},
        {"food_10", false, "food_10", ""},
        {"cloth_10", false, "cloth_10", "cloth_11"},
        {"experience_4", false, "experience_4", "experience_5"},
        {"experience_5", false, "experience_5", ""},
        {"weapon_gd_2", false, "weapon_gd_2", "weapon_gd_3"},
        {"weapon_gd_3", false, "weapon_gd_3", "weapon_g_1"}, // the last detail makes a generator
        {"food_gd_3", false, "food_gd_3", "food_g_1"},
        {"weapon_g_2", false, "weapon_g_2", "weapon_g_3"},
        {"weapon_g_3", false, "weapon_g_3", ""},
        {"energy_g_1", false, "energy_g_1", ""},
        {"weapon_2", true, "weapon_2", "weapon_3"}, // frees the locked copy
        {"weapon_3", false, "weapon_4", ""},
        {"weapon_3", false, "food_3", ""},
        {"weapon_2", false, "weapon_gd_2", ""},
    };
    Services::MergePolicy policy(*staticData);
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(std::string(c.target) + (c.targetLocked ? " (locked)" : "") + " + " + c.dragged);
        // A filled-in, locked item goes in, so a refused merge that leaves the output untouched
        // would show: the result must then equal a default ItemData.
        Core::ItemData result{Core::ItemType::Generator, 9, 9, true};
        bool merged = policy.ItemsCanBeMerge(Id(c.target, c.targetLocked), Id(c.dragged), result);
        EXPECT_EQ(merged, std::string(c.result) != "");
        // A locked weapon_2 plus weapon_2 gives an unlocked weapon_3; weapon_9 plus weapon_9 gives
        // the default item.
        EXPECT_EQ(result, std::string(c.result).empty() ? Core::ItemData() : Id(c.result));
        EXPECT_FALSE(result.IsLocked());
    }
}

TEST_F(MergePolicyTest, EndOfChainMarker) {
    const std::pair<const char*, bool> cases[] = {
        {"weapon_9", true},    {"weapon_8", false},    {"cloth_11", true},     {"weapon_g_3", true},
        {"weapon_g_2", false}, {"weapon_gd_3", false}, {"experience_5", true}, {"energy_g_1", true},
    };
    Services::MergePolicy policy(*staticData);
    for (auto [id, marked] : cases) EXPECT_EQ(policy.ItemIsMaxAndMergeDisable(Id(id)), marked) << id;
}

TEST_F(MergePolicyTest, AnUnknownCategoryIsAnError) {
    Services::MergePolicy policy(*staticData);
    // No chain has category 9, and asking for its length must throw, not return a count of zero.
    EXPECT_THROW(policy.MaxCountInCategory(Core::ItemData(9, 1)), std::out_of_range);
}
