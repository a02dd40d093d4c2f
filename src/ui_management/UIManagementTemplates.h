#pragma once

namespace TovaneUIManagement {

// The framework's own templates: "UIManagement/UIRoot" (the canvas that holds windows
// and overlays) and "UIManagement/WaitingScreen".
class UIManagementTemplates {
public:
    UIManagementTemplates() = delete;
    // Registers the templates unless they already are.
    static void RegisterAll();
};

} // namespace TovaneUIManagement
