#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "base/singleton/Singleton.h"
#include "core/constants/CoreRecords.h"
#include "util/cd/GameCD.h"

// Every running cool-down of the client, keyed by a 32-bit number: the named keys below and the
// features' own numbers (skill and buff ids, chat channels, unlock keys) in the same key space.
// Advanced once per rendered frame while the world has a hero; a pass acts on even frames only.
// All times are seconds of the game clock. Main thread only.
class GameCDMgr : public Singleton<GameCDMgr> {
public:
    static constexpr float permanentCD = 9999999.0f;
    static constexpr float pkModeCDTime = 7;

    static constexpr std::int32_t attack = 0;
    static constexpr std::int32_t skill1 = 1;
    static constexpr std::int32_t skill2 = 2;
    static constexpr std::int32_t skill3 = 3;
    static constexpr std::int32_t skill4 = 4;
    static constexpr std::int32_t pkmodeCD = 5;
    static constexpr std::int32_t delayCD = 7;
    static constexpr std::int32_t refreshBatteryCD = 8;
    static constexpr std::int32_t refreshSignalCD = 9;
    static constexpr std::int32_t environmentCD = 10;
    static constexpr std::int32_t HPBottleCD = 11;
    static constexpr std::int32_t autoAttackCD = 12;
    static constexpr std::int32_t answerQuestionCD = 13;
    static constexpr std::int32_t mainUISwithGenreCD = 14;
    static constexpr std::int32_t rollSkillCD = 15;
    static constexpr std::int32_t redenvelopeBroadCloseCD = 15;
    static constexpr std::int32_t mainUIMaskCD = 20;
    static constexpr std::int32_t answerQuestionAnimCD = 21;
    static constexpr std::int32_t teacherStudentConfigCD = 22;
    static constexpr std::int32_t guildAnswerCD = 23;
    static constexpr std::int32_t requestBotCD = 23;
    static constexpr std::int32_t activityOpenCheckCD = 24;
    static constexpr std::int32_t battlePowerCD = 25;
    static constexpr std::int32_t enterDungeonCD = 26;
    static constexpr std::int32_t VoiceCD = 27;
    static constexpr std::int32_t QuickUseCD = 28;
    static constexpr std::int32_t dungeonEndDelayCD = 29;
    static constexpr std::int32_t chapterForcastCD = 30;
    static constexpr std::int32_t moveToTransformCD = 31;
    static constexpr std::int32_t cashCarrierTraceCD = 32;
    static constexpr std::int32_t queEventCD = 1000000;

    static GameCDMgr& getInstance() { return Instance(); }

    // Starts the key's cool-down, or restarts the existing one (keeping its rate and listeners).
    std::shared_ptr<GameCD> startCDTimer(std::int32_t key, float cdTime, float rate,
                                         std::optional<std::vector<std::any>> listParams = std::nullopt,
                                         bool isPermanent = false);
    // The key's cool-down, or nullptr.
    std::shared_ptr<GameCD> getGameCD(std::int32_t key) const;
    bool checkGameCD(std::int32_t key) const;
    // Ends the key's cool-down at once, calling its end listeners first when asked.
    void removeCD(std::int32_t key, bool invokeEnd);
    // Runs the queued events on the key's cool-down, one after the other, `time` ticks apart.
    void runTimeEvent(std::shared_ptr<std::deque<QueEvent>> queue, std::int32_t key);

    void update();

    const std::vector<std::int32_t>& Keys() const { return dicKeys; }

private:
    friend class Singleton<GameCDMgr>;
    GameCDMgr() = default;

    std::unordered_map<std::int32_t, std::shared_ptr<GameCD>> gameCDList;
    std::vector<std::int32_t> dicKeys;
};
