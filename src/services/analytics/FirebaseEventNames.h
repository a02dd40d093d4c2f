/*
 * Holds the fixed texts that AnalyticsEventsListener passes on as event names and parameter names.
 * They become the event value and the parameter keys of the recorded lines, so changing one
 * separates new records from older ones.
 */
#pragma once

namespace Services {

// Names of the analytics events.
struct FirebaseEventNames {
    static constexpr const char* DustlanternTutorial = "Dustlantern_Tutorial";
    static constexpr const char* DustlanternTask = "Dustlantern_Task";
    // A completed game level; DustlanternLevelUp below is about the player's own level.
    static constexpr const char* DustlanternLevel = "Dustlantern_Level";
    static constexpr const char* DustlanternLevelUp = "Dustlantern_LevelUp";
    static constexpr const char* DustlanternRefresh = "Dustlantern_Refresh";
    static constexpr const char* DustlanternEnergy = "Dustlantern_Energy";
    static constexpr const char* DustlanternBuy = "Dustlantern_Buy";
};

// Names of their parameters. The task number and the level time are named but not sent.
struct FirebaseParameterNames {
    static constexpr const char* DustlanternTutStep = "Dustlantern_TutStep";
    // The bare number as text, such as "7", without the prefix that the game level has.
    static constexpr const char* DustlanternPlayerLvl = "Dustlantern_PlayerLvl";
    static constexpr const char* DustlanternTaskID = "Dustlantern_Task_id";
    static constexpr const char* DustlanternTaskNumber = "Dustlantern_TaskNumber";
    // Carries the prefixed form, such as "Level_3".
    static constexpr const char* DustlanternLevelID = "Dustlantern_Level_id";
    static constexpr const char* DustlanternProductID = "Dustlantern_Product_id";
    static constexpr const char* DustlanternGenerator = "Dustlantern_Generator";
    static constexpr const char* DustlanternClaimStatus = "Dustlantern_ClaimStatus";
    static constexpr const char* DustlanternLvLTime = "Dustlantern_LvLTime";
    // Minutes of play time, as text.
    static constexpr const char* DustlanternTimeInGame = "Dustlantern_TimeInGame";
};

} // namespace Services
