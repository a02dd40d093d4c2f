/*
 * Keeps, per thread, the repair list in use and the path of the member being read. Scope and Push
 * change these on construction and undo it on destruction, so their lifetimes must nest.
 */
#include "data/SavedRecordRepairs.h"

#include <string>
#include <vector>

namespace Data {

namespace {
thread_local SavedRecordRepairs* t_current = nullptr;
thread_local std::vector<std::string> t_path;
} // namespace

// Remembering the outer list lets an inner scope hand back to it when it ends.
SavedRecordRepairs::Scope::Scope(SavedRecordRepairs& repairs) : _previous(t_current) { t_current = &repairs; }

SavedRecordRepairs::Scope::~Scope() { t_current = _previous; }

SavedRecordRepairs* SavedRecordRepairs::Current() { return t_current; }

void SavedRecordRepairs::Add(std::string member, std::string problem) {
    _items.push_back({std::move(member), std::move(problem)});
}

SavedMemberPath::Push::Push(const char* member) { t_path.emplace_back(member); }

SavedMemberPath::Push::Push(std::size_t index) { t_path.push_back("[" + std::to_string(index) + "]"); }

SavedMemberPath::Push::~Push() { t_path.pop_back(); }

std::string SavedMemberPath::Text() {
    std::string text;
    for (const std::string& part : t_path) {
        // An index part takes no dot: "_cellsData", "[3]", "_item" join as "_cellsData[3]._item".
        if (!text.empty() && part.front() != '[') text += '.';
        text += part;
    }
    return text;
}

} // namespace Data
