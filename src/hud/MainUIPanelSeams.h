#pragma once

#include <cstdint>
#include <functional>

// Where the HUD mediator's boss bar, dungeon swap, witness button and panel buttons meet the
// models that are built elsewhere: the dungeon model and the two activity models whose requests
// the panel buttons send. Start-up fills them; an empty one is a model that is absent.
struct MainUIPanelSeams {
    // The current dungeon's id; absent: none (0).
    static inline std::function<std::int32_t()> currentDungeonId;
    // Whether the player watches a battle; absent: no.
    static inline std::function<bool()> isWitnessABattle;
    // The camp battlefield's player list (19479), the guild-war final waiting view (19555);
    // absent: the model is missing and nothing is asked.
    static inline std::function<void()> requestMingGuangInfoList;
    static inline std::function<void()> sendFinalWaitView;

    static void ResetForTests() {
        currentDungeonId = {};
        isWitnessABattle = {};
        requestMingGuangInfoList = {};
        sendFinalWaitView = {};
    }
};
