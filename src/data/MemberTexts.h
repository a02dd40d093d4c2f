#pragma once

#include "engine/json/JsonWriter.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Data {

// A member that names its contents by a mark which changes with them (`ChangeMark()`,
// shared by copies, never reused while held).
template <typename T>
concept MarksChanges = requires(const T& value) { value.ChangeMark(); };

// A record's long member texts from the last time it was written, each with what tells
// whether the member changed since: its change mark, or else a copy of its value. A member
// that has not changed is copied as text, not written again. Only members whose text is
// long are kept (a hoarded gift box), so the small ones that change at every move cost no
// copy. One per record type: members are kept by their place.
class MemberTexts {
public:
    static constexpr std::size_t KeptFrom = 16 * 1024;

    template <typename T>
    void Write(Engine::JsonWriter& out, std::size_t index, const T& field) {
        if (index >= _slots.size()) _slots.resize(index + 1);
        Slot& slot = _slots[index];
        if (Unchanged(slot, field)) {
            out.Raw(slot.text);
            return;
        }
        std::size_t start = out.Size();
        out.Write(field);
        std::string_view text = out.Since(start);
        if (text.size() < KeptFrom) {
            slot = Slot();
            return;
        }
        if constexpr (MarksChanges<T>) {
            slot.mark = field.ChangeMark();
        } else {
            slot.value = std::make_shared<T>(field);
            slot.same = [](const void* kept, const void* now) {
                return *static_cast<const T*>(kept) == *static_cast<const T*>(now);
            };
        }
        slot.text.assign(text);
    }

private:
    struct Slot {
        std::shared_ptr<const void> mark;
        std::shared_ptr<void> value;
        bool (*same)(const void* kept, const void* now) = nullptr;
        std::string text;
    };

    template <typename T>
    static bool Unchanged(const Slot& slot, const T& field) {
        if constexpr (MarksChanges<T>)
            return slot.mark && slot.mark == field.ChangeMark();
        else
            return slot.value && slot.same(slot.value.get(), &field);
    }

    std::vector<Slot> _slots;
};

} // namespace Data
