#pragma once

#include "engine/events/Event.h"
#include "infrastructure/registry/IService.h"

#include <string>
#include <string_view>
#include <vector>

namespace LocalizeService {

// Every text the game shows, by key, in the player's language.
class ILocalizationService : public Infrastructure::IService {
public:
    static constexpr const char* DefaultLocalizationName = "English";
    // Resource folder of the language files, one "<Language>.csv" each.
    static constexpr const char* LocalizationPath = "Localization/";
    // Store key of the chosen language.
    static constexpr const char* SavedLocalizationKey = "localization";

    // The text of a key; "[EMPTY]" for an empty key, "[ERROR KEY <key>]" for one the
    // language lacks, so that a gap shows on screen.
    virtual std::string GetTextByKey(std::string_view key) const = 0;
    virtual bool HasKey(std::string_view key) const = 0;

    // The language asked for (kept even when it has no file and English is shown).
    virtual const std::string& Localization() const = 0;
    // The language whose texts are shown.
    virtual const std::string& LoadedLocalization() const = 0;
    // Switches to a language, falling back to English when no shipped file has exactly
    // that name; saves the name and raises OnChangeLocalization.
    virtual void SetLocalization(const std::string& name) = 0;
    virtual void LoadDefault() = 0;
    // The shipped languages, English first, then by name.
    virtual const std::vector<std::string>& AvailableLocalizations() const = 0;

    Engine::Event<> OnChangeLocalization;
};

} // namespace LocalizeService
