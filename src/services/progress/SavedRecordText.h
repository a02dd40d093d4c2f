#pragma once

#include "data/MemberTexts.h"
#include "data/progress/IProgress.h"
#include "engine/json/JsonWriter.h"
#include "engine/storage/IKeyValueStore.h"

#include <string>

namespace Services {

// Makes the saved text of one held record when the store asks for it: straight from the
// record through its member list, copying the long members that did not change since the
// last save (Data::MemberTexts).
class SavedRecordText {
public:
    template <Data::ProgressRecord T>
    void Point(const T& record) {
        _record = &record;
        _write = [](Engine::JsonWriter& out, const void* source, Data::MemberTexts& kept) {
            WriteJson(out, *static_cast<const T*>(source), kept);
        };
    }

    std::string Text() {
        Engine::JsonWriter out(_lastSize + 64);
        _write(out, _record, _kept);
        _lastSize = out.Size();
        return out.Take();
    }

    // What the store holds until it writes: this object, which lives as long as the service.
    Engine::HeldValue Held() {
        return {this,
                [](const void* self) { return const_cast<SavedRecordText*>(static_cast<const SavedRecordText*>(self))->Text(); }};
    }

private:
    const void* _record = nullptr;
    void (*_write)(Engine::JsonWriter& out, const void* source, Data::MemberTexts& kept) = nullptr;
    Data::MemberTexts _kept;
    std::size_t _lastSize = 0;
};

} // namespace Services
