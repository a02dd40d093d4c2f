#pragma once

#include "ui/buttons/IMailClientOpener.h"

#include <string>

namespace Engine {
class IDeviceInfo;
}

namespace ActionButtons {

// Builds the mailto address for the support mail and hands it to the device.
class MailClientOpener final : public IMailClientOpener {
public:
    MailClientOpener(Engine::IDeviceInfo& device, std::string companyEmail);

    void OpenMailClient() override;
    void OpenMailClientWith(const std::string& subject, const std::string& body) override;

    // "Dustlantern Feedback v. 1.0.0".
    std::string FeedbackSubject() const;
    // "mailto:" address, "?subject=" and "&body=" with both escaped.
    std::string MailAddress(const std::string& subject, const std::string& body) const;
    // Form-encodes the text (letters, digits and "-_.*" stay, a space is "+", every other
    // byte is "%XX") and then writes each "+" as "%20": a typed "+" arrives as "%2B".
    static std::string MyEscapeURL(const std::string& text);

    const std::string& CompanyEmail() const { return _companyEmail; }

private:
    Engine::IDeviceInfo& _device;
    std::string _companyEmail;
};

} // namespace ActionButtons
