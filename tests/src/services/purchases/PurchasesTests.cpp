/*
 * Plays store purchases through the running game: a tap on a crystal pack leads to the local
 * store's sheet, then to a timed charge, and the outcome is read from the balance, the result
 * window, a warning or the log. A charged purchase stays in the store's held list until the store
 * has finished it, which happens some time after the game has paid. Tests that begin with an
 * unfinished purchase write the held list, and if needed the ledger of paid transactions, into the
 * key-value store before Start(). The last test works on the ledger alone.
 */
#include "src/shop/ShopSession.h"

#include "services/purchases/IPurchaseService.h"
#include "services/purchases/LocalTestStore.h"
#include "services/purchases/PurchaseLedger.h"
#include "services/purchases/PurchaseService.h"
#include "services/resources/CrystalsProgress.h"
#include "services/resources/IResourcesStorageService.h"
#include "ui/purchases/LocalTestStoreSheet.h"
#include "ui/windows/UIWindowPurchaseResult.h"
#include "ui/windows/WindowShop.h"

using namespace Tests;

namespace {

// Store purchases from the shop's crystal section, through the local test store.
class Purchases : public ShopSession {
protected:
    int Crystals() { return Service<Services::IResourcesStorageService>().Value<Services::CrystalsProgress>(); }
    Services::IPurchaseService& Purchasing() { return Service<Services::IPurchaseService>(); }
    Services::LocalTestStore& Store() { return Bootstrap().PurchaseStore(); }
    bool SheetOnScreen() { return Bootstrap().StoreSheets().IsPresenting(); }

    // The ASSERT leaves just this helper, not the test that called it, so a test whose shop did
    // not open goes on and fails at its later taps.
    void OpenCrystals() {
        Tap("crystals-plus");
        RunSeconds(0.6);
        ASSERT_NE(TopmostIs<UI::WindowShop>(), nullptr);
    }
    // The store's record before the game starts: purchases it still holds.
    void StoreHolds(const std::string& transaction, const std::string& product) {
        // The JSON is joined from raw text without escaping, so neither argument may contain a
        // quote or a backslash.
        store.SetString(Services::LocalTestStore::StateKey,
                        R"({"Held":[{"Id":")" + transaction + R"(","Product":")" + product + R"("}],"Next":5})");
    }
    void LedgerHolds(const std::string& transaction) {
        store.SetString(Services::PurchaseLedger::Key, R"({"Delivered":[")" + transaction + R"("]})");
    }
    // Null while another window is on top, so a test asserts on it before reading the result's
    // fields.
    UI::UIWindowPurchaseResult* Result() { return TopmostIs<UI::UIWindowPurchaseResult>(); }
};

} // namespace

TEST_F(Purchases, ABoughtPackIsPaidOnceAndShownAsCompleted) {
    Start();
    EXPECT_EQ(Purchasing().PriceOf("gems_small"), "USD 0.99");
    OpenCrystals();
    Tap("product-1");
    ASSERT_TRUE(SheetOnScreen()) << "the store asks to confirm";
    Tap(UI::LocalTestStoreSheet::BuyName);
    EXPECT_EQ(Crystals(), 10) << "the store charges first, then reports";
    // The extra half second carries the test past the charge but has to stay shorter than
    // FinishSeconds, because the purchase must still be held at the check below. The pack adds 50
    // crystals to the starting 10.
    RunSeconds(Services::LocalTestStore::ProcessingSeconds + 0.5);
    EXPECT_EQ(Crystals(), 60);
    EXPECT_EQ(SavedBalances().Crystals, 60);
    ASSERT_NE(Result(), nullptr);
    EXPECT_EQ(Result()->ResultType(), Shop::PurchaseResultType::Success);
    EXPECT_EQ(Result()->Message(), "Purchase completed!");
    EXPECT_TRUE(Shown(UI::UIWindowPurchaseResult::CompletedName));
    EXPECT_EQ(Store().Held().size(), 1u) << "the store finishes a moment after the game's answer";
    // Finishing empties the held list and must not pay again, so the balance is compared with 60 a
    // second time.
    RunSeconds(Services::LocalTestStore::FinishSeconds + 0.1);
    EXPECT_TRUE(Store().Held().empty());
    EXPECT_EQ(Crystals(), 60);
}

TEST_F(Purchases, ADeclinedPaymentPaysNothingAndWarns) {
    outside.Store = Services::LocalTestStoreMode::Fail;
    Start();
    OpenCrystals();
    Tap("product-1");
    Tap(UI::LocalTestStoreSheet::BuyName);
    RunSeconds(Services::LocalTestStore::ProcessingSeconds + 0.5);
    EXPECT_TRUE(Warned(UI::WarningType::PurchaseFailed));
    EXPECT_TRUE(Shown("warning-purchase-failed"));
    EXPECT_EQ(Crystals(), 10);
    // The cast to a reference throws std::bad_cast if another implementation is bound. The flag
    // has to be down once the failed purchase has ended.
    EXPECT_FALSE(dynamic_cast<Services::PurchaseService&>(Purchasing()).UserInitiatedPurchase());
}

