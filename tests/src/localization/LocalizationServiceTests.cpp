/*
 * Checks how the localization service picks its first language, looks up texts and switches
 * languages. Language files live in memory in Files, whose reader the service calls instead of
 * going to disk, and the chosen name is saved in a key-value store. A test that needs other files
 * changes the map before it makes the service, because the constructor already reads them.
 */
#include "engine/log/Log.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "localization/LocalizationService.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

using LocalizeService::LocalizationService;

namespace {

// Language files in memory; remembers every resource name it was asked for.
struct Files {
    // A doubled backslash before n puts those two characters into the text, while a plain line
    // break ends a row. The German and Spanish files lack some of the English keys, so a missing
    // text can be told from a translated one.
    std::map<std::string, std::string> texts{
        {"Localization/Languages", "Language\nEnglish\nGerman\nSpanish\n"},
        {"Localization/English", "Key,English\nhello,Hello\ntwo_lines,First\\nSecond\nempty,\nlevel,Level {0}\n"},
        {"Localization/German", "Key,German\nhello,Hallo\nlevel,Level {0}\n"},
        {"Localization/Spanish", "Key,Spanish\nhello,Hola\n"},
    };
    mutable std::vector<std::string> asked;

    // The reader keeps a pointer to this object, so the Files must outlive every service that may
    // still call it. The tests declare it before the service for that reason. An absent file is
    // reported as an empty optional.
    LocalizationService::FileReader Reader() {
        return [this](const std::string& name) -> std::optional<std::string> {
            asked.push_back(name);
            auto it = texts.find(name);
            return it == texts.end() ? std::nullopt : std::optional<std::string>(it->second);
        };
    }
};

} // namespace

TEST(LocalizationService, TheLanguageToStartWith) {
    struct Case {
        const char* Saved; // nullptr: nothing saved
        std::vector<std::string> Device;
        const char* Localization;
        const char* Shown;
    };
    // Localization is the name that was asked for and is kept even when no such file ships; Shown
    // is the text for hello and so reveals which language was really loaded. With "Languages" a
    // file of that name exists, but it is not on the list of languages, so English is shown.
    const std::vector<Case> cases = {
        {nullptr, {"German"}, "German", "Hallo"},
        // A device language without a file shows English and keeps its name.
        {nullptr, {"French"}, "French", "Hello"},
        // The first preferred language that ships.
        {nullptr, {"French", "Spanish", "German"}, "Spanish", "Hola"},
        {nullptr, {}, "English", "Hello"},
        // A saved choice wins over the device.
        {"Spanish", {"German"}, "Spanish", "Hola"},
        {"English", {"German"}, "English", "Hello"},
        // Names must match a shipped file exactly.
        {"german", {"German"}, "german", "Hello"},
        {"../Localization/German", {"German"}, "../Localization/German", "Hello"},
        {"Languages", {"German"}, "Languages", "Hello"},
    };
    for (const Case& c : cases) {
        // A new store for each case, as the service saves its choice and would otherwise pass it
        // on to the next case.
        Engine::MemoryKeyValueStore store;
        if (c.Saved) store.SetString("localization", c.Saved);
        Files files;
        LocalizationService service(store, c.Device, files.Reader());
        EXPECT_EQ(service.Localization(), c.Localization) << (c.Saved ? c.Saved : "(none)");
        EXPECT_EQ(service.GetTextByKey("hello"), c.Shown) << c.Localization;
        EXPECT_EQ(store.GetString("localization"), c.Localization) << "the asked name is what is saved";
        // Names are recorded before they are looked up, so a request for
        // "Localization/../Localization/German" would show here even though the map has no such
        // entry.
        for (const std::string& asked : files.asked)
            EXPECT_TRUE(asked == "Localization/Languages" || asked == "Localization/English" || asked == "Localization/German" ||
                        asked == "Localization/Spanish")
                << "a name from outside became a path: " << asked;
    }
}

