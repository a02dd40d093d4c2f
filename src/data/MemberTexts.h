#pragma once

#include "engine/json/JsonWriter.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Data {

// A member that names its contents by a mark which changes with them (`ChangeMark()`,
// shared by copies, never reused while held).
template <typename T>
concept MarksChanges = requires(const T& value) {
    value.ChangeMark();
};

// A record's long member texts from the last time it was written, each with what tells
// whether the member changed since: its change mark, or else a copy of its value. A member
// that has not changed is copied as text, not written again. Only members whose text is
// long are kept (a hoarded gift box), so the small ones that change at every move cost no
// copy. One per record type: members are kept by their place.
class MemberTexts {
public:
    static constexpr std::size_t KeptFrom = 16 * 1024;

    // Where the kept texts stand in a text written with them, by member place.
    struct Placement {
        std::uint64_t text = 0; // which kept text (0: none)
        std::size_t at = 0;
    };
    using Placements = std::vector<Placement>;

    // While a text is written over the buffer of an earlier one: `before` says where that one
    // had the kept texts (a kept text at the same place is left as it stands instead of being
    // copied again), `after` is filled with where this one has them.
    void WriteOver(const Placements* before, Placements* after) {
        _before = before;
        _after = after;
    }

    template <typename T>
    void Write(Engine::JsonWriter& out, std::size_t index, const T& field) {
        if (index >= _slots.size()) _slots.resize(index + 1);
        Slot& slot = _slots[index];
        std::size_t start = out.Size();
        if (Unchanged(slot, field)) {
            bool inPlace = _before && index < _before->size() && (*_before)[index].text == slot.serial &&
                           (*_before)[index].at == start && out.KeepWritten(slot.text.size());
            if (!inPlace) out.Raw(slot.text);
            Place(index, slot.serial, start);
            return;
        }
        out.Write(field);
        std::string_view text = out.Since(start);
        if (text.size() < KeptFrom) {
            slot = Slot();
            return;
        }
        slot.serial = ++_serials;
        if constexpr (MarksChanges<T>) {
            slot.mark = field.ChangeMark();
        } else {
            slot.value = std::make_shared<T>(field);
            slot.same = [](const void* kept, const void* now) {
                return *static_cast<const T*>(kept) == *static_cast<const T*>(now);
            };
        }
        slot.text.assign(text);
        Place(index, slot.serial, start);
    }

private:
    struct Slot {
        std::uint64_t serial = 0; // new for each text kept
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

    void Place(std::size_t index, std::uint64_t serial, std::size_t at) {
        if (!_after) return;
        if (index >= _after->size()) _after->resize(index + 1);
        (*_after)[index] = {serial, at};
    }

    std::vector<Slot> _slots;
    std::uint64_t _serials = 0;
    const Placements* _before = nullptr;
    Placements* _after = nullptr;
};

} // namespace Data