// A cancel, in the store or at its sheet, is the player's choice: nothing shows.
TEST_F(Purchases, ACancelPaysNothingAndShowsNothing) {
    outside.Store = Services::LocalTestStoreMode::Cancel;
    Start();
    OpenCrystals();
    Tap("product-2");
    // In this mode the store answers without a sheet, so there is no button to tap. The second
    // that follows gives a late payment or window time to appear.
    EXPECT_FALSE(SheetOnScreen());
    RunSeconds(1);
    EXPECT_NE(TopmostIs<UI::WindowShop>(), nullptr);
    EXPECT_EQ(Crystals(), 10);
}

TEST_F(Purchases, CancellingTheSheetPaysNothingAndShowsNothing) {
    Start();
    OpenCrystals();
    Tap("product-1");
    ASSERT_TRUE(SheetOnScreen());
    BackKey();
    RunSeconds(1);
    EXPECT_FALSE(SheetOnScreen());
    EXPECT_NE(TopmostIs<UI::WindowShop>(), nullptr) << "the back key was the sheet's";
    EXPECT_EQ(Crystals(), 10);
    EXPECT_TRUE(Store().Held().empty());
}

TEST_F(Purchases, WithoutInternetNothingIsAskedOfTheStore) {
    Start();
    OpenCrystals();
    // The connection goes after the shop is open, so it is the tap on the product that meets the
    // missing internet.
    device.ForceOffline(true);
    Tap("product-1");
    RunSeconds(0.6);
    EXPECT_FALSE(SheetOnScreen());
    EXPECT_TRUE(Warned(UI::WarningType::NoInternet));
}

// Charged before the game last stopped and never paid: paid at this start, after the game
// scene is there, and told as restored.
TEST_F(Purchases, APurchaseTheStoreStillHoldsIsPaidAtTheNextStartAsRestored) {
    StoreHolds("T4-aa", "gems_medium");
    Start();
    RunSeconds(1);
    // 10 crystals at the start and 280 from the pack.
    EXPECT_EQ(Crystals(), 290);
    ASSERT_NE(Result(), nullptr);
    EXPECT_EQ(Result()->ResultType(), Shop::PurchaseResultType::Restore);
    EXPECT_EQ(Result()->PurchaseID(), "gems_medium");
    EXPECT_TRUE(Shown(UI::UIWindowPurchaseResult::RestoredName));
    RunSeconds(Services::LocalTestStore::FinishSeconds);
    EXPECT_TRUE(Store().Held().empty());
}

// Paid, but killed before the store had finished it: the store delivers it again, and the
// ledger beside the balances says it was paid.
TEST_F(Purchases, APurchasePaidBeforeIsNotPaidAgain) {
    StoreHolds("T4-aa", "gems_medium");
    // The ledger matches on the transaction, not on the product: a new transaction for the same
    // pack would still be paid.
    LedgerHolds("T4-aa");
    Start();
    RunSeconds(Services::LocalTestStore::FinishSeconds + 0.5);
    EXPECT_EQ(Crystals(), 10);
    EXPECT_EQ(Result(), nullptr);
    EXPECT_TRUE(Store().Held().empty()) << "finished this time";
    // The log line shows that the purchase did arrive and was recognised; an unchanged balance
    // alone would also fit a purchase that was never delivered.
    EXPECT_EQ(Logged("was paid before"), 1u);
}

// A product the table no longer has is left with the store, never finished unpaid.
TEST_F(Purchases, AnUnknownProductIsLeftPending) {
    StoreHolds("T4-aa", "gems_gone");
    Start();
    // The same wait that finishes a known purchase in the test above, so the one still held here
    // is not merely late.
    RunSeconds(Services::LocalTestStore::FinishSeconds + 0.5);
    EXPECT_EQ(Crystals(), 10);
    EXPECT_EQ(Store().Held().size(), 1u);
}

TEST(PurchaseLedger, KeepsWhatWasPaidAndSetsAsideWhatCannotBeRead) {
    Engine::MemoryKeyValueStore store;
    {
        // This ledger is gone at the end of the block, so the one made after it can know T1 just
        // from the store.
        Services::PurchaseLedger ledger(store);
        EXPECT_FALSE(ledger.Contains("T1"));
        ledger.Add("T1");
        ledger.Add("T1");
        EXPECT_EQ(ledger.Delivered().size(), 1u);
    }
    EXPECT_TRUE(Services::PurchaseLedger(store).Contains("T1")) << "read back from the store";
    EXPECT_EQ(store.GetString(Services::PurchaseLedger::Key), R"({"Delivered":["T1"]})");

    store.SetString(Services::PurchaseLedger::Key, "{broken");
    // Unreadable text gives an empty ledger that can be used at once, and the text itself is kept
    // under the key with ".corrupt" added.
    Services::PurchaseLedger damaged(store);
    EXPECT_FALSE(damaged.Contains("T1"));
    EXPECT_EQ(store.GetString(std::string(Services::PurchaseLedger::Key) + ".corrupt"), "{broken");

    // The ids run from T0 to T(Capacity + 4), five more than fit, so T0 to T4 are dropped and T5
    // is the oldest one left.
    for (std::size_t i = 0; i < Services::PurchaseLedger::Capacity + 5; ++i) damaged.Add("T" + std::to_string(i));
    EXPECT_EQ(damaged.Delivered().size(), Services::PurchaseLedger::Capacity);
    EXPECT_FALSE(damaged.Contains("T0")) << "the oldest go first";
    EXPECT_TRUE(damaged.Contains("T" + std::to_string(Services::PurchaseLedger::Capacity + 4)));
}
