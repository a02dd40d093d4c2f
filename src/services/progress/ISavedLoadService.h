#pragma once

#include "services/progress/IPersistantProgressService.h"
#include "services/progress/SavedRecordText.h"

#include "data/SavedRecordRepairs.h"
#include "engine/json/Json.h"
#include "engine/storage/IKeyValueStore.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace Services {

// Writes and reads the progress records, each as one JSON text under its type's name.
class ISavedLoadService : public Infrastructure::IService {
public:
    // Replaces the whole stored text of that record now.
    template <Data::ProgressRecord T>
    void Save(const T& progress) {
        WriteText(T::TypeName, Engine::ToJson(progress));
    }

    // Writes the record the progress service holds. While the frame loop runs it is only
    // marked: its text is made once, at the end of the frame (before any commit), however
    // many times it was saved; an action that fails drops the marks it made.
    template <Data::ProgressRecord T>
    void Save() {
        SavedRecordText& text = RecordText(T::TypeName);
        text.Point(ProgressService().GetProgress<T>());
        HoldText(T::TypeName, text.Held());
    }

    // Nothing when no text is stored, or when the text is not a JSON object at all (the
    // caller starts that record from defaults; the text is kept aside). Otherwise the
    // record is read member by member: a member that cannot be read keeps its default and
    // an entry that cannot stand is left out, each with one warning naming it, and the
    // rest of the record stands; the damaged text is kept aside too.
    template <Data::ProgressRecord T>
    std::optional<T> LoadProgress() {
        std::string text = ReadText(T::TypeName);
        if (text.empty()) return std::nullopt;
        Engine::Json json;
        try {
            json = Engine::Json::parse(text);
        } catch (const Engine::Json::exception& error) {
            KeepUnreadable(T::TypeName, text, error.what());
            return std::nullopt;
        }
        Data::SavedRecordRepairs repairs;
        T record{};
        try {
            Data::SavedRecordRepairs::Scope lenient(repairs);
            json.get_to(record);
        } catch (const std::exception& error) {
            KeepUnreadable(T::TypeName, text, error.what());
            return std::nullopt;
        }
        if (!repairs.Empty()) KeepRepaired(T::TypeName, text, repairs);
        return record;
    }

    // A saved entry that a reader further on could not use (a board cell without a table
    // row): one warning, and the player hears that the save was repaired.
    virtual void ReportRepair(std::string_view key, const std::string& member, const std::string& problem) = 0;

    // What was mended in this run (the store's file, damaged records), in words for the
    // player; empty when nothing was.
    virtual std::string RepairNotice() const = 0;
    // Why saving fails right now (the store's reason), or empty while it works.
    virtual std::string SaveError() const = 0;

protected:
    virtual IPersistantProgressService& ProgressService() const = 0;
    virtual std::string ReadText(std::string_view key) const = 0;
    virtual void WriteText(std::string_view key, const std::string& text) = 0;
    virtual void HoldText(std::string_view key, Engine::HeldValue text) = 0;
    // The one text maker of each record, kept for the service's life.
    virtual SavedRecordText& RecordText(std::string_view key) = 0;
    virtual void KeepUnreadable(std::string_view key, const std::string& text, const std::string& reason) = 0;
    virtual void KeepRepaired(std::string_view key, const std::string& text, const Data::SavedRecordRepairs& repairs) = 0;
};

} // namespace Services
