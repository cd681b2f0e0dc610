// The HUD's operations-event entry against the events model, joined as the running client joins
// them: with row 2 open, the entry shows at the refresh after a list with events arrived and hides
// at the one after an empty list.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "EntriesFixture.h"
#include "core/wire/ByteArray.h"
#include "features/shops/operate/OperateMessage.h"
#include "features/shops/operate/OperateProxy.h"

namespace {

using entries_test::EntriesTest;
using N = NotificationConstant;

void List(std::vector<std::uint8_t> body) {
    ByteArray msg = ByteArray::Create(std::move(body));
    Message::OperateMessage::dynoperatingActivityList(msg);
}

TEST_F(EntriesTest, TheOperationsEntryShowsWhileEventsRun) {
    facade->RegisterProxy(std::make_unique<OperateProxy>());
    open = {MainUIRightTopEntrysViewMediator::kMainPart2};
    BindTop();
    Say(N::MAIN_UI_OPEN);
    EXPECT_FALSE(Active(Top(), "Group/BtnOperateActivity"));

    // One event 9 without texts or rows.
    List({0x01, 0x00, 0x09, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
    EXPECT_FALSE(Active(Top(), "Group/BtnOperateActivity"));  // not before the next refresh
    Say(N::SERVER_DAY_UPDATE);
    EXPECT_TRUE(Active(Top(), "Group/BtnOperateActivity"));

    List({0x00, 0x00});
    Say(N::SERVER_DAY_UPDATE);
    EXPECT_FALSE(Active(Top(), "Group/BtnOperateActivity"));
}

}  // namespace
