/*
 * Checks that one table with all languages side by side is split into a file for each language,
 * and that such a file gives the same texts when LocalizationTable reads it back.
 */
#include "localization/LocalizationMasterTable.h"
#include "localization/LocalizationTable.h"

#include <gtest/gtest.h>

using LocalizeService::LocalizationMasterTable;
using LocalizeService::LocalizationTable;

TEST(LocalizationMasterTable, SplitsIntoOneFileALanguageThatReadsBackTheSame) {
    // In the quote row the doubled quotes stand in fields without outer quotes, yet each pair is
    // read as one quote mark. The row without a key and the row without English are dropped, while
    // the row without German stays.
    auto master = LocalizationMasterTable::Parse("Key,English,German\n"
                                                 "hello,Hello,Hallo\n"
                                                 "comma,\"Tap it, then merge\",\"Tippen, dann kombinieren\"\n"
                                                 "quote,Say \"\"hi\"\",Sag \"\"hallo\"\"\n"
                                                 ",orphan,Waise\n"
                                                 "untranslated,Only English,\n"
                                                 "no_english,,Nur Deutsch\n");
    ASSERT_EQ(master.Languages(), (std::vector<std::string>{"English", "German"}));
    // The argument is a column number: Key is 0, English 1 and German 2.
    std::string german = master.LanguageFile(2);
    // Fields with a comma or a quote mark are written inside quotes, with inner quotes doubled.
    // The untranslated row keeps its key with an empty text.
    EXPECT_EQ(german, "Key,German\n"
                      "hello,Hallo\n"
                      "comma,\"Tippen, dann kombinieren\"\n"
                      "quote,\"Sag \"\"hallo\"\"\"\n"
                      "untranslated,\n");
    LocalizationTable table = LocalizationTable::Parse(german);
    ASSERT_NE(table.Find("comma"), nullptr);
    EXPECT_EQ(*table.Find("comma"), "Tippen, dann kombinieren");
    ASSERT_NE(table.Find("quote"), nullptr);
    EXPECT_EQ(*table.Find("quote"), "Sag \"hallo\"");
    EXPECT_EQ(table.Find("untranslated"), nullptr) << "an empty text is no text";
    EXPECT_EQ(table.Find("no_english"), nullptr) << "rows without English are left out";
    EXPECT_EQ(table.Find("Key"), nullptr) << "the header is not a text";
}
