#pragma once

#include "engine/device/IDeviceInfo.h"

#include <string>
#include <vector>

namespace Engine {

// The desktop the game runs on: languages from SDL's preferred locales (the environment's
// locale when SDL has none), an identifier
// derived from the machine id, links opened with the desktop's opener, reachability
// read from the routing table.
class SystemDeviceInfo final : public IDeviceInfo {
public:
    // An empty name reads as the identifier.
    SystemDeviceInfo(std::string version, std::string identifier, std::string name = {});

    // The most preferred of PreferredLanguages().
    std::string SystemLanguage() const override;
    std::vector<std::string> PreferredLanguages() const override;
    // Stands in for the system's languages (a run that shows another language); empty: the system's.
    void SetLanguage(std::string language) { _language = std::move(language); }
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
    std::string _language;
    bool _forcedOnline = false;
};

} // namespace Engine
