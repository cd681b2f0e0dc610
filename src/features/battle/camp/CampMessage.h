#pragma once

class ByteArray;
class CommandManager;

// The camp messages 19301 to 19309 and the camp PvP messages 18428 and 18429: each reads its
// record, updates the camp model and shows the fixed tips of its result codes. 19306 has no
// decoder and is dropped.
class CampMessage {
public:
    static void RegisterDecoders(CommandManager& table);
    static void GetCampBasicInfo(ByteArray& msg);
    static void GetJoinCamp(ByteArray& msg);
    static void GetChangeCamp(ByteArray& msg);
    static void GetJunJieUp(ByteArray& msg);
    static void GetFullAndRecommend(ByteArray& msg);
    static void GetKillPeople(ByteArray& msg);
    static void GetChangeCampInfo(ByteArray& msg);
    static void GetEnterResult(ByteArray& msg);
    static void OnResponseCampPvpScore(ByteArray& msg);
    static void OnResponseCampDieLost(ByteArray& msg);
};
