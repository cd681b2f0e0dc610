#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/model/IDataModel.h"
#include "features/battle/compete/CompeteRecords.h"
#include "features/battle/compete/CompeteState.h"
#include "host/mvc/Proxy.h"

// The ring duel ("镇江擂台"): the last challenge received, every duel request, and the two answers
// the other subsystems ask of it: whether the hero stands in the ring area of scene 201003, and
// whether the current scene is the duel's arena (the first field of record 468).
class CompeteProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "CompeteProxy";
    // The scene that holds the ring area, and the records of the arena scene and the ring's corners.
    static constexpr std::int32_t kRingScene = 201003;
    static constexpr std::int32_t kArenaParam = 468;
    static constexpr std::int32_t kRingParam = 469;

    CompeteProxy();
    static CompeteProxy* Current();
    // The last challenge survives a new login.
    void Reset() override {}

    // 19651 with the state.
    static void requestCompeteSetState(CompeteState state);
    // The server's answer: the stored acceptance becomes state == ON.
    static void responseCompeteSetState(std::int32_t state);
    // ON while the stored acceptance is on, else OFF.
    static CompeteState getCompeteState();

    // 19652, 19653 and 19654; the first two only inside the ring area (else a tip, nothing sent).
    static void requestCompeteInvite(std::int64_t roleId);
    static void requestCompeteAccept(CompeteAcceptState state, std::int64_t roleId);
    static void requestCompeteGiveUp();

    void responseCompeteInvite(const Message::CompeteInviteInfo& info);
    static void responseCompeteAccept(const std::string& name);
    static void responseCompeteResult(std::int32_t result);
    static void responseClearAllInvite();
    static void competeCount(std::int32_t seconds);
    static void competeStart();
    static void competeEnd();

    static bool isInCompeteArea();
    static bool isCompeting();
    // The ring's four corners (x, z in world units) from record 469; none when it has fewer than four
    // points, which is logged.
    struct Ring {
        float x[4] = {};
        float z[4] = {};
    };
    static std::optional<Ring> RingCorners();
    // The corners of a text of record 469: "x|z" points in centimetres, separated by ",".
    static std::optional<Ring> RingCorners(const std::string& param);

    const std::optional<Message::CompeteInviteInfo>& getCompeteInviteInfo() const {
        return _competeInviteInfo;
    }
    static void openCompeteTip();

private:
    std::optional<Message::CompeteInviteInfo> _competeInviteInfo;
};
