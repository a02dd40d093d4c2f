/*
 * Plays a purchase store on timers: the waits run as coroutines on the runner, and results go to
 * the listener. A purchase goes from InitiatePurchase to Answer, which charges it into _held and
 * commits; Charge then waits and Deliver hands it to ProcessPurchase. FinishLater drops the entry
 * once the listener has accepted or confirmed it. Until then _held, saved as JSON, lets Load and
 * InitializeLater deliver it again at the next start. Initialize must come first, since it sets
 * the listener the later steps call.
 */
#include "services/purchases/LocalTestStore.h"

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/storage/IKeyValueStore.h"
#include "infrastructure/registry/ICoroutineRunner.h"
#include "services/purchases/ILocalStoreSheet.h"
#include "services/purchases/IStoreListener.h"

#include <algorithm>
#include <cstdio>
#include <random>

namespace Services {

namespace {
std::string PriceText(const StoreProduct& product) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%s %.2f", product.IsoCurrencyCode.c_str(), product.LocalizedPrice);
    return buffer;
}
} // namespace

// Unique across runs even should the store's record be lost, as a real store's order ids are.
std::string LocalTestStore::NewTransactionId() {
    std::random_device device;
    char suffix[16];
    // With a counter of 7 and a random value of 0x1a2b the id is "T7-00001a2b". The advanced
    // counter reaches the record with the caller's Save.
    std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(device()));
    return "T" + std::to_string(_nextTransaction++) + "-" + suffix;
}

LocalTestStore::LocalTestStore(LocalTestStoreMode mode, std::map<std::string, Listing> listings, Engine::IKeyValueStore& state,
                               Infrastructure::ICoroutineRunner& runner)
    : _mode(mode), _listings(std::move(listings)), _state(state), _runner(runner) {}

void LocalTestStore::Initialize(StoreConfiguration configuration, IStoreListener& listener) {
    _listener = &listener;
    Load();
    _runner.StartCoroutine(InitializeLater(std::move(configuration)));
}

// The configuration is taken by value because it must outlive the wait; a reference would dangle
// once Initialize returns. The other coroutines here take their strings by value for the same
// reason.
Engine::Routine LocalTestStore::InitializeLater(StoreConfiguration configuration) {
    co_await Engine::WaitForSecondsRealtime{InitializeSeconds};
    _products.clear();
    for (const auto& [id, type] : configuration.Products) {
        auto listing = _listings.find(id);
        if (listing == _listings.end()) {
            Engine::Log::Warning("test store: no listing for " + id + "; it is not sold");
            continue;
        }
        _products.push_back({id, CurrencyCode, listing->second.Price});
    }
    // With nothing to sell the store stays uninitialised: later purchases are declined as
    // PurchasingUnavailable, and held ones stay in the record undelivered.
    if (_products.empty()) {
        _listener->OnInitializeFailed("NoProductsAvailable");
        co_return;
    }
    // Set before OnInitialized, so that a purchase started from inside that callback is not
    // declined.
    _initialized = true;
    Engine::Log::Info("test store: ready with " + std::to_string(_products.size()) + " products, " +
                      std::to_string(_held.size()) + " purchases held");
    _listener->OnInitialized(*this);
    // Charged before the game last stopped and never finished: delivered again.
    std::vector<std::string> held;
    // The ids are copied first because Deliver calls the listener, which may start a purchase and
    // grow _held, invalidating iterators into it.
    for (const auto& transaction : _held) held.push_back(transaction.Id);
    for (const auto& id : held) Deliver(id);
}

const StoreProduct* LocalTestStore::Find(const std::string& productId) const {
    for (const auto& product : _products)
        if (product.Id == productId) return &product;
    return nullptr;
}

void LocalTestStore::InitiatePurchase(const std::string& productId) {
    // Before Initialize there is no listener to tell of a refusal, so the request is dropped.
    if (!_listener) return;
    if (!_initialized) {
        _runner.StartCoroutine(Decline(productId, PurchaseFailureReason::PurchasingUnavailable, 0));
        return;
    }
    const StoreProduct* product = Find(productId);
    if (!product) {
        _runner.StartCoroutine(Decline(productId, PurchaseFailureReason::ProductUnavailable, 0));
        return;
    }
    if (_inProgress) {
        _runner.StartCoroutine(Decline(productId, PurchaseFailureReason::ExistingPurchasePending, 0));
        return;
    }
    _inProgress = true;
    // Cancel mode never shows the sheet; the player's cancellation is reported after
    // ProcessingSeconds.
    if (_mode == LocalTestStoreMode::Cancel) {
        _runner.StartCoroutine(Decline(productId, PurchaseFailureReason::UserCancelled, ProcessingSeconds));
        return;
    }
    // Without a sheet the purchase counts as confirmed, though Fail mode still declines it in
    // Answer.
    if (!_sheet) {
        Answer(productId, true);
        return;
    }
    auto listing = _listings.find(productId);
    // The callback holds `this` and its own copy of the id, so the store must still exist when the
    // sheet answers.
    _sheet->Present(listing != _listings.end() ? listing->second.Title : productId, PriceText(*product),
                    [this, productId](bool confirmed) { Answer(productId, confirmed); });
}

