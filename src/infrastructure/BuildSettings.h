#pragma once

#include <string>

namespace Infrastructure {

// Values supplied with the build rather than written in code: keys and tokens of
// the outside services, addresses the game opens. Read from the resource "BuildSettings".
struct BuildSettings {
    std::string AdMediationSdkKey;
    std::string AttributionAppToken;
    std::string RewardedAdUnitId;
    std::string InterstitialAdUnitId;
    std::string SupportEmail;
    std::string PrivacyPolicyUrl;
    // The store page: "{0}" stands for the application's identifier.
    std::string StoreLinkForm;
    // Analytics events are recorded at all (the command line may still switch them off).
    bool AnalyticsEnabled = true;

    // Throws std::runtime_error naming the resource and the key when it is missing or malformed.
    static BuildSettings Load();
    static BuildSettings Parse(const std::string& text, const std::string& resourceName);
};

} // namespace Infrastructure
