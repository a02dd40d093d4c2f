#pragma once

#include "infrastructure/registry/IService.h"

#include <string>

namespace Services {

// Where the game sends the player outside: the support address, the privacy policy and
// the store page. Settings of the build.
class ExternalLinks final : public Infrastructure::IService {
public:
    ExternalLinks(std::string supportEmail, std::string privacyPolicyUrl, std::string storeLinkForm)
        : _supportEmail(std::move(supportEmail)), _privacyPolicyUrl(std::move(privacyPolicyUrl)),
          _storeLinkForm(std::move(storeLinkForm)) {}

    const std::string& SupportEmail() const { return _supportEmail; }
    const std::string& PrivacyPolicyUrl() const { return _privacyPolicyUrl; }
    // The store page of the application with that identifier: "{0}" of the form stands for it.
    std::string StoreLink(const std::string& applicationIdentifier) const {
        std::string link = _storeLinkForm;
        auto at = link.find("{0}");
        if (at != std::string::npos) link.replace(at, 3, applicationIdentifier);
        return link;
    }

private:
    std::string _supportEmail;
    std::string _privacyPolicyUrl;
    std::string _storeLinkForm;
};

} // namespace Services
