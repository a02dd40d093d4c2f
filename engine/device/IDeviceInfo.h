#pragma once

#include <string>
#include <vector>

namespace Engine {

// What the game may ask of the device it runs on.
class IDeviceInfo {
public:
    virtual ~IDeviceInfo() = default;
    // English name of the system language ("English", "German", ...).
    virtual std::string SystemLanguage() const = 0;
    // English names of the languages the user prefers, most preferred first; never empty.
    virtual std::vector<std::string> PreferredLanguages() const { return {SystemLanguage()}; }
    virtual std::string DeviceUniqueIdentifier() const = 0;
    virtual bool IsInternetReachable() const = 0;
    // The product's name as the player sees it ("Dustlantern").
    virtual std::string ApplicationName() const = 0;
    virtual std::string ApplicationVersion() const = 0;
    virtual std::string ApplicationIdentifier() const = 0;
    // Opening a page or a mail client (the address as one argument, never through a shell);
    // returns false when nothing could open it.
    virtual bool OpenURL(const std::string& url) = 0;
};

} // namespace Engine
