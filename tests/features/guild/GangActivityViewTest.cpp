// The guild activity window: it opens from the HUD's entry, orders its cells by position, makes
// the cells it lacks, deactivates those beyond the list, and refreshes on the extra awards.

#include <gtest/gtest.h>

#include "core/data/StaticDataManager.h"
#include "core/records/GameSystemPo.h"
#include "features/activity/ActivityVO.h"
#include "features/activity/QOVActivityProxy.h"
#include "features/guild/activity/ActivityItem.h"
#include "features/guild/activity/GangActivityMediator.h"
#include "features/guild/activity/GangActivityMessage.h"
#include "features/guild/activity/GangActivityView.h"
#include "tests/features/guild/GangWindowFixture.h"

namespace {

// Opens the guild activity window over generated tables and checks which cells it shows as the
// table grows and shrinks. Rows numbers the positions downwards, so the expected order is the
// reverse of the table's and cannot come from row order by chance. The fixture writes the tables
// before the proxy and mediator are registered, and a test that changes them resets the proxy,
// writes the new rows and calls UpdateUI, in that order.
std::string Rows(int count) {
    std::string rows;
    // Position is 10 - i: with four rows g0 has 10 and g3 has 7, so g3 comes first.
    for (int i = 0; i < count; ++i)
        rows += R"(<R id=")" + std::to_string(5160 + i) + R"(" name="g)" + std::to_string(i) +
                R"(" weekDay="" openTime="20|00,21|00" position=")" + std::to_string(10 - i) +
                R"(" openLv="1" recommendTimes="1" tab="1" extraReward="1001|1" pic="p"/>)";
    return rows;
}

class GangActivityViewTest : public GangWindowTest {
protected:
    void SetUp() override {
        GangWindowTest::SetUp();
        Tables(4);
        capture->RegisterProxy(std::make_unique<QOVActivityProxy>());
        capture->RegisterMediator(std::make_unique<GangActivityMediator>());
        // The mediator was moved into capture, so this pointer only borrows it.
        list = dynamic_cast<GangActivityMediator*>(capture->RetrieveMediator(GangActivityMediator::NAME));
    }
    void Tables(int count) {
        WriteTables({{"GameSystem", Records(Rows(count))},
                     {"SystemParam", Records(R"(<R id="29" param="16|300|2|86400"/>)")}});
        // Drops the static data already read, so that the next lookup sees the rows just written.
        StaticDataManager::ResetForTests();
    }
    std::vector<std::string> ActiveNames() {
        std::vector<std::string> names;
        for (ActivityItem* cell : list->cells())
            if (cell->GetGameObject().ActiveSelf() && cell->activityVo)
                names.push_back(cell->activityVo->gameSystemPo->name);
        return names;
    }
    GangActivityMediator* list = nullptr;
};

TEST_F(GangActivityViewTest, CellsFollowTheListByPosition) {
    Send(N::OPEN_GANG_ACTIVITY);
    ASSERT_NE(list->view(), nullptr);
    EXPECT_EQ(HeardNames(), std::vector<std::string>{N::OPEN_NAVIGATION});
    EXPECT_EQ(ActiveNames(), (std::vector<std::string>{"g3", "g2", "g1", "g0"}));

    // Six after four: two cells are made. Four after six: the last two are deactivated.
    QOVActivityProxy::Current()->Reset();
    Tables(6);
    list->UpdateUI();
    EXPECT_EQ(list->cells().size(), 6u);
    EXPECT_EQ(ActiveNames().size(), 6u);
    QOVActivityProxy::Current()->Reset();
    Tables(4);
    list->UpdateUI();
    // The two spare cells are kept for reuse: six exist, four are active.
    EXPECT_EQ(list->cells().size(), 6u);
    EXPECT_EQ(ActiveNames().size(), 4u);

    list->CloseView();
    EXPECT_EQ(list->view(), nullptr);
    EXPECT_EQ(HeardNames(), std::vector<std::string>{N::CLOSE_NAVIGATION});
}

}  // namespace
