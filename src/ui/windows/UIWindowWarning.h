#pragma once

#include "ui/windows/WarningType.h"
#include "ui_management/windows/PayloadWindow.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Text;
} // namespace Engine

namespace Services {
class ISavedLoadService;
}

namespace LocalizeService {
class ILocalizationService;
}

namespace UI {

// A short warning over whatever is open: a title, a message and an OK button. The save
// warnings carry their reason, which the save/load service gives when the window opens.
class UIWindowWarning final : public TovaneUIManagement::PayloadWindow<WarningType> {
public:
    static constexpr const char* TemplatePath = "UIManagement/Windows/UIWindowWarning";

    // The text keys of a warning; the message's {0} is the detail.
    struct Texts {
        const char* TitleKey;
        const char* MessageKey;
        std::vector<std::string> Arguments;
    };
    // `detail` completes the failed-save warning: the store's reason (its own words). The
    // window takes it from the save/load service when it opens.
    static Texts TextsFor(WarningType type, const std::string& detail);
    // Scripts wait for the warning they expect by this name of its message:
    // "warning-no-internet", "warning-no-video", "warning-purchase-failed", ...
    static std::string ScriptName(WarningType type);

    static Engine::GameObject& Build(Engine::GameObject* parent);
    // The save/load service of the current run gives the save warnings' reasons.
    UIWindowWarning();

    WarningType Type() const { return _type; }
    const std::string& Title() const;
    const std::string& Message() const;

protected:
    void OnConstruct() override;
    void OnOpening(const WarningType& payload) override;

private:
    const Services::ISavedLoadService& _saveLoad;
    const LocalizeService::ILocalizationService& _texts;
    Engine::Text* _titleText = nullptr;
    Engine::Text* _messageText = nullptr;
    WarningType _type = WarningType::NoInternet;
};

} // namespace UI
