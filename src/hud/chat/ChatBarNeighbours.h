#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace host {
class GameObject;
}
struct ScenePo;

// What the chat bar asks of the subsystems around it: the world, combat, feature unlocks, team,
// guild, tavern, escort, marriage, ring, quests, dungeons, red envelopes, mail and activities.
// Each subsystem installs its answer when it is built; one nobody installed answers as if there
// were nothing there (no scene, no hero, every system closed, no team, no guild, nothing to show),
// and an action nobody installed does nothing.
struct ChatBarNeighbours {
    // World and combat.
    static inline std::function<const ScenePo*()> currentScene;
    // The hero's status (CharacterStatusType), none without a hero.
    static inline std::function<std::optional<std::int32_t>()> heroStatus;
    static inline std::function<void(std::int32_t status)> setHeroStatus;
    // CharacterWrap::isAutoBattle of the hero, none without the hero or its battle wrapper.
    static inline std::function<std::optional<bool>()> heroAutoBattle;
    // Feature unlocks.
    static inline std::function<bool(std::int32_t systemId)> isSystemOpen;
    static inline std::function<std::string(std::int32_t systemId)> getPathByKey;
    // Team and guild.
    static inline std::function<bool()> hasMyTeam;
    static inline std::function<std::optional<std::int32_t>()> myTeamId;
    static inline std::function<void(std::uint8_t type, std::int32_t teamId)> requestTeamAcceptFollow;
    static inline std::function<std::int32_t()> teamSupportIsAuto;
    static inline std::function<bool()> haveGuild;
    // Tavern drinking.
    static inline std::function<bool()> inBotArea;
    static inline std::function<bool()> inBot;
    static inline std::function<std::int32_t()> botLeftTime;
    static inline std::function<std::int32_t()> botMaxPoints;
    // The scene id of the player's escort cart, none without one; and finding it.
    static inline std::function<std::optional<std::int32_t>()> myCashCarrierScene;
    static inline std::function<void()> findCashCarrier;
    // Marriage: the couple's parade.
    static inline std::function<bool()> inDemonstrationArea;
    // True when the player is the parading groom or bride (the check shows its own tip).
    static inline std::function<bool(bool showTip)> demonstrationRefuses;
    static inline std::function<bool()> isCompeting;
    static inline std::function<bool()> isCamouflageState;
    static inline std::function<bool()> isWitnessABattle;
    // Red envelopes and mail.
    static inline std::function<std::int32_t()> getUnTakedRed;
    static inline std::function<void()> quickTakeRedEnvelope;
    static inline std::function<bool()> mailRedPoint;
    // Activities: fill the notify group with the sorted notify messages of the player's level, and
    // take one message off it.
    static inline std::function<void(host::GameObject& group)> showNotifyMessage;
    static inline std::function<void(host::GameObject& group, std::int32_t id)> delNotifyMessage;
    // An arena event's row: its Type and Descrip; none without a row.
    struct ArenaEvent {
        std::int32_t Type = 0;
        std::string Descrip;
    };
    static inline std::function<std::optional<ArenaEvent>(std::int32_t id)> arenaEvent;
    static inline std::function<void()> hideOperationBox;

    static const ScenePo* Scene() { return currentScene ? currentScene() : nullptr; }
    static bool SystemOpen(std::int32_t id) { return isSystemOpen && isSystemOpen(id); }
    static bool Ask(const std::function<bool()>& question) { return question && question(); }
    static void ResetForTests() {
        currentScene = {};
        heroStatus = {};
        setHeroStatus = {};
        heroAutoBattle = {};
        isSystemOpen = {};
        getPathByKey = {};
        hasMyTeam = {};
        myTeamId = {};
        requestTeamAcceptFollow = {};
        teamSupportIsAuto = {};
        haveGuild = {};
        inBotArea = {};
        inBot = {};
        botLeftTime = {};
        botMaxPoints = {};
        myCashCarrierScene = {};
        findCashCarrier = {};
        inDemonstrationArea = {};
        demonstrationRefuses = {};
        isCompeting = {};
        isCamouflageState = {};
        isWitnessABattle = {};
        getUnTakedRed = {};
        quickTakeRedEnvelope = {};
        mailRedPoint = {};
        showNotifyMessage = {};
        delNotifyMessage = {};
        arenaEvent = {};
        hideOperationBox = {};
    }
};
