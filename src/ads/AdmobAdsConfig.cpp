/*
 * Turns the optional test-device text into a list of IDs, cutting it at each LF and trimming and
 * upper-casing each piece by itself.
 */
#include "ads/AdmobAdsConfig.h"

#include <cctype>

namespace TovaneAds {

namespace {
std::string TrimmedUpper(const std::string& text) {
    auto begin = text.find_first_not_of(" \t\r\n\v\f");
    if (begin == std::string::npos) return {};
    auto end = text.find_last_not_of(" \t\r\n\v\f");
    std::string result = text.substr(begin, end - begin + 1);
    for (auto& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}
} // namespace

std::vector<std::string> AdmobAdsConfig::TestDevicesIDs() const {
    std::vector<std::string> ids;
    if (!_testDevicesIDAsset) return ids;
    const std::string& text = *_testDevicesIDAsset;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find('\n', start);
        // Trimming also drops the CR of a CR-LF ending. "ab1\r\n" gives "AB1" and then "", because
        // what follows the last LF counts as a line even when empty.
        ids.push_back(TrimmedUpper(text.substr(start, end == std::string::npos ? std::string::npos : end - start)));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return ids;
}

} // namespace TovaneAds
