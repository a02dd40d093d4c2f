/*
 * Pins the text form of item IDs and what is derived from it: category names, resource status and
 * text keys. Good IDs are parsed and formatted again, and bad ones are sorted by the kind of
 * exception they raise. An ID carries category, type and number but not the lock, so parsing gives
 * an unlocked item and a locked item shares its texts with the unlocked one.
 */
#include "data/items/ItemDataExtension.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <unordered_set>

namespace {

using Core::ItemData;
using Core::ItemDataExtension;
using Core::ItemType;

// formatted is kept apart from id because parsing accepts more spellings than formatting writes.
struct IdCase {
    const char* id;
    ItemData parsed;
    const char* formatted;
    bool isResource;
};

class ItemIdTest : public ::testing::TestWithParam<IdCase> {};

TEST_P(ItemIdTest, ParsesAndFormats) {
    const IdCase& c = GetParam();
    ItemData item = ItemDataExtension::ToItemData(c.id);
    EXPECT_EQ(item, c.parsed) << item.ToString();
    EXPECT_FALSE(item.IsLocked());
    EXPECT_EQ(ItemDataExtension::ID(item), c.formatted);
    EXPECT_EQ(ItemDataExtension::IsResource(item), c.isResource);
}

// A middle part other than "g" reads as a generator detail, so weapon_x_4 comes back as
// weapon_gd_4, and parts after the third are dropped. Resource status follows the category, not
// the type: experience_g_1 is a generator and still a resource.
INSTANTIATE_TEST_SUITE_P(
    Ids, ItemIdTest,
    ::testing::Values(IdCase{"weapon_3", ItemData(1, 3), "weapon_3", false},
                      IdCase{"food_g_2", ItemData(ItemType::Generator, 2, 2, false), "food_g_2", false},
                      IdCase{"cloth_gd_1", ItemData(ItemType::GeneratorDetail, 3, 1, false), "cloth_gd_1", false},
                      IdCase{"weapon_x_4", ItemData(ItemType::GeneratorDetail, 1, 4, false), "weapon_gd_4", false},
                      IdCase{"cloth_gd_1_extra", ItemData(ItemType::GeneratorDetail, 3, 1, false), "cloth_gd_1", false},
                      IdCase{"energy_1", ItemData(5, 1), "energy_1", true},
                      IdCase{"experience_g_1", ItemData(ItemType::Generator, 4, 1, false), "experience_g_1", true},
                      IdCase{"ammunition_12", ItemData(6, 12), "ammunition_12", true},
                      IdCase{"weapon_1", ItemData(1, 1), "weapon_1", false}));

struct BadIdCase {
    const char* id;
    // The first two kinds both arrive as std::out_of_range and are told apart only by their
    // message; Format arrives as std::invalid_argument.
    enum Kind { KeyNotFound, Index, Format } kind;
    const char* message; // checked for key-not-found and index errors
};

class BadItemIdTest : public ::testing::TestWithParam<BadIdCase> {};

TEST_P(BadItemIdTest, Fails) {
    const BadIdCase& c = GetParam();
    try {
        ItemData item = ItemDataExtension::ToItemData(c.id);
        FAIL() << c.id << " parsed as " << item.ToString();
    } catch (const std::out_of_range& error) {
        EXPECT_NE(c.kind, BadIdCase::Format) << c.id;
        EXPECT_STREQ(error.what(), c.message);
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(c.kind, BadIdCase::Format) << c.id << ": " << error.what();
    }
}

// Category names are case-sensitive, and an unknown one is itself the message, even when empty.
// "weapon" has no second part to read, hence the index error. With two parts the second must be
// the number, so weapon_x fails as a number and not as a type. Characters after the digits and
// numbers too large for an int fail in the same way.
INSTANTIATE_TEST_SUITE_P(
    Ids, BadItemIdTest,
    ::testing::Values(BadIdCase{"zombie_1", BadIdCase::KeyNotFound, "zombie"},
                      BadIdCase{"Weapon_1", BadIdCase::KeyNotFound, "Weapon"}, BadIdCase{"", BadIdCase::KeyNotFound, ""},
                      BadIdCase{"weapon", BadIdCase::Index, "index"}, BadIdCase{"weapon_abc", BadIdCase::Format, nullptr},
                      BadIdCase{"weapon_x", BadIdCase::Format, nullptr}, BadIdCase{"weapon_g_", BadIdCase::Format, nullptr},
                      BadIdCase{"food_3x", BadIdCase::Format, nullptr},
                      BadIdCase{"food_99999999999", BadIdCase::Format, nullptr}));

TEST(ItemDataExtensionTest, EveryFormattedIdParsesBack) {
    // Covers 6 categories, 3 types and 15 numbers, 270 items in all. They are unlocked because the
    // ID would lose a lock and the comparison would then fail.
    for (int category = 1; category <= 6; ++category) {
        for (ItemType type : {ItemType::Standard, ItemType::Generator, ItemType::GeneratorDetail}) {
            for (int number = 1; number <= 15; ++number) {
                ItemData item(type, category, number, false);
                EXPECT_EQ(ItemDataExtension::ToItemData(ItemDataExtension::ID(item)), item) << item.ToString();
            }
        }
    }
}

TEST(ItemDataExtensionTest, CategoryNamesAndNumbers) {
    EXPECT_EQ(ItemDataExtension::CategoryNumber("weapon"), 1);
    EXPECT_EQ(ItemDataExtension::CategoryNumber("ammunition"), 6);
    // Name lookup takes a number or an item and returns an optional, whereas the lookup from name
    // to number throws when it finds nothing.
    EXPECT_EQ(ItemDataExtension::CategoryName(3), std::optional<std::string>("cloth"));
    EXPECT_EQ(ItemDataExtension::CategoryName(ItemData(4, 1)), std::optional<std::string>("experience"));
    EXPECT_THROW(ItemDataExtension::CategoryNumber("zombie"), std::out_of_range);
}

TEST(ItemDataExtensionTest, ItemsWithoutCategoryNameStartWithUnderscore) {
    // The absent name counts as empty text, so these three different items share the ID "_3". Such
    // an ID does not identify an item.
    for (int category : {0, 7, -1}) {
        ItemData item(category, 3);
        EXPECT_FALSE(ItemDataExtension::CategoryName(item).has_value());
        EXPECT_FALSE(ItemDataExtension::IsResource(item));
        EXPECT_EQ(ItemDataExtension::ID(item), "_3");
    }
}

TEST(ItemDataExtensionTest, TextKeys) {
    ItemData item(ItemType::Generator, 2, 1, false);
    EXPECT_EQ(ItemDataExtension::NameKey(item), "food_g_1_name");
    EXPECT_EQ(ItemDataExtension::DescriptionKey(item), "food_g_1_desc");
}

TEST(ItemDataExtensionTest, LockedAndUnlockedShareTextsButNotIdentity) {
    ItemData unlocked(ItemType::Standard, 1, 4, false);
    // The argument type picks the overload: a bool sets the lock and an int sets the number.
    ItemData locked = ItemDataExtension::With(unlocked, true);
    EXPECT_TRUE(locked.IsLocked());
    EXPECT_EQ(ItemDataExtension::ID(locked), ItemDataExtension::ID(unlocked));
    EXPECT_EQ(ItemDataExtension::NameKey(locked), ItemDataExtension::NameKey(unlocked));
    EXPECT_EQ(ItemDataExtension::DescriptionKey(locked), ItemDataExtension::DescriptionKey(unlocked));
    EXPECT_TRUE(locked.IsSame(unlocked));
    EXPECT_NE(locked, unlocked);
    // Unequal hashes are no general guarantee, but here they show that the lock takes part in the
    // hash.
    EXPECT_NE(std::hash<ItemData>()(locked), std::hash<ItemData>()(unlocked));
    // Unlocking the locked item again gives a value equal to the first one, so three insertions
    // leave two keys.
    std::unordered_set<ItemData> keys{locked, unlocked, ItemDataExtension::With(locked, false)};
    EXPECT_EQ(keys.size(), 2u);
}

TEST(ItemDataExtensionTest, WithNumberKeepsTheRest) {
    // Starts locked and with a type other than the default, so a field reset by With would show.
    ItemData item(ItemType::GeneratorDetail, 3, 2, true);
    ItemData next = ItemDataExtension::With(item, 3);
    EXPECT_EQ(next, ItemData(ItemType::GeneratorDetail, 3, 3, true));
    EXPECT_EQ(ItemDataExtension::With(item, false), ItemData(ItemType::GeneratorDetail, 3, 2, false));
}

} // namespace
