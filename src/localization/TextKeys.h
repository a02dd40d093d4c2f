/*
 * Turns one list of name and key pairs into compile-time constants and into an array that can be
 * walked. The list is a macro that calls its parameter X once per pair. The struct below hands it
 * two macros in turn, one that declares a constant and one that yields an array element, so both
 * results come from the same entries. To the preprocessor the list is a single line: every line
 * but the last must end in a backslash, and notes inside it are block comments, because a line
 * comment would swallow the entries after it.
 */
#pragma once

#include <array>
#include <string_view>

namespace LocalizeService {

// Every text key the code names, in one place, so that the data checker can make sure
// each language has them. Keys made from table rows (item names, characters) are not
// listed here: the checker takes them from the tables. Add a key here and a row to
// assets/Localization.csv; code uses the constant, never the key's spelling.
#define DUSTLANTERN_TEXT_KEYS(X)                                                                                                 \
    /* The language's own name, on the settings window's language button. */                                                     \
    X(LanguageName, "language_name")                                                                                             \
    /* Shared buttons. */                                                                                                        \
    X(ButtonClaim, "button_claim")                                                                                               \
    X(ButtonContinue, "button_continue")                                                                                         \
    X(ButtonOk, "button_ok")                                                                                                     \
    X(WaitingScreen, "waiting_screen")                                                                                           \
    /* Game screen. */                                                                                                           \
    X(OrdersAll, "orders_all")                                                                                                   \
    X(OrderClaim, "order_claim")                                                                                                 \
    X(InfoPanelHint, "info_panel_hint")                                                                                          \
    X(InfoSell, "info_sell")                                                                                                     \
    X(InfoReadyIn, "info_ready_in")                                                                                              \
    X(ItemHintMerge, "item_hint_merge")                                                                                          \
    X(ItemHintLast, "item_hint_last")                                                                                            \
    X(ItemHintGenerator, "item_hint_generator")                                                                                  \
    X(ItemHintDetail, "item_hint_detail")                                                                                        \
    X(ItemHintResource, "item_hint_resource")                                                                                    \
    /* Level map. */                                                                                                             \
    X(LevelMapPlay, "level_map_play")                                                                                            \
    X(LevelMapComingSoon, "level_map_coming_soon")                                                                               \
    /* Player level window. */                                                                                                   \
    X(LevelUpTitle, "level_up_title")                                                                                            \
    X(LevelUpYourRewards, "level_up_your_rewards")                                                                               \
    X(LevelUpNextRewards, "level_up_next_rewards")                                                                               \
    X(LevelUpReached, "level_up_reached")                                                                                        \
    X(LevelUpEarnMore, "level_up_earn_more")                                                                                     \
    /* Orders-completed window. */                                                                                               \
    X(OrdersCompletedTitle, "orders_completed_title")                                                                            \
    X(OrdersCompletedDefeated, "orders_completed_defeated")                                                                      \
    X(OrdersCompletedReward, "orders_completed_reward")                                                                          \
    X(OrdersCompletedClaimBullets, "orders_completed_claim_bullets")                                                             \
    /* Warnings and purchase results. */                                                                                         \
    X(WarningNoInternetTitle, "modal_noInternet_title")                                                                          \
    X(WarningNoInternet, "modal_noInternet")                                                                                     \
    X(WarningNoVideo, "modal_noadtoshow")                                                                                        \
    X(WarningPurchaseFailedTitle, "modal_purchaseFailed_title")                                                                  \
    X(WarningPurchaseFailed, "modal_purchaseFailed")                                                                             \
    X(PurchaseCompleted, "modal_purchaseCompleted")                                                                              \
    X(WarningNoCrystalsTitle, "modal_noCrystals_title")                                                                          \
    X(WarningNoCrystals, "modal_noCrystals")                                                                                     \
    X(WarningNoBulletsTitle, "modal_noBullets_title")                                                                            \
    X(WarningNoBullets, "modal_noBullets")                                                                                       \
    X(WarningTitle, "modal_warning_title")                                                                                       \
    X(WarningSaveFailedTitle, "modal_saveFailed_title")                                                                          \
    X(WarningSaveFailed, "modal_saveFailed")                                                                                     \
    X(WarningSaveFailedUnknown, "modal_saveFailed_unknown")                                                                      \
    X(WarningSaveRepairedTitle, "modal_saveRepaired_title")                                                                      \
    X(WarningSaveRepaired, "modal_saveRepaired")                                                                                 \
    X(PurchaseRestored, "modal_purchaseRestored")                                                                                \
    /* Shop, energy and purchases. */                                                                                            \
    X(ShopTitle, "shop_title")                                                                                                   \
    X(ShopOffers, "shop_offers")                                                                                                 \
    X(ShopNewOffersIn, "shop_new_offers_in")                                                                                     \
    X(ShopRefresh, "shop_refresh")                                                                                               \
    X(ShopBullets, "shop_bullets")                                                                                               \
    X(ShopCrystals, "shop_crystals")                                                                                             \
    X(ShopFree, "shop_free")                                                                                                     \
    X(ShopLeft, "shop_left")                                                                                                     \
    X(ShopSoldOut, "shop_sold_out")                                                                                              \
    X(ShopBought, "shop_bought")                                                                                                 \
    X(ShopToGift, "shop_to_gift")                                                                                                \
    X(ShopBuy, "shop_buy")                                                                                                       \
    X(ShopNoOffers, "shop_no_offers")                                                                                            \
    X(NoSpace, "no_space")                                                                                                       \
    X(NewItem, "new_item")                                                                                                       \
    X(TimeHoursMinutes, "time_hours_minutes")                                                                                    \
    X(TimeMinutesSeconds, "time_minutes_seconds")                                                                                \
    X(EnergyTitle, "energy_title")                                                                                               \
    X(EnergyMessage, "energy_message")                                                                                           \
    X(EnergyBalance, "energy_balance")                                                                                           \
    X(EnergyWatch, "energy_watch")                                                                                               \
    X(PurchaseTitle, "modal_purchase_title")                                                                                     \
    /* Backpack. */                                                                                                              \
    X(BackpackTitle, "backpack_title")                                                                                           \
    X(BackpackHint, "backpack_hint")                                                                                             \
    X(BackpackSlotsOpen, "backpack_slots_open")                                                                                  \
    X(BackpackEmpty, "backpack_empty")                                                                                           \
    /* Characters window. */                                                                                                     \
    X(CharactersTitle, "characters_title")                                                                                       \
    X(CharactersSpeed, "characters_speed")                                                                                       \
    /* Item window. */                                                                                                           \
    X(ItemWindowSourceStandard, "item_window_source_standard")                                                                   \
    X(ItemWindowSourceDetail, "item_window_source_detail")                                                                       \
    X(ItemWindowMayContain, "item_window_may_contain")                                                                           \
    X(ItemWindowMadeBy, "item_window_made_by")                                                                                   \
    /* Orders window. */                                                                                                         \
    X(OrdersTitle, "orders_title")                                                                                               \
    X(OrdersReward, "orders_reward")                                                                                             \
    X(OrdersNone, "orders_none")                                                                                                 \
    /* Exit window. */                                                                                                           \
    X(ExitTitle, "exit_title")                                                                                                   \
    X(ExitMessage, "exit_message")                                                                                               \
    X(ExitLeave, "exit_leave")                                                                                                   \
    /* Settings window. */                                                                                                       \
    X(SettingsTitle, "settings_title")                                                                                           \
    X(SettingsSound, "settings_sound")                                                                                           \
    X(SettingsMusic, "settings_music")                                                                                           \
    X(SettingsVibration, "settings_vibration")                                                                                   \
    X(SettingsNotifications, "settings_notifications")                                                                           \
    X(SettingsOn, "settings_on")                                                                                                 \
    X(SettingsOff, "settings_off")                                                                                               \
    X(SettingsFeedback, "settings_feedback")                                                                                     \
    X(SettingsPrivacy, "settings_privacy")                                                                                       \
    X(SettingsRate, "settings_rate")                                                                                             \
    X(SettingsVersion, "settings_version")                                                                                       \
    X(SettingsLanguage, "settings_language")                                                                                     \
    /* Tutorials. */                                                                                                             \
    X(TutorialGreeting1, "tutorial_1_1")                                                                                         \
    X(TutorialGreeting2, "tutorial_1_2")                                                                                         \
    X(TutorialGreeting3, "tutorial_1_3")                                                                                         \
    X(TutorialGreeting4, "tutorial_1_4")                                                                                         \
    X(TutorialSkip, "tutorial_1_5")                                                                                              \
    X(TutorialTapGenerator, "tutorial_1_7")                                                                                      \
    X(TutorialMerge, "tutorial_1_6")                                                                                             \
    X(TutorialOrder, "tutorial_2_1")                                                                                             \
    X(TutorialWeb, "tutorial_3_1")                                                                                               \
    X(TutorialRecharge, "tutorial_recharge")                                                                                     \
    X(TutorialRechargeButton, "tutorial_recharge_button")                                                                        \
    X(TutorialDetails, "tutorial_details")                                                                                       \
    X(TutorialMapStart, "tutorial_map_start")                                                                                    \
    X(TutorialMapResume, "tutorial_map_resume")                                                                                  \
    /* Notifications. */                                                                                                         \
    X(PushTitleDaily, "Push_title_1")                                                                                            \
    X(PushMessageDaily, "Push_message_1")                                                                                        \
    X(PushTitleFullEnergy, "Push_title_2")                                                                                       \
    X(PushMessageFullEnergy, "Push_message_2")

// A constant's name and its key are independent: WarningNoVideo holds "modal_noadtoshow", and
// TutorialTapGenerator with "tutorial_1_7" stands before TutorialMerge with "tutorial_1_6".
// Neither can be worked out from the other, nor the order from the number. After a constant is
// renamed, the compiler finds the uses left behind. A changed key compiles everywhere, yet a table
// whose row still has the old key no longer finds it. LocalizationTable compares keys exactly,
// capitals included, so "push_title_1" does not match "Push_title_1".
struct TextKeys {
// Makes one member from one entry: X(ButtonOk, "button_ok") becomes static constexpr const char*
// ButtonOk = "button_ok"; with the semicolon supplied here, because the list puts nothing between
// its entries. The first argument has to be a valid identifier, since it becomes the member's
// name, and the second a string, since it becomes the value. Static constexpr members are
// implicitly inline, so the header can be included by many source files without a separate
// definition of each constant.
#define DUSTLANTERN_TEXT_KEY_CONSTANT(name, key) static constexpr const char* name = key;
    // Names must be unique, also against the members written out below, such as ItemNameSuffix and
    // All: using a name twice in the struct does not compile. Keys get no such check. Two names
    // with one key compile, both constants then fetch the same text, and All returns that key
    // twice. The helper macro is undefined right after its use so that it does not reach the files
    // that include this header, while DUSTLANTERN_TEXT_KEYS stays defined and can be expanded
    // there with another macro.
    DUSTLANTERN_TEXT_KEYS(DUSTLANTERN_TEXT_KEY_CONSTANT)
#undef DUSTLANTERN_TEXT_KEY_CONSTANT

