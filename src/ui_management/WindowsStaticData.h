#pragma once

#include <string>
#include <typeindex>
#include <vector>

namespace TovaneUIManagement {

// One window type and the template that builds it.
struct WindowTemplate {
    std::type_index Type;
    std::string TemplatePath;
};

// The window catalogue: one template per window type. Catalogues are assets registered
// in code under their resource path.
class WindowsStaticData {
public:
    template <typename TWindow>
    WindowsStaticData& Add(std::string templatePath) {
        _windows.push_back({typeid(TWindow), std::move(templatePath)});
        return *this;
    }
    std::vector<WindowTemplate> Windows() const { return _windows; }

    static void RegisterAsset(const std::string& path, WindowsStaticData data);
    // Throws std::out_of_range "Asset not found <path>".
    static const WindowsStaticData& Load(const std::string& path);

private:
    std::vector<WindowTemplate> _windows;
};

} // namespace TovaneUIManagement
