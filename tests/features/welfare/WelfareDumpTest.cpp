// The welfare dump: the model's tabs, red points, online states, fund and bowl as text.

#include <gtest/gtest.h>

#include <sstream>

#include "features/welfare/window/model/WelfareDump.h"
#include "tests/features/welfare/WelfareModelFixture.h"

namespace {

using welfare_test::WelfareModelTest;

// The role is level 25 and box 1 is taken, so the three fund lines cover each case: level 10 taken
// is state 3, level 20 reached is state 2, level 30 out of reach is state 1.
TEST_F(WelfareModelTest, TheDumpTellsTheTabsPointsOnlineStatesFundAndBowl) {
    welfare->onLineAward = "0";
    // 700 seconds is past the 600 threshold, so the next one, 1800, becomes reached.
    welfare->refreshView(700);
    welfare->responseFundInfos(true, std::vector<std::int32_t>{1});
    welfare->responseLoginRewardInfo(false, true, std::nullopt);
    welfare->ShowView(5);
    std::ostringstream out;
    WelfareDump::Write(out, *capture);
    const std::string text = out.str();
    // Each line is sought on its own, so their order is not checked; the closing newline stops a
    // longer value from matching.
    for (const char* line :
         {"welfare tabs=1,1,1,0,1,0,1,1 red=5:0,6:1\n", "welfare online shown=0 reached=1800 received=0\n",
          "welfare online 0 at=600s reward=100002|1000 state=received\n",
          "welfare online 1 at=1800s reward=200011|3 state=not-reached\n", "welfare fund bought=1\n",
          "welfare fund 1 level=10 state=3 rewards=100004|100\n",
          "welfare fund 2 level=20 state=2 rewards=100004|200\n",
          "welfare fund 3 level=30 state=1 rewards=100004|300\n", "welfare bowl bought=0 today-taken=1\n",
          "welfare bowl 101 day=1 state=0\n", "welfare questionnaire offered=1 group=5\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\nin\n" << text;
}

}  // namespace