    // Keys made from a name: "<item ID>_name", "characters_<name>", ...
    static constexpr const char* ItemNameSuffix = "_name";
    // The underscore is part of the suffix, so it goes straight after the name: an item ID of lamp
    // makes "lamp_desc" beside "lamp_name". No listed key ends in "_desc". These parts are plain
    // character pointers, and adding two pointers does not compile, so one side of a join has to
    // be a std::string.
    static constexpr const char* ItemDescriptionSuffix = "_desc";
    // Goes in front and brings its own closing underscore: lamp gives "item_window_title_lamp".
    // The listed item window keys begin with "item_window_source_", "item_window_may_" or
    // "item_window_made_", so a key made with this prefix cannot equal a listed one, whatever
    // follows. Shortened to "item_window_" it would lose that property: the part made_by would
    // then give the key of ItemWindowMadeBy.
    static constexpr const char* ItemWindowTitlePrefix = "item_window_title_";
    // Two listed keys begin the same way, "characters_title" and "characters_speed", so title and
    // speed cannot serve as the name put after this prefix: the result would be the key of
    // CharactersTitle or CharactersSpeed. One table cannot hold two texts for such a key, because
    // LocalizationTable::Parse keeps the first row and puts the later one among the duplicates,
    // and Find then returns the first text for both uses. A name such as miner gives
    // "characters_miner", which meets no listed key.
    static constexpr const char* CharacterDescriptionPrefix = "characters_";
    // Equal in value to ItemNameSuffix but a constant of its own, so either spelling can change
    // without the other. While they are equal, an item ID and a character name spelled alike give
    // one key if each is put straight before its suffix: smith makes "smith_name" both times, and
    // a single text serves both. The listed "language_name" has this ending too, so language as
    // the part before it would meet LanguageName.
    static constexpr const char* CharacterNameSuffix = "_name";
    // Several listed keys have this ending, among them "shop_title", "energy_title" and
    // "modal_purchase_title". Put straight after shop, energy or modal_purchase, the suffix would
    // therefore give the key of ShopTitle, EnergyTitle or PurchaseTitle and fetch its text. When a
    // product or a listed title is added, compare the finished keys: the compiler sees only the
    // parts and does not notice that two of them join into a key already taken.
    static constexpr const char* ProductTitleSuffix = "_title";

    // Every key above, for the checker.
    static constexpr auto All() {
// Uses the key of an entry and drops the name: X(ButtonOk, "button_ok") becomes
// std::string_view("button_ok") and a comma. The comma sits in the macro because the list has no
// separators, and the one left over after the last entry is allowed in a braced list. Each view
// stores its length, 9 for this key, and points at a string literal, which lives as long as the
// program, so a view copied out of the array stays valid after the array is gone.
#define DUSTLANTERN_TEXT_KEY_ENTRY(name, key) std::string_view(key),
        // std::array deduces its element type and size from the braces, and the auto return type
        // passes them on, so a new entry lengthens the array with no count to update. An empty
        // list would not compile, having nothing to deduce from. Elements keep the order of the
        // list. The prefixes and suffixes above are not among them, being parts and not whole
        // keys. Each call returns a new array, so take begin and end from one stored result:
        // iterators from two calls belong to different arrays.
        return std::array{DUSTLANTERN_TEXT_KEYS(DUSTLANTERN_TEXT_KEY_ENTRY)};
#undef DUSTLANTERN_TEXT_KEY_ENTRY
    }
};

} // namespace LocalizeService
