// The guild model as the client prints it at the end of a run.

#include <gtest/gtest.h>

#include <sstream>

#include "features/guild/GuildDump.h"
#include "features/guild/GuildFixture.h"

namespace {

// Compares the whole printed text, so a change in the order, spacing or names of the printed
// fields fails here.
class GuildDumpTest : public GuildTest {};

TEST_F(GuildDumpTest, TheOwnGuildItsMembersApplicantsAndTheList) {
    std::ostringstream empty;
    GuildDump::Write(empty, *capture);
    EXPECT_EQ(empty.str(), "guild own: none\n");
    // Each query flag goes up before its answer is fed; the dump then shows the first as the own
    // guild and the second as applicants.
    gang().isQuerySelfGang = true;
    Record r;
    // One member slot is written, yet members=2 is expected: the number comes from the record's
    // memberAmount.
    r.valid = 0;
    r.members = {Member{kSelf, "自己", 999}};
    Feed(GuildInfo(r));
    gang().isQueryApplyMemberList = true;
    Feed(Members(22005, {Member{7003, "刀客", 0}}));
    GangSimpleVO entry;
    entry.id = 9;
    entry.name = "白虎堂";
    entry.valid = 1;
    entry.camp = 2;
    gang().SetGangSimpleData(entry);
    std::ostringstream out;
    GuildDump::Write(out, *capture);
    EXPECT_EQ(out.str(),
              "guild own id=5 name=青云阁 valid=0 members=2 needed=2 buildings=1,2,3,4 gold=500 wood=60 "
              "silver=70 notice=公告\n"
              "guild member 2 自己 position=999 level=30 online=1 off=0\n"
              "guild applicant 7003 刀客 position=0 level=30 online=1 off=0\n"
              "guild entry 9 白虎堂 valid=1 members=0 level=0 camp=2 applied=0 responded=0\n");
}

}  // namespace
