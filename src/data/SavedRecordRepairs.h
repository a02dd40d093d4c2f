#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace Data {

// What a lenient read of a saved record had to mend. While a Scope is open on this
// thread, the record readers (JsonMembers) give an unreadable member its default and an
// unreadable list entry is left out, each noted here once with the member's path
// ("BoardState._cellsData[3]._item._itemType"). With no scope open they throw, so a
// record that must be exact (a read-back check, a tool) never half-loads silently.
class SavedRecordRepairs {
public:
    struct Repair {
        std::string Member;
        std::string Problem;
    };

    class Scope {
    public:
        explicit Scope(SavedRecordRepairs& repairs);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        SavedRecordRepairs* _previous;
    };

    // The repairs of the read running on this thread, or none when reads are strict.
    static SavedRecordRepairs* Current();

    void Add(std::string member, std::string problem);
    const std::vector<Repair>& Items() const { return _items; }
    bool Empty() const { return _items.empty(); }

private:
    std::vector<Repair> _items;
};

// The member being read, for messages: pushed by the readers as they go down a record.
class SavedMemberPath {
public:
    class Push {
    public:
        explicit Push(const char* member);
        explicit Push(std::size_t index);
        Push(const Push&) = delete;
        Push& operator=(const Push&) = delete;
        ~Push();
    };

    // "BoardState._cellsData[3]._item"
    static std::string Text();
};

// An entry that cannot stand (an item whose kind, category or number is unreadable):
// the list holding it leaves it out instead of guessing an item.
class SavedEntryError : public std::runtime_error {
public:
    SavedEntryError(std::string member, const std::string& problem) : std::runtime_error(problem), _member(std::move(member)) {}
    const std::string& Member() const { return _member; }

private:
    std::string _member;
};

} // namespace Data
