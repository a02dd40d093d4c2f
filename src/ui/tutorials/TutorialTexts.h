#pragma once

namespace UI {

// Every sentence the tutorials say, in one place (the localisation moves them to keys).
struct TutorialTexts {
    // The greeting: survivors' messages, shown one after another like a chat.
    static constexpr const char* Greetings[] = {
        "Hey, over here! You made it through the dust.",
        "The dead are coming for this gas station. We need gear, fast.",
        "Junk is everywhere. Put two same pieces together and they make something better.",
        "Let's get you started. Follow my hand!",
    };
    static constexpr const char* Skip = "Let's go";
    static constexpr const char* TapGenerator = "Tap the scrap pile to dig out some junk.";
    // Key "tutorial_1_6".
    static constexpr const char* MergeKey = "tutorial_1_6";
    static constexpr const char* Merge = "Two of a kind! Drag one onto the other to merge them.";
    static constexpr const char* Order = "Billy needs that. Tap the order to hand it over.";
    static constexpr const char* Web = "A web holds this one. Drop the same item on it to set it free.";
    static constexpr const char* Recharge = "This pile is dug out. It fills up again in time, but this once it's on me.";
    static constexpr const char* RechargeButton = "Refill";
    static constexpr const char* Details = "Merge the parts to build a new generator.";
    // The level map.
    static constexpr const char* MapStart = "Good work! Tap Play for the next fight.";
    static constexpr const char* MapRebeccaFirst = "Someone is waving from the road. Is that... Billy?";
    static constexpr const char* MapBillyFirst = "Rebecca! Thank the dust. I can fight, just get me some gear.";
    static constexpr const char* MapRebeccaSecond = "Billy is with us now. Pick the next level on the map.";
    static constexpr const char* MapSkip = "Next";
};

} // namespace UI
