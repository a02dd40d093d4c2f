#pragma once

#include "engine/device/IDeviceInfo.h"

namespace Engine {

// The desktop the game runs on: locale from the environment, an identifier
// derived from the machine id, links opened with the desktop's opener.
class SystemDeviceInfo final : public IDeviceInfo {
public:
    SystemDeviceInfo(std::string version, std::string identifier);

    std::string SystemLanguage() const override;
    std::string DeviceUniqueIdentifier() const override;
    bool IsInternetReachable() const override { return true; }
    std::string ApplicationVersion() const override { return _version; }
    std::string ApplicationIdentifier() const override { return _identifier; }
    bool OpenURL(const std::string& url) override;

    // "de_DE.UTF-8" -> "German"; unknown codes -> "English".
    static std::string LanguageFromLocale(const std::string& locale);

private:
    std::string _version;
    std::string _identifier;
};

} // namespace Engine
