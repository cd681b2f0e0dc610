// The sworn scenario with the executables, as the demo runs it: the realm started with the
// scenario's options, the client from a copy of the demo package pointed at it, following the
// scenario's script. Standard error tells the formation's steps in order (the verification, the
// seniority order, the naming) and the formed group with its members; the run ends on its own with
// status 0 and the dump holds the group as both records.

#include "DemoScenarioRun.h"

#include <gtest/gtest.h>

namespace {

using demo_run::DemoScenarioCommand;
using demo_run::ExpectInOrder;

TEST_F(DemoScenarioCommand, TheSwornScenarioFormsAGroupWithThePartner) {
    ASSERT_EQ(Run("sworn"), 0) << err;
    ExpectInOrder(err, {
                           "sworn: the screen shows Confirm_Sworn",
                           "sworn: the screen shows Sort_Sworn",
                           "sworn: the screen shows Name_Sworn",
                           "sworn: the group 桃园 双 义 of 2 members",
                           "sworn: member 逍遥子 本人",
                           "sworn: member 红袖 二弟",
                           "sworn: the sworn tab shows the group 桃园 双 义 of 2 members",
                           "photo: a picture of the screen is taken",
                           "sworn: the group photo is taken",
                           "sworn: the photo card shows 桃园 双 义",
                           "sworn: 上传图片成功",
                       });
    // The photo is stored before the circle hears its name (the web services log on standard error).
    realm->ReadUntil([](const std::string&,
                        const std::string& e) { return e.find("uploadPhotoSworn") != std::string::npos; },
                     std::chrono::seconds(10));
    ExpectInOrder(realm->err, {"realm: PUT /store/", "realm: POST /circle/uploadPhotoSworn"});
    // What the realm was asked: the menu's searches, the screens, the vote, the orders and names.
    for (const char* line :
         {"realm: sworn request 6020", "realm: sworn request 6460", "realm: sworn request 6456",
          "realm: sworn request 6457", "realm: sworn request 6451"})
        EXPECT_TRUE(RealmSaid(line)) << line << "\n" << realm->out;
    ExpectInOrder(out_, {"sworn current id=12 name=\"桃园 双 义\" formed=1 canImg=1",
                         "sworn confirmed id=12 name=\"桃园 双 义\" formed=1 canImg=1", "VAR=CREATE"});
}

}  // namespace
