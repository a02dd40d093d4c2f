#pragma once

#include "data/MemberTexts.h"
#include "data/progress/IProgress.h"
#include "engine/json/JsonWriter.h"
#include "engine/storage/IKeyValueStore.h"

#include <memory>
#include <string>

namespace Services {

// Makes the saved text of one held record when the store asks for it: straight from the
// record through its member list, copying the long members that did not change since the
// last save (Data::MemberTexts). The text goes to the store in one of two buffers kept here:
// while the store holds the last text (until the next commit) the next is written into the
// other, so a large record costs no new memory at each save.
class SavedRecordText {
public:
    template <Data::ProgressRecord T>
    void Point(const T& record) {
        _record = &record;
        _write = [](Engine::JsonWriter& out, const void* source, Data::MemberTexts& kept) {
            WriteJson(out, *static_cast<const T*>(source), kept);
        };
    }

    std::shared_ptr<const std::string> Text() {
        int which = FreeBuffer();
        std::shared_ptr<std::string>& buffer = _buffers[which];
        // Where this buffer's text had the kept members; forgotten first, so a text that
        // fails half-way leaves no word about the bytes it left.
        Data::MemberTexts::Placements before = std::move(_placed[which]);
        _placed[which].clear();
        Data::MemberTexts::Placements after;
        Engine::JsonWriter out(std::move(*buffer), _lastSize + 64);
        _kept.WriteOver(&before, &after);
        try {
            _write(out, _record, _kept);
        } catch (...) {
            _kept.WriteOver(nullptr, nullptr);
            throw;
        }
        _kept.WriteOver(nullptr, nullptr);
        _lastSize = out.Size();
        *buffer = out.Take();
        _placed[which] = std::move(after);
        return buffer;
    }

    // What the store holds until it writes: this object, which lives as long as the service.
    Engine::HeldValue Held() {
        Engine::HeldValue held;
        held.source = this;
        held.sharedText = [](const void* self) {
            return const_cast<SavedRecordText*>(static_cast<const SavedRecordText*>(self))->Text();
        };
        return held;
    }

private:
    // A buffer no store holds any more; when both are still held (a failed commit keeps the
    // last texts pending), a new one in place of one of them, which the store keeps alive.
    int FreeBuffer() {
        for (int which = 0; which < 2; ++which)
            if (_buffers[which].use_count() == 1) return which;
        _replaced ^= 1;
        _buffers[_replaced] = std::make_shared<std::string>();
        _placed[_replaced].clear();
        return _replaced;
    }

    const void* _record = nullptr;
    void (*_write)(Engine::JsonWriter& out, const void* source, Data::MemberTexts& kept) = nullptr;
    Data::MemberTexts _kept;
    std::size_t _lastSize = 0;
    std::shared_ptr<std::string> _buffers[2];
    Data::MemberTexts::Placements _placed[2];
    int _replaced = 0;
};

} // namespace Services