void LocalTestStore::Answer(const std::string& productId, bool confirmed) {
    if (!confirmed) {
        _runner.StartCoroutine(Decline(productId, PurchaseFailureReason::UserCancelled, 0));
        return;
    }
    if (_mode == LocalTestStoreMode::Fail) {
        _runner.StartCoroutine(Decline(productId, PurchaseFailureReason::PaymentDeclined, ProcessingSeconds));
        return;
    }
    // Charged: from here the store owes the game this purchase, across restarts.
    Transaction transaction{NewTransactionId(), productId};
    _held.push_back(transaction);
    Save();
    // Committed before the purchase is delivered, so a stop during the ProcessingSeconds wait
    // cannot lose a charged purchase.
    _state.Commit();
    Engine::Log::Info("test store: charged " + transaction.Id + " for " + productId);
    _runner.StartCoroutine(Charge(transaction.Id));
}

Engine::Routine LocalTestStore::Charge(std::string transactionId) {
    co_await Engine::WaitForSecondsRealtime{ProcessingSeconds};
    // Cleared before Deliver, so that the listener may start the next purchase from inside
    // ProcessPurchase without being refused.
    _inProgress = false;
    Deliver(transactionId);
}

Engine::Routine LocalTestStore::Decline(std::string productId, PurchaseFailureReason reason, double after) {
    if (after > 0) co_await Engine::WaitForSecondsRealtime{after};
    _inProgress = false;
    const StoreProduct* product = Find(productId);
    Engine::Log::Info("test store: " + productId + " not bought: " + ToString(reason));
    // An id the store does not sell has no product entry; a substitute with price 0 still tells
    // the listener which id failed.
    _listener->OnPurchaseFailed(product ? *product : StoreProduct{productId, CurrencyCode, 0}, reason);
}

void LocalTestStore::Deliver(const std::string& transactionId) {
    auto held = std::find_if(_held.begin(), _held.end(), [&](const Transaction& t) { return t.Id == transactionId; });
    if (held == _held.end()) return;
    const StoreProduct* product = Find(held->Product);
    // The entry stays in _held without AwaitingConfirmation, so it cannot be confirmed now; the
    // next start tries it again.
    if (!product) {
        Engine::Log::Warning("test store: " + transactionId + " is for " + held->Product + ", which it no longer sells; kept");
        return;
    }
    PurchaseProcessingResult result = _listener->ProcessPurchase(*product, transactionId);
    // The listener may have started another purchase: look the entry up again.
    held = std::find_if(_held.begin(), _held.end(), [&](const Transaction& t) { return t.Id == transactionId; });
    if (held == _held.end()) return;
    if (result == PurchaseProcessingResult::Complete)
        _runner.StartCoroutine(FinishLater(transactionId));
    else
        held->AwaitingConfirmation = true;
}

void LocalTestStore::ConfirmPendingPurchase(const std::string& transactionId) {
    auto held = std::find_if(_held.begin(), _held.end(), [&](const Transaction& t) { return t.Id == transactionId; });
    // Only a purchase answered with Pending can be confirmed. Clearing the flag makes a second
    // confirmation do nothing, so FinishLater is not started twice.
    if (held == _held.end() || !held->AwaitingConfirmation) return;
    held->AwaitingConfirmation = false;
    _runner.StartCoroutine(FinishLater(transactionId));
}

Engine::Routine LocalTestStore::FinishLater(std::string transactionId) {
    co_await Engine::WaitForSecondsRealtime{FinishSeconds};
    // Searched by id after the wait, since other purchases may have been added or erased
    // meanwhile.
    auto held = std::find_if(_held.begin(), _held.end(), [&](const Transaction& t) { return t.Id == transactionId; });
    if (held == _held.end()) co_return;
    _held.erase(held);
    Save();
    Engine::Log::Info("test store: finished " + transactionId);
}

void LocalTestStore::Load() {
    _held.clear();
    std::string text = _state.GetString(StateKey);
    if (text.empty()) return;
    try {
        Engine::Json json = Engine::Json::parse(text);
        // A missing or non-integer "Next" leaves the counter as it is, and a value below 1, such
        // as -5, becomes 1.
        if (json.contains("Next") && json["Next"].is_number_integer())
            _nextTransaction = std::max(1LL, json["Next"].get<long long>());
        if (json.contains("Held") && json["Held"].is_array())
            for (const auto& entry : json["Held"]) {
                // A malformed entry is skipped on its own, so the other held purchases still load.
                if (!entry.is_object() || !entry.contains("Id") || !entry.contains("Product")) continue;
                if (!entry["Id"].is_string() || !entry["Product"].is_string()) continue;
                _held.push_back({entry["Id"].get<std::string>(), entry["Product"].get<std::string>()});
            }
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("test store: its record \"") + StateKey + "\" cannot be read (" + error.what() +
                             "); it starts with no purchases held");
    }
}

void LocalTestStore::Save() {
    Engine::Json held = Engine::Json::array();
    // AwaitingConfirmation is not written: after a restart an unconfirmed purchase is delivered
    // anew, and the game's new answer decides.
    for (const auto& transaction : _held) held.push_back({{"Id", transaction.Id}, {"Product", transaction.Product}});
    Engine::Json json = Engine::Json::object();
    json["Held"] = held;
    json["Next"] = _nextTransaction;
    _state.SetString(StateKey, json.dump());
}

} // namespace Services
