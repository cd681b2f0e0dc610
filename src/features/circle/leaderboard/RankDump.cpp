/*
 * Prints the leaderboard answer held by the proxy, one summary line and then one line per row, or
 * "ranks: none" when the facade has no such proxy.
 */
#include "features/circle/leaderboard/RankDump.h"

#include <ostream>

#include "features/circle/leaderboard/RankProxy.h"
#include "host/mvc/Facade.h"

void RankDump::Write(std::ostream& out, const host::Facade& facade) {
    const auto* ranks = facade.RetrieveProxy<RankProxy>(RankProxy::NAME);
    if (!ranks) {
        out << "ranks: none\n";
        return;
    }
    // Read from the proxy and not from the screen, so the output does not depend on an open view.
    const RankVO& answer = ranks->rankVo;
    out << "ranks board=" << answer.rankId << " filter=" << answer.filterId
        << " place=" << answer.myRankDescription << " score=" << answer.myScoreDescription
        << " rows=" << answer.rankList.size() << "\n";
    for (const RankItemVO& row : answer.rankList)
        out << "rank " << row.rank << " role=" << row.roleId << " name=" << row.name
            << " columns=" << row.rankInfo2 << "|" << row.rankInfo3 << "|" << row.rankInfo4 << "\n";
}
