#pragma once

#include "ui_management/waiting/IWaitingScreenFactory.h"

namespace TovaneUIManagement {

class WaitingScreenFactory final : public IWaitingScreenFactory {
public:
    static constexpr const char* PrefabPath = "UIManagement/WaitingScreen";

    // Throws std::out_of_range when the template is missing.
    WaitingScreenFactory();
    WaitingScreen& CreateWaitingScreen(Engine::GameObject& root) override;
};

} // namespace TovaneUIManagement
