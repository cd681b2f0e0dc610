/*
 * Declares the static handlers that carry guild war messages from the network's command table to
 * the war's model. RegisterDecoders puts them into the table, and from then on each is called with
 * the bytes of its own message.
 */
#pragma once

// Forward declarations are enough here, since both types appear only as references.
class ByteArray;
class CommandManager;

namespace Message {

// The guild war's messages, preliminaries (19540 to 19550) and finals (19553 to 19569): each is
// read whole into its record and handed to the war's model; without the model nothing is read.
class GuildBattlePreMessage {
public:
    // A new message needs both a handler below and a line in this method; a handler alone is never
    // reached through the table.
    static void RegisterDecoders(CommandManager& table);

    // The handlers are static and share one signature, so they can be registered as plain function
    // pointers without an object.
    static void waitEnter(ByteArray& msg);             // 19540
    static void waitCount(ByteArray& msg);             // 19541
    static void waitView(ByteArray& msg);              // 19542
    static void waitViewAllScore(ByteArray& msg);      // 19543
    static void pkInfo(ByteArray& msg);                // 19544
    static void enterInfo(ByteArray& msg);             // 19545
    static void killInfo(ByteArray& msg);              // 19546
    static void thisTimeResultInfo(ByteArray& msg);    // 19547
    static void dayResult(ByteArray& msg);             // 19548
    static void status(ByteArray& msg);                // 19549
    static void camp(ByteArray& msg);                  // 19550
    // The finals' group, which has its own records even where a name matches one above.
    static void FinalWaitEnter(ByteArray& msg);        // 19553
    static void FinalWaitCount(ByteArray& msg);        // 19554
    static void FinalWaitView(ByteArray& msg);         // 19555
    static void FinalPkInfo(ByteArray& msg);           // 19557
    static void FinalReliveNum(ByteArray& msg);        // 19558
    static void FinalGetRelivePoint(ByteArray& msg);   // 19559
    static void FinalGetSmallMap(ByteArray& msg);      // 19560
    static void FinalCast(ByteArray& msg);             // 19561
    static void FinalEnter(ByteArray& msg);            // 19562
    static void FinalWinResult(ByteArray& msg);        // 19563
    static void FinalKillerRank(ByteArray& msg);       // 19564
    static void FinalPraise(ByteArray& msg);           // 19565
    static void FinalRefreshBox(ByteArray& msg);       // 19566
    static void FinalPlayerCount(ByteArray& msg);      // 19567
    static void FinalWaitPlayerCount(ByteArray& msg);  // 19568
    static void FinalZZSZ(ByteArray& msg);             // 19569
};

}  // namespace Message
