/*
 * Keeps the paid transaction ids as a JSON array, oldest first: the constructor loads it, Contains
 * searches it, and Add appends and rewrites the whole record. Add does not commit, so the caller
 * can bring a payment and its id to disk together.
 */
#include "services/purchases/PurchaseLedger.h"

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/storage/IKeyValueStore.h"

#include <algorithm>

namespace Services {

PurchaseLedger::PurchaseLedger(Engine::IKeyValueStore& store) : _store(store) {
    std::string text = _store.GetString(Key);
    if (text.empty()) return;
    try {
        Engine::Json json = Engine::Json::parse(text);
        // JSON of another shape leaves the list empty and ids that are not strings are skipped,
        // both without a warning.
        if (json.is_object() && json.contains("Delivered") && json["Delivered"].is_array())
            for (const auto& id : json["Delivered"])
                if (id.is_string()) _delivered.push_back(id.get<std::string>());
    } catch (const std::exception& error) {
        // Kept aside, like a damaged record: it is the only proof of what was paid.
        _store.SetString(std::string(Key) + ".corrupt", text);
        Engine::Log::Warning(std::string("purchases: the record \"") + Key + "\" cannot be read (" + error.what() +
                             "); kept under \"" + Key + ".corrupt\"");
    }
}

bool PurchaseLedger::Contains(const std::string& transactionId) const {
    return std::find(_delivered.begin(), _delivered.end(), transactionId) != _delivered.end();
}

void PurchaseLedger::Add(const std::string& transactionId) {
    if (Contains(transactionId)) return;
    _delivered.push_back(transactionId);
    // Trims from the front, where the oldest are: with 201 ids and a Capacity of 200, the first
    // one goes.
    if (_delivered.size() > Capacity) _delivered.erase(_delivered.begin(), _delivered.end() - Capacity);
    Engine::Json json = Engine::Json::object();
    json["Delivered"] = _delivered;
    _store.SetString(Key, json.dump());
}

} // namespace Services