TEST(LocalizationService, TextsByKey) {
    Engine::MemoryKeyValueStore store;
    Files files;
    LocalizationService service(store, {"English"}, files.Reader());
    // An empty key and an unknown key give different markers, and the second names the key that
    // was not found.
    EXPECT_EQ(service.GetTextByKey(""), "[EMPTY]");
    EXPECT_EQ(service.GetTextByKey("nope"), "[ERROR KEY nope]");
    // A key whose text is empty is not in the language.
    EXPECT_EQ(service.GetTextByKey("empty"), "[ERROR KEY empty]");
    EXPECT_FALSE(service.HasKey("empty"));
    // The two characters backslash and n stay as they are here; layout texts break the line.
    EXPECT_EQ(service.GetTextByKey("two_lines"), "First\\nSecond");
    EXPECT_EQ(service.GetTextByKey("level"), "Level {0}");
}

TEST(LocalizationService, SwitchingLoadsTheLanguageSavesItAndTellsListeners) {
    Engine::MemoryKeyValueStore store;
    Files files;
    LocalizationService service(store, {"English"}, files.Reader());
    // Subscribed after the service is made, so the first load is not counted, only the two
    // switches that follow.
    int changes = 0;
    auto connection = service.OnChangeLocalization.Subscribe([&] { ++changes; });
    service.SetLocalization("German");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(service.LoadedLocalization(), "German");
    EXPECT_EQ(service.GetTextByKey("hello"), "Hallo");
    // The German file has no such key, so the marker appears even though the English file has the
    // text.
    EXPECT_EQ(service.GetTextByKey("two_lines"), "[ERROR KEY two_lines]") << "no mixing with English";
    EXPECT_EQ(store.GetString("localization"), "German");
    // Going back to the default language is a switch like the other and tells the listeners again.
    service.LoadDefault();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(service.GetTextByKey("hello"), "Hello");
    EXPECT_EQ((std::vector<std::string>{"English", "German", "Spanish"}), service.AvailableLocalizations());
}

TEST(LocalizationService, ADuplicateKeyIsReportedAndTheFirstTextStays) {
    std::vector<std::string> errors;
    // In place before the service is made, because the duplicate is reported while the constructor
    // reads the file, and removed right after since it captures a local vector.
    Engine::Log::SetSink([&](Engine::LogLevel level, const std::string& line) {
        if (level == Engine::LogLevel::Error) errors.push_back(line);
    });
    Engine::MemoryKeyValueStore store;
    Files files;
    files.texts["Localization/English"] = "Key,English\nhello,Hello\nhello,Howdy\n";
    LocalizationService service(store, {"English"}, files.Reader());
    Engine::Log::SetSink(nullptr);
    EXPECT_EQ(service.GetTextByKey("hello"), "Hello");
    ASSERT_EQ(errors.size(), 1u);
    // Only the start of the line is fixed; position 0 means the message begins with these words,
    // and more may follow.
    EXPECT_EQ(errors[0].rfind("Key hello already exist", 0), 0u) << errors[0];
}

TEST(LocalizationService, AListedLanguageWithoutItsFileIsNotOffered) {
    Engine::MemoryKeyValueStore store;
    Files files;
    // Spanish is still on the list, but the reader now finds no file for it.
    files.texts.erase("Localization/Spanish");
    LocalizationService service(store, {"Spanish"}, files.Reader());
    EXPECT_EQ(service.AvailableLocalizations(), (std::vector<std::string>{"English", "German"}));
    EXPECT_EQ(service.GetTextByKey("hello"), "Hello");
}

TEST(LocalizationService, TheLanguagesListTakesPlainNamesOnly) {
    // The header and the blank line are skipped. "../etc" is refused for its dots and slash and
    // "Ger man" for its space, so a listed name cannot lead to another folder.
    EXPECT_EQ(LocalizationService::ParseLanguagesList("Language\nEnglish\n../etc\nGer man\n\nSpanish\n"),
              (std::vector<std::string>{"English", "Spanish"}));
}
