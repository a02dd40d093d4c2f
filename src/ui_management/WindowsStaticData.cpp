/*
 * Stores window catalogues by path for the whole process; a catalogue must be registered before it
 * is loaded.
 */
#include "ui_management/WindowsStaticData.h"

#include <map>
#include <stdexcept>

namespace TovaneUIManagement {

namespace {
std::map<std::string, WindowsStaticData>& Assets() {
    static std::map<std::string, WindowsStaticData> assets;
    return assets;
}
} // namespace

// Registering a path again assigns over the stored catalogue, so references obtained from Load see
// the new content.
void WindowsStaticData::RegisterAsset(const std::string& path, WindowsStaticData data) { Assets()[path] = std::move(data); }

const WindowsStaticData& WindowsStaticData::Load(const std::string& path) {
    auto it = Assets().find(path);
    if (it == Assets().end()) throw std::out_of_range("Asset not found " + path);
    return it->second;
}

} // namespace TovaneUIManagement
