#include "ui/windows/UIWindowWarning.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// Every warning says something of its own, and scripts can tell them apart by name.
TEST(WarningTexts, EachWarningHasItsTextsAndAScriptName) {
    using UI::WarningType;
    std::set<std::string> names, messages;
    for (WarningType type : {WarningType::NoInternet, WarningType::NoVideo, WarningType::PurchaseFailed, WarningType::SaveFailed,
                             WarningType::SaveRepaired, WarningType::NotEnoughCrystals, WarningType::NotEnoughBullets}) {
        auto texts = UI::UIWindowWarning::TextsFor(type, "");
        EXPECT_FALSE(texts.Title.empty());
        EXPECT_TRUE(messages.insert(texts.Message).second) << texts.Message;
        std::string name = UI::UIWindowWarning::ScriptName(type);
        EXPECT_EQ(name.rfind("warning-", 0), 0u) << name;
        EXPECT_TRUE(names.insert(name).second) << name;
    }
    // No video is told under the no-internet title, with a message of its own.
    EXPECT_EQ(UI::UIWindowWarning::TextsFor(WarningType::NoVideo, "").Title,
              UI::UIWindowWarning::TextsFor(WarningType::NoInternet, "").Title);
    EXPECT_EQ(UI::UIWindowWarning::ScriptName(WarningType::NoVideo), "warning-no-video");
    EXPECT_EQ(UI::UIWindowWarning::TextsFor(WarningType::NotEnoughCrystals, "").Title, "Not enough crystals");
}
