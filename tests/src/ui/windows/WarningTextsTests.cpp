#include "ui/windows/UIWindowWarning.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// Every warning says something of its own (a message key of its own), and scripts can tell them apart by name.
TEST(WarningTexts, EachWarningHasItsTextsAndAScriptName) {
    using UI::WarningType;
    std::set<std::string> names, messages;
    for (WarningType type : {WarningType::NoInternet, WarningType::NoVideo, WarningType::PurchaseFailed, WarningType::SaveFailed,
                             WarningType::SaveRepaired, WarningType::NotEnoughCrystals, WarningType::NotEnoughBullets}) {
        auto texts = UI::UIWindowWarning::TextsFor(type, "");
        EXPECT_NE(std::string(texts.TitleKey), "");
        EXPECT_TRUE(messages.insert(texts.MessageKey).second) << texts.MessageKey;
        std::string name = UI::UIWindowWarning::ScriptName(type);
        EXPECT_EQ(name.rfind("warning-", 0), 0u) << name;
        EXPECT_TRUE(names.insert(name).second) << name;
    }
    // No video is told under the no-internet title, with a message of its own.
    EXPECT_STREQ(UI::UIWindowWarning::TextsFor(WarningType::NoVideo, "").TitleKey,
                 UI::UIWindowWarning::TextsFor(WarningType::NoInternet, "").TitleKey);
    EXPECT_EQ(UI::UIWindowWarning::ScriptName(WarningType::NoVideo), "warning-no-video");
    EXPECT_STREQ(UI::UIWindowWarning::TextsFor(WarningType::NotEnoughCrystals, "").TitleKey, "modal_noCrystals_title");
}
