#pragma once

#include "data/JsonMembers.h"
#include "data/MemberTexts.h"
#include "engine/json/JsonWriter.h"

#include <type_traits>

namespace Data {

// A saved record's members are listed once, in saved order, by a static member template
//
//     template <typename Table, typename Self>
//     static void Members(Table& table, Self& self) {
//         table.Member("Level", self.Level, 1, most);   // a number clamped into [1, most]
//         table.Member("BoardState", self.BoardState);  // any value or nested record
//         table.Key("_number", self._number, 0, most);  // the entry stands or falls with it
//     }
//
// and that one list both writes the record's text (Write) and reads it back leniently
// (Read, through JsonMembers), so the two cannot drift apart.
class RecordMembers {
public:
    RecordMembers() = delete;

    template <typename Record>
    static void Write(Engine::JsonWriter& out, const Record& record) {
        Writer table{out};
        out.BeginObject();
        Record::Members(table, record);
        out.EndObject();
    }

    // The same text; members unchanged since `kept` last saw them are copied from it.
    template <typename Record>
    static void Write(Engine::JsonWriter& out, const Record& record, MemberTexts& kept) {
        KeepingWriter table{out, kept};
        out.BeginObject();
        Record::Members(table, record);
        out.EndObject();
    }

    // `name` is the record's type as messages give it ("BoardState").
    template <typename Record>
    static void Read(const Engine::Json& json, const char* name, Record& record) {
        JsonMembers::RequireObject(json, name);
        Reader table{json};
        Record::Members(table, record);
    }

private:
    struct Writer {
        Engine::JsonWriter& out;

        // Inlined so that the name is a constant where it is copied.
        template <std::size_t N, typename T>
        [[gnu::always_inline]] void Member(const char (&name)[N], const T& field) {
            out.Member(name, field);
        }
        template <std::size_t N, typename T, typename Bound>
        [[gnu::always_inline]] void Member(const char (&name)[N], const T& field, Bound, Bound) {
            Member(name, field);
        }
        template <std::size_t N, typename T, typename Bound>
        [[gnu::always_inline]] void Key(const char (&name)[N], const T& field, Bound, Bound) {
            Member(name, field);
        }
    };

    struct KeepingWriter {
        Engine::JsonWriter& out;
        MemberTexts& kept;
        std::size_t index = 0;

        template <std::size_t N, typename T>
        void Member(const char (&name)[N], const T& field) {
            out.Key(name);
            kept.Write(out, index++, field);
        }
        template <std::size_t N, typename T, typename Bound>
        void Member(const char (&name)[N], const T& field, Bound, Bound) {
            Member(name, field);
        }
        template <std::size_t N, typename T, typename Bound>
        void Key(const char (&name)[N], const T& field, Bound, Bound) {
            Member(name, field);
        }
    };

    struct Reader {
        const Engine::Json& json;

        template <typename T>
        void Member(const char* name, T& field) {
            JsonMembers::Read(json, name, field);
        }
        template <typename T, typename Bound>
        void Member(const char* name, T& field, Bound min, Bound max) {
            JsonMembers::Read(json, name, field, static_cast<T>(min), static_cast<T>(max));
        }
        template <typename T, typename Bound>
        void Key(const char* name, T& field, Bound min, Bound max) {
            if constexpr (std::is_enum_v<T>) {
                auto number = static_cast<int>(field);
                JsonMembers::ReadKey(json, name, number, static_cast<int>(min), static_cast<int>(max));
                field = static_cast<T>(number);
            } else {
                JsonMembers::ReadKey(json, name, field, static_cast<T>(min), static_cast<T>(max));
            }
        }
    };
};

} // namespace Data
