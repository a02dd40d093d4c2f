#pragma once

#include "engine/device/IDeviceInfo.h"

namespace Engine {

// The desktop the game runs on: locale from the environment, an identifier
// derived from the machine id, links opened with the desktop's opener, reachability
// read from the routing table.
class SystemDeviceInfo final : public IDeviceInfo {
public:
    SystemDeviceInfo(std::string version, std::string identifier);

    std::string SystemLanguage() const override;
    std::string DeviceUniqueIdentifier() const override;
    // A usable default route in the system's routing table; always false once forced offline.
    bool IsInternetReachable() const override;
    void ForceOffline(bool offline) { _forcedOffline = offline; }
    std::string ApplicationVersion() const override { return _version; }
    std::string ApplicationIdentifier() const override { return _identifier; }
    bool OpenURL(const std::string& url) override;

    // "de_DE.UTF-8" -> "German"; unknown codes -> "English".
    static std::string LanguageFromLocale(const std::string& locale);

private:
    std::string _version;
    std::string _identifier;
    bool _forcedOffline = false;
};

} // namespace Engine
