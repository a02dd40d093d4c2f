#pragma once

#include "data/items/ItemData.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <vector>

namespace Engine {
class JsonWriter;
}

namespace Data {

// Items waiting in the gift box, oldest first; duplicates are kept.
class Gift {
public:
    void Add(const Core::ItemData& item) {
        _items.push_back(item);
        Changed();
    }
    int Count() const { return static_cast<int>(_items.size()); }
    // Throws std::out_of_range("index") when the box is empty; callers check Count first.
    Core::ItemData GetAndRemoveFirst();

    const std::vector<Core::ItemData>& Items() const { return _items; }

    // Names these contents: every change makes a new mark, a copy shares it. While someone
    // keeps a mark no other contents can have it, so a text kept with it is the text of
    // these items (a hoarded box is not compared item by item at every save). None for an
    // empty box never changed, and for one moved from.
    const std::shared_ptr<const char>& ChangeMark() const { return _mark; }

    friend bool operator==(const Gift& a, const Gift& b) { return a._items == b._items; }

    // The saved members, in saved order: they write the text and read it back (Data::RecordMembers).
    template <typename Table, typename Self>
    static void Members(Table& table, Self& self);

    friend void WriteJson(Engine::JsonWriter& out, const Gift& value);
    friend void from_json(const nlohmann::ordered_json& json, Gift& value);

private:
    void Changed() { _mark = std::make_shared<const char>('\0'); }

    std::vector<Core::ItemData> _items;
    std::shared_ptr<const char> _mark;
};

} // namespace Data
