#pragma once

#include <optional>
#include <string>
#include <vector>

namespace TovaneAds {

// The ad units and the test devices of a build.
class AdmobAdsConfig {
public:
    AdmobAdsConfig(std::string rewardedVideoId, std::string interstitialId,
                   std::optional<std::string> testDevicesText = std::nullopt)
        : _androidRewardedVideoID(std::move(rewardedVideoId)), _androidInterstitialID(std::move(interstitialId)),
          _testDevicesIDAsset(std::move(testDevicesText)) {}

    const std::string& RewardedVideoID() const { return _androidRewardedVideoID; }
    const std::string& InterstitialID() const { return _androidInterstitialID; }
    // One ID a line, trimmed and in upper case; empty lines are kept. None without the list.
    std::vector<std::string> TestDevicesIDs() const;

private:
    std::string _androidRewardedVideoID;
    std::string _androidInterstitialID;
    std::optional<std::string> _testDevicesIDAsset;
};

} // namespace TovaneAds
