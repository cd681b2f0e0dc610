#pragma once

class ByteArray;
class CommandManager;

// The hundred-weapons raid's server messages, 24001 to 24008; each reads its record and hands the
// values to ActivityHundredProxy, which builds what the windows are shown.
class ActivityHundredMessage {
public:
    static void RegisterDecoders(CommandManager& table);
    static void baiqiCampInfo(ByteArray& msg);
    static void baiqiWaveInfo(ByteArray& msg);
    static void baiqiRaidMonsterInfo(ByteArray& msg);
    static void baiqiRankInfo(ByteArray& msg);
    static void baiqiRaidMatch(ByteArray& msg);
    static void baiqiRaidEmpty(ByteArray& msg);
    static void baiqiRaidCamp(ByteArray& msg);
    static void leaveCamp(ByteArray& msg);
};
