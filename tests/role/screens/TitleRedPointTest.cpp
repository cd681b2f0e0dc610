// The role panel's title button and its red point, with the titles model: a new title lights the
// point, the button opens the titles screen, and the server's "all seen" answer puts it out.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "RoleWindowFixture.h"
#include "core/wire/ByteArray.h"
#include "host/widgets/Graphic.h"
#include "role/TitleMessage.h"
#include "role/TitleViewProxy.h"

namespace role_screens_test {
namespace {

using NC = NotificationConstant;

class TitleRedPoint : public RoleWindowTest {
protected:
    std::string At(const std::string& path) const { return std::string(kPanel) + "/" + path; }
};

TEST_F(TitleRedPoint, ANewTitleLightsThePanelsPointUntilTheServerSaysAllAreSeen) {
    TitleViewProxy& titles = *facade->RetrieveProxy<TitleViewProxy>();
    TitleVo seen, fresh;
    seen.id = 5;
    fresh.id = 6;
    fresh.checkNew = 1;
    titles.titles = {seen, fresh};
    Open(0);
    EXPECT_TRUE(ActiveAt(At("AppellationBtn/redPoint")));

    const std::size_t mark = Mark();
    ClickOn(At("AppellationBtn"));
    EXPECT_EQ(HeardSince(mark, {NC::ROLE_TITLE_OPEN}), std::vector<std::string>{NC::ROLE_TITLE_OPEN});
    EXPECT_TRUE(ActiveAt(At("AppellationBtn/redPoint"))) << "opening alone changes no mark";

    // The answer to the titles screen's check-in: 6112, no field.
    ByteArray answer = ByteArray::Create(std::vector<std::uint8_t>{});
    Message::TitleMessage::checkIn(answer);
    Frame();
    EXPECT_FALSE(titles.HasNewTitles());
    EXPECT_FALSE(ActiveAt(At("AppellationBtn/redPoint")));
}

}  // namespace
}  // namespace role_screens_test
