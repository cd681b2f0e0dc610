#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "host/widgets/Graphic.h"

// What the minimap asks of the subsystems that are not built beside it: the team, the quests, the
// activity and guild-war models, the endless corridor, the wedding parade, the activity battle's
// camps and the map pictures. Each subsystem installs its answer when its classes are registered;
// one nobody installed answers as if there were nothing there (no team, no accepted quest, no
// finals, no corridor, no parade, no same camp) and the picture comes from the asset bundles.
struct MiniMapNeighbours {
    // The role id is in the player's team.
    static inline std::function<bool(std::int64_t roleId)> isInMyTeam;
    // An accepted main-line quest of the story condition ends at this NPC record.
    static inline std::function<bool(std::int32_t npcId)> endsMainLineStory;
    // The guild-war finals run; the finals record's matchCount, none without one.
    static inline std::function<bool()> isOpenGangWarsFinal;
    static inline std::function<std::optional<std::int32_t>()> finalMatchCount;
    // The corridor record's stage and layer numbers; none without the corridor model.
    static inline std::function<std::optional<std::pair<std::int32_t, std::int32_t>>()> corridorStage;
    // The player parades at a wedding (the check shows its own tip when asked).
    static inline std::function<bool(bool showTip)> weddingParadeCheck;
    // The activity battle's camp of the role id is the hero's.
    static inline std::function<bool(std::int64_t roleId)> isSameCamp;
    // The minimap picture by folder and name; none when it cannot be loaded.
    static inline std::function<std::optional<host::Sprite>(const std::string& folder,
                                                            const std::string& name)>
        loadSpriteSync;

    static bool InMyTeam(std::int64_t roleId) { return isInMyTeam && isInMyTeam(roleId); }
    static bool EndsMainLineStory(std::int32_t npcId) {
        return endsMainLineStory && endsMainLineStory(npcId);
    }
    static bool GangWarsFinal() { return isOpenGangWarsFinal && isOpenGangWarsFinal(); }
    static std::optional<std::int32_t> FinalMatchCount() {
        return finalMatchCount ? finalMatchCount() : std::nullopt;
    }
    static bool WeddingParade(bool showTip) { return weddingParadeCheck && weddingParadeCheck(showTip); }
    static bool SameCamp(std::int64_t roleId) { return isSameCamp && isSameCamp(roleId); }
    static void ResetForTests() {
        isInMyTeam = {};
        endsMainLineStory = {};
        isOpenGangWarsFinal = {};
        finalMatchCount = {};
        corridorStage = {};
        weddingParadeCheck = {};
        isSameCamp = {};
        loadSpriteSync = {};
    }
};
