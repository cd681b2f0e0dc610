/*
 * Takes the two flags a run ends with from the network and message code, then turns them into at
 * most one message and an exit status.
 */
#include "RunEnd.h"

#include <ostream>

#include "core/net/NetMgr.h"
#include "login/flow/UserMessage.h"

RunEnd RunEndNow() {
    RunEnd end;
    // With no NetMgr in existence the server counts as not lost.
    const NetMgr* net = NetMgr::Existing();
    end.serverLost = net && net->LostServer();
    end.pushedOut = Message::UserMessage::PushedOut();
    return end;
}

// With both flags set only the second login is told, and the status is 4, not 3.
int TellRunEnd(const RunEnd& end, std::ostream& err) {
    // Put off by a second login, the client closed the connection itself: that is the cause.
    if (end.pushedOut) {
        err << "client: the account logged in elsewhere and the server put this client off, so the run "
               "did not play on"
            << std::endl;
        return kStatusPushedOut;
    }
    if (end.serverLost) {
        err << "client: the game server was lost: its connection closed and was not back when the run "
               "ended"
            << std::endl;
        return kStatusServerLost;
    }
    return 0;
}
