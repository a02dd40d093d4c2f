#pragma once

#include "localization/TextKeys.h"

namespace UI {

// Every text key the tutorials show, in one place; the texts are in Localization.csv.
struct TutorialTexts {
    using Keys = LocalizeService::TextKeys;
    // The greeting: survivors' messages, shown one after another like a chat.
    static constexpr const char* Greetings[] = {Keys::TutorialGreeting1, Keys::TutorialGreeting2, Keys::TutorialGreeting3,
                                                Keys::TutorialGreeting4};
    static constexpr const char* Skip = Keys::TutorialSkip;
    static constexpr const char* TapGenerator = Keys::TutorialTapGenerator;
    // The generator step's text once the merge is shown.
    static constexpr const char* MergeKey = Keys::TutorialMerge;
    static constexpr const char* Order = Keys::TutorialOrder;
    static constexpr const char* Web = Keys::TutorialWeb;
    static constexpr const char* Recharge = Keys::TutorialRecharge;
    static constexpr const char* RechargeButton = Keys::TutorialRechargeButton;
    static constexpr const char* Details = Keys::TutorialDetails;
    // The level map.
    static constexpr const char* MapStart = Keys::TutorialMapStart;
    // Back on the map with the first minutes' guide unfinished.
    static constexpr const char* MapResume = Keys::TutorialMapResume;
};

} // namespace UI
