#pragma once

#include "engine/json/JsonWriter.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Data {

// A record's long member texts from the last time it was written, each with a copy of its
// value: a member that has not changed since is copied as text, not written again. Only
// members whose text is long are kept (a hoarded gift box), so the small ones that change
// at every move cost no copy. One per record type: members are kept by their place.
class MemberTexts {
public:
    static constexpr std::size_t KeptFrom = 16 * 1024;

    template <typename T>
    void Write(Engine::JsonWriter& out, std::size_t index, const T& field) {
        if (index >= _slots.size()) _slots.resize(index + 1);
        Slot& slot = _slots[index];
        if (slot.value && slot.same(slot.value.get(), &field)) {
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
        slot.value = std::make_shared<T>(field);
        slot.same = [](const void* kept, const void* now) { return *static_cast<const T*>(kept) == *static_cast<const T*>(now); };
        slot.text.assign(text);
    }

private:
    struct Slot {
        std::shared_ptr<void> value;
        bool (*same)(const void* kept, const void* now) = nullptr;
        std::string text;
    };
    std::vector<Slot> _slots;
};

} // namespace Data
