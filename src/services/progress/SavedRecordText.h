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
        std::shared_ptr<std::string>& buffer = FreeBuffer();
        Engine::JsonWriter out(std::move(*buffer), _lastSize + 64);
        _write(out, _record, _kept);
        _lastSize = out.Size();
        *buffer = out.Take();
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
    // last texts pending), a new one in place of the one used less recently.
    std::shared_ptr<std::string>& FreeBuffer() {
        for (auto& buffer : _buffers)
            if (buffer.use_count() == 1) return buffer;
        _older ^= 1;
        _buffers[_older] = std::make_shared<std::string>();
        return _buffers[_older];
    }

    const void* _record = nullptr;
    void (*_write)(Engine::JsonWriter& out, const void* source, Data::MemberTexts& kept) = nullptr;
    Data::MemberTexts _kept;
    std::size_t _lastSize = 0;
    std::shared_ptr<std::string> _buffers[2];
    int _older = 0;
};

} // namespace Services
