#pragma once

#include "engine/scene/Ref.h"
#include "ui/buttons/ActionButton.h"

namespace Core {
class BackpackView;
}

namespace TovaneUIManagement {
class IWindowsService;
}

namespace ActionButtons {

// Opens the backpack window over the strip it belongs to, in the current layer.
class ButtonOpenBackpackWindow final : public ActionButton {
public:
    static constexpr const char* ScriptName = "backpack-window";

    void Construct(Core::BackpackView& view, TovaneUIManagement::IWindowsService& windows);
    void Execute() override;

private:
    Engine::Ref<Core::BackpackView> _view;
    TovaneUIManagement::IWindowsService* _windows = nullptr;
};

} // namespace ActionButtons
