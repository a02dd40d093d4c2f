#pragma once

#include "engine/device/IDeviceInfo.h"

#include <string>
#include <vector>

namespace Engine {

// The desktop the game runs on: locale from the environment, an identifier
// derived from the machine id, links opened with the desktop's opener, reachability
// read from the routing table.
class SystemDeviceInfo final : public IDeviceInfo {
public:
    // An empty name reads as the identifier.
    SystemDeviceInfo(std::string version, std::string identifier, std::string name = {});

    std::string SystemLanguage() const override;
    std::string DeviceUniqueIdentifier() const override;
    // A usable default route in the system's routing table; always false once forced offline.
    bool IsInternetReachable() const override;
    void ForceOffline(bool offline) { _forcedOffline = offline; }
    // Reachable whatever the routing table says (scripted runs that must repeat on any machine).
    void ForceOnline(bool online) { _forcedOnline = online; }
    std::string ApplicationName() const override { return _name.empty() ? _identifier : _name; }
    std::string ApplicationVersion() const override { return _version; }
    std::string ApplicationIdentifier() const override { return _identifier; }
    bool OpenURL(const std::string& url) override;
    // Headless runs and tests keep the addresses instead of handing them to the desktop
    // (a diagnostic line each, printed with --verbose).
    void RecordUrlsInsteadOfOpening(bool record) { _recordUrls = record; }
    const std::vector<std::string>& RecordedUrls() const { return _recordedUrls; }

    // "de_DE.UTF-8" -> "German"; unknown codes -> "English".
    static std::string LanguageFromLocale(const std::string& locale);

private:
    std::string _version;
    std::string _identifier;
    std::string _name;
    bool _recordUrls = false;
    std::vector<std::string> _recordedUrls;
    bool _forcedOffline = false;
    bool _forcedOnline = false;
};

} // namespace Engine
