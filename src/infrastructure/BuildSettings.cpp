/*
 * Turns the build's JSON settings into a BuildSettings value, or throws std::runtime_error. Load
 * reads the resource text and hands it to Parse, which takes the settings one by one through two
 * helpers. The first setting that is absent or of the wrong form ends the parse, so a caller gets
 * a complete set or none.
 */
#include "infrastructure/BuildSettings.h"

#include "engine/json/Json.h"
#include "engine/resources/Resources.h"

#include <stdexcept>

namespace Infrastructure {

namespace {
const char* const kResource = "BuildSettings.json";

// The type is checked before get, so a number or null under the key gives the same named error as
// an absent key. An empty string is accepted.
std::string Required(const Engine::Json& json, const char* key, const std::string& resourceName) {
    auto it = json.find(key);
    if (it == json.end() || !it->is_string()) throw std::runtime_error(resourceName + ": missing text setting \"" + key + "\"");
    return it->get<std::string>();
}

bool RequiredSwitch(const Engine::Json& json, const char* key, const std::string& resourceName) {
    auto it = json.find(key);
    // The text must match exactly: "On" or a JSON true is refused rather than read as off.
    if (it == json.end() || !it->is_string() || (*it != "on" && *it != "off"))
        throw std::runtime_error(resourceName + ": setting \"" + key + "\" must be \"on\" or \"off\"");
    return *it == "on";
}
} // namespace

BuildSettings BuildSettings::Parse(const std::string& text, const std::string& resourceName) {
    // The last argument turns off the parser's own exceptions. Malformed text comes back as a
    // discarded value, and the next check reports it under the resource's name.
    Engine::Json json = Engine::Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) throw std::runtime_error(resourceName + ": not a JSON object");
    BuildSettings settings;
    settings.AdMediationSdkKey = Required(json, "AdMediationSdkKey", resourceName);
    settings.AttributionAppToken = Required(json, "AttributionAppToken", resourceName);
    settings.RewardedAdUnitId = Required(json, "RewardedAdUnitId", resourceName);
    settings.InterstitialAdUnitId = Required(json, "InterstitialAdUnitId", resourceName);
    settings.SupportEmail = Required(json, "SupportEmail", resourceName);
    settings.PrivacyPolicyUrl = Required(json, "PrivacyPolicyUrl", resourceName);
    settings.StoreLinkForm = Required(json, "StoreLinkForm", resourceName);
    settings.AnalyticsEnabled = RequiredSwitch(json, "Analytics", resourceName);
    return settings;
}

BuildSettings BuildSettings::Load() {
    auto text = Engine::Resources::LoadText(kResource);
    if (!text) throw std::runtime_error(std::string("missing resource ") + Engine::Resources::Root() + "/" + kResource);
    return Parse(*text, kResource);
}

} // namespace Infrastructure
