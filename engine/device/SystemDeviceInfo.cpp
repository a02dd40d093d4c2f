/*
 * Answers questions about the machine from SDL, the locale variables and files under /etc and
 * /proc. Values set by hand come first: a set language or a forced network state returns before
 * the system is asked. When the system gives no answer, each query falls back to a fixed result
 * instead of failing.
 */
#include "engine/device/SystemDeviceInfo.h"

#include "engine/device/RouteTable.h"
#include "engine/log/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

namespace Engine {

SystemDeviceInfo::SystemDeviceInfo(std::string version, std::string identifier, std::string name)
    : _version(std::move(version)), _identifier(std::move(identifier)), _name(std::move(name)) {}

std::string SystemDeviceInfo::LanguageFromLocale(const std::string& locale) {
    static const std::map<std::string, std::string> names = {
        {"en", "English"},    {"de", "German"},  {"fr", "French"},    {"es", "Spanish"}, {"it", "Italian"},
        {"pt", "Portuguese"}, {"ru", "Russian"}, {"uk", "Ukrainian"}, {"pl", "Polish"},  {"tr", "Turkish"},
        {"nl", "Dutch"},      {"sv", "Swedish"}, {"ja", "Japanese"},  {"ko", "Korean"},  {"zh", "Chinese"},
    };
    // Cuts at the first separator, so "pt-BR" gives "pt". Without a separator the position is npos
    // and the whole text is kept.
    std::string code = locale.substr(0, locale.find_first_of("_.-@"));
    for (auto& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto it = names.find(code);
    return it == names.end() ? "English" : it->second;
}

// front() needs a non-empty list, which the English fallback in PreferredLanguages() provides.
std::string SystemDeviceInfo::SystemLanguage() const { return PreferredLanguages().front(); }

std::vector<std::string> SystemDeviceInfo::PreferredLanguages() const {
    if (!_language.empty()) return {_language};
    std::vector<std::string> languages;
    auto add = [&](const std::string& language) {
        // Several locales can map to one language: de_DE then de_AT adds "German" once, at the
        // place of the first.
        if (std::find(languages.begin(), languages.end(), language) == languages.end()) languages.push_back(language);
    };
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // SDL ends the array with an entry whose language is null. The array is one allocation, so
        // a single SDL_free releases it with its strings.
        for (SDL_Locale* locale = locales; locale->language; ++locale) add(LanguageFromLocale(locale->language));
        SDL_free(locales);
    }
    if (languages.empty()) {
        // LC_ALL overrides the others, so it is tried first, and the first usable value ends the
        // search. "C" and "POSIX" name no language and are passed over.
        for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* value = std::getenv(variable);
            if (value && *value && std::string(value) != "C" && std::string(value) != "POSIX") {
                add(LanguageFromLocale(value));
                break;
            }
        }
    }
    if (languages.empty()) languages.push_back("English");
    return languages;
}

std::string SystemDeviceInfo::DeviceUniqueIdentifier() const {
    // A stable id that does not expose the machine id itself.
    std::ifstream in("/etc/machine-id");
    std::string machineId;
    std::getline(in, machineId);
    // A file that is absent or empty leaves the string empty; all such machines then share one
    // identifier.
    if (machineId.empty()) machineId = "dustlantern-device";
    std::ostringstream id;
    id << std::hex << std::hash<std::string>{}("dustlantern:" + machineId);
    return id.str();
}

namespace {
std::string ReadWhole(const char* path) {
    std::ifstream in(path);
    std::ostringstream text;
    // Reads to the end of the stream without asking for a size, since files under /proc report
    // zero. A file that cannot be opened gives an empty string.
    text << in.rdbuf();
    return text.str();
}
} // namespace

bool SystemDeviceInfo::IsInternetReachable() const {
    // Offline is tested first, so it wins when both states are forced.
    if (_forcedOffline) return false;
    if (_forcedOnline) return true;
    std::string ipv4 = ReadWhole("/proc/net/route");
    std::string ipv6 = ReadWhole("/proc/net/ipv6_route");
    // A system without these tables (not Linux) cannot tell: assume a network, as phones do
    // until a request fails.
    if (ipv4.empty() && ipv6.empty()) return true;
    return RouteTable::HasDefaultRoute(ipv4, ipv6);
}

bool SystemDeviceInfo::OpenURL(const std::string& url) {
    if (_recordUrls) {
        _recordedUrls.push_back(url);
        Log::Info("open URL (recorded, not opened): " + url);
        // A recorded address counts as opened, so callers follow their success path.
        return true;
    }
    // Handed to the desktop as one argument, never through a shell.
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("could not open " + url + ": " + SDL_GetError());
    return false;
}

} // namespace Engine
