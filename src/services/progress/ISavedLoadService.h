#pragma once

#include "services/progress/IPersistantProgressService.h"

#include "engine/json/Json.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace Services {

// Writes and reads the progress records, each as one JSON text under its type's name.
class ISavedLoadService : public Infrastructure::IService {
public:
    // Replaces the whole stored text of that record.
    template <Data::ProgressRecord T>
    void Save(const T& progress) {
        WriteText(T::TypeName, Engine::ToJson(progress));
    }

    // Writes the record the progress service holds.
    template <Data::ProgressRecord T>
    void Save() {
        Save<T>(ProgressService().GetProgress<T>());
    }

    // Nothing when no text is stored. A text that cannot be read also gives nothing, so
    // the caller starts that record from defaults; the text itself is kept aside.
    template <Data::ProgressRecord T>
    std::optional<T> LoadProgress() {
        std::string text = ReadText(T::TypeName);
        if (text.empty()) return std::nullopt;
        try {
            return Engine::FromJson<T>(text);
        } catch (const std::exception& error) {
            KeepUnreadable(T::TypeName, text, error.what());
            return std::nullopt;
        }
    }

protected:
    virtual IPersistantProgressService& ProgressService() const = 0;
    virtual std::string ReadText(std::string_view key) const = 0;
    virtual void WriteText(std::string_view key, const std::string& text) = 0;
    virtual void KeepUnreadable(std::string_view key, const std::string& text, const std::string& reason) = 0;
};

} // namespace Services
