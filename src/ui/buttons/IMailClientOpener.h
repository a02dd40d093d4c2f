#pragma once

#include <string>

namespace ActionButtons {

// Opens the player's mail client with a message to the support address.
class IMailClientOpener {
public:
    virtual ~IMailClientOpener() = default;
    // The feedback mail: the product's name and version as the subject, no body.
    virtual void OpenMailClient() = 0;
    virtual void OpenMailClientWith(const std::string& subject, const std::string& body) = 0;
};

} // namespace ActionButtons
