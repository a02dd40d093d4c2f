/*
 * Keeps catalogues in one process-wide map keyed by path; registering a path again replaces its
 * earlier catalogue.
 */
#include "ui_management/screens/ScreensStaticData.h"

#include <map>
#include <stdexcept>

namespace TovaneUIManagement {

namespace {
std::map<std::string, ScreensStaticData>& Assets() {
    // Built on first use, so a call during another file's static initialisation still finds a live
    // map.
    static std::map<std::string, ScreensStaticData> assets;
    return assets;
}
} // namespace

void ScreensStaticData::RegisterAsset(const std::string& path, ScreensStaticData data) { Assets()[path] = std::move(data); }

const ScreensStaticData& ScreensStaticData::Load(const std::string& path) {
    auto it = Assets().find(path);
    if (it == Assets().end()) throw std::out_of_range("Asset not found " + path);
    return it->second;
}

} // namespace TovaneUIManagement
