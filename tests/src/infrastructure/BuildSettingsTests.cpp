/*
 * Checks that Parse turns the Analytics setting into a switch, accepts just the words "on" and
 * "off", and otherwise throws an error that names the file and the setting.
 */
#include "infrastructure/BuildSettings.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// The argument is raw JSON, quotes included, so a test can pass a string, a boolean or a number.
// An empty argument leaves the key out.
std::string Settings(const std::string& analytics) {
    std::string text = R"({"AdMediationSdkKey":"k","AttributionAppToken":"t","RewardedAdUnitId":"r","InterstitialAdUnitId":"i",)"
                       R"("SupportEmail":"e","PrivacyPolicyUrl":"p","StoreLinkForm":"s")";
    if (!analytics.empty()) text += R"(,"Analytics":)" + analytics;
    return text + "}";
}

} // namespace

TEST(BuildSettings, AnalyticsAreSwitchedOnOrOffByTheBuild) {
    EXPECT_TRUE(Infrastructure::BuildSettings::Parse(Settings(R"("on")"), "BuildSettings.json").AnalyticsEnabled);
    EXPECT_FALSE(Infrastructure::BuildSettings::Parse(Settings(R"("off")"), "BuildSettings.json").AnalyticsEnabled);
    // A missing key, an unknown word, a boolean and a number all end in the same message.
    for (const char* bad : {"", R"("maybe")", "true", "1"}) {
        try {
            Infrastructure::BuildSettings::Parse(Settings(bad), "BuildSettings.json");
            ADD_FAILURE() << "accepted " << bad;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), "BuildSettings.json: setting \"Analytics\" must be \"on\" or \"off\"") << bad;
        }
    }
}
