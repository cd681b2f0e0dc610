// The mentorship scenario with the executables, as the demo runs it: the realm started with the
// scenario's options, the client run twice from a copy of the demo package pointed at it. Standard
// error tells the find-a-teacher panel, the six questions with the located city, the three
// candidates with their distances, the binding at the envoy ("拜师成功") and, in the second run,
// the tab opening on the pair's info panel with the student's tasks; the dumps hold the relation
// before and after.

#include "DemoScenarioRun.h"

#include <gtest/gtest.h>

namespace {

using demo_run::DemoScenarioCommand;
using demo_run::ExpectInOrder;

TEST_F(DemoScenarioCommand, TheMentorshipScenarioBindsThePartnerAndReopensOnTheInfoPanel) {
    ASSERT_EQ(Run("mentorship"), 0) << err;
    ExpectInOrder(err,
                  {
                      "mentorship: the tab opens on finding a partner",
                      "mentorship: the find-a-teacher panel offers a student",
                      "mentorship: question 1 of 6",
                      "mentorship: question 5 of 6",
                      "mentorship: located in 北京市",
                      "mentorship: question 6 of 6",
                      "mentorship: the preferences are sent with the announcement hi",
                      "mentorship: the tab opens on the recommendations",
                      "mentorship: the accept screen shows 逍遥子,红袖, teacher 等待确认, student 已经确认",
                      "tip: 拜师成功",
                      "mentorship: the tab opens on the pair's info",
                      "mentorship: the info panel shows the student 红袖, tasks 0/8, 不满足出师条件",
                  });
    for (const char* candidate :
         {"mentorship: candidate 红袖, level 20, no distance", "mentorship: candidate 侠士1, level 21, 1 km",
          "mentorship: candidate 侠士2, level 22, 2 km"})
        EXPECT_NE(err.find(candidate), std::string::npos) << candidate << "\n" << err;
    for (const char* line : {"realm: mentorship request 27000", "realm: mentorship request 6402",
                             "realm: mentorship request 6413", "realm: mentorship request 6408"})
        EXPECT_TRUE(RealmSaid(line)) << line << "\n" << realm->out;
    // The first run's dump: no relation yet, the city; the second's: the student bound.
    ExpectInOrder(out_, {"mentorship relation=-1 band=4 points=0 city=\"北京市\"",
                         "mentorship recommended students=3000102:红袖:-1,3100001:侠士1:1,3100002:侠士2:2",
                         "mentorship relation=1 band=4", "mentorship students=3000102:"});
}

}  // namespace
