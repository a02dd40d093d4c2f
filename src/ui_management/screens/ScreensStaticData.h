#pragma once

#include <string>
#include <typeindex>
#include <vector>

namespace TovaneUIManagement {

struct ScreenTemplate {
    std::type_index Type;
    std::string TemplatePath;
};

// The screen catalogue: one template per screen type, registered in code under its
// resource path.
class ScreensStaticData {
public:
    template <typename TScreen>
    ScreensStaticData& Add(std::string templatePath) {
        _screens.push_back({typeid(TScreen), std::move(templatePath)});
        return *this;
    }
    std::vector<ScreenTemplate> Screens() const { return _screens; }

    static void RegisterAsset(const std::string& path, ScreensStaticData data);
    // Throws std::out_of_range "Asset not found <path>".
    static const ScreensStaticData& Load(const std::string& path);

private:
    std::vector<ScreenTemplate> _screens;
};

} // namespace TovaneUIManagement
