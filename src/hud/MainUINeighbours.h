#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton/Singleton.h"

namespace host {
class GameObject;
}

// What the HUD mediator asks of the subsystems that are built elsewhere: cutscenes, feature
// unlocks, skills, the wedding parade, the tavern, the friend circle, the stove and stall red
// points, the temporary bag, the camera and the start-up's newbie effect. Start-up (or a
// subsystem's registration) fills an entry; an empty entry means the neighbour is absent, and the
// HUD then does what it does without it (named at each entry).
struct MainUINeighbours : public Singleton<MainUINeighbours> {
    // A cutscene holds the lock; absent: none does. The lock released; absent: nothing.
    std::function<bool()> isPlayingCG;
    std::function<void(bool isLock, bool fogState)> cgLock;
    // The start-up's newbie title effect; absent: nothing.
    std::function<void()> playNewEffect;

    // The wedding parade of the player is on (the check shows its own tip when asked); absent:
    // no parade. The parade point asked for (23218 while a parade is on); absent: nothing.
    std::function<bool(bool showTip)> isMarryDemonstration;
    std::function<void()> requestQueryDemensonstrationPoint;
    // Stops the tavern drinking (7035); absent: nothing.
    std::function<void()> stopBotRequest;
    // The role-control model's joystick flag cleared; absent: nothing.
    std::function<void()> clearJoyStick;
    // The orbit camera to its far distance; absent: no camera.
    std::function<void()> resetCameraAngle;

    // Feature unlocks. Absent: no system is open, no HUD row is hidden, nothing is reported, no
    // unlock list, no button paths, every icon animates.
    std::function<bool(std::int32_t systemId)> isSystemOpen;
    std::function<bool(std::int32_t row)> isFunctionGroupNeedShow;
    std::function<void()> initDicMainUIFunction;
    std::function<void(std::int32_t systemId)> saveSystemOpenState;
    std::function<std::vector<std::int32_t>()> listSystemOpenPop;
    std::function<std::optional<std::string>(std::int32_t systemId)> pathOfSystem;
    std::function<void(std::int32_t systemId)> addOpenedSystem;
    std::function<void(std::int32_t systemId, host::GameObject* child)> addWaitToShowSystem;
    std::function<bool(const std::string& path)> isIconNeedAnim;
    // The unlock row's `isNotice`; absent: not announced (0).
    std::function<std::int32_t(std::int32_t systemId)> isNotice;
    // The growth-button unlock in progress; absent: none.
    std::function<bool()> rightBottomSystemOpening;
    std::function<void(bool)> setRightBottomSystemOpening;

    // Skills. Absent: no skill model (no genre record, no genres, nothing cooling, no switch).
    std::function<bool()> hasSkillProxy;
    std::function<std::optional<std::int32_t>()> curGenreId;
    std::function<std::int32_t(std::int32_t career, bool isGenre1)> getSkillGenreByCareer;
    std::function<bool()> isSkillInCD;
    std::function<void(std::int32_t genreId)> switchGenre;

    // The stored quick genre switch setting; absent: 0.
    std::function<std::int32_t()> quickGenreSetting;
    // The stall red point; the stove's two flags; absent: false.
    std::function<bool()> stallRedPoint;
    std::function<bool()> stoveRedPoint;
    // The number of items in the temporary bag; absent: no list.
    std::function<std::optional<std::size_t>()> tempBagCount;

    // The friend circle: its storage token by type, its unread notices by role and server; absent:
    // nothing asked.
    std::function<void(std::int32_t type)> sendGetAliyunToken;
    std::function<void(std::int64_t roleId)> sendGetCircleNewMessage;
    // The chat model's own key from the role id; absent: nothing.
    std::function<void()> chatInit;
    // The first data requests of a ready HUD; absent: nothing asked.
    std::function<void()> onGameReady;

    bool PlayingCG() const { return isPlayingCG && isPlayingCG(); }
    bool Demonstration(bool showTip) const { return isMarryDemonstration && isMarryDemonstration(showTip); }
    bool SystemOpen(std::int32_t id) const { return isSystemOpen && isSystemOpen(id); }
    bool GroupShown(std::int32_t row) const {
        return !isFunctionGroupNeedShow || isFunctionGroupNeedShow(row);
    }
    std::optional<std::string> PathOf(std::int32_t id) const {
        return pathOfSystem ? pathOfSystem(id) : std::nullopt;
    }
};
