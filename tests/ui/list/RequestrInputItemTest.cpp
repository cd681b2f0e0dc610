#if CLIENT_DEV_TOOLS

#include <gtest/gtest.h>

#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "ui/list/RequestrInputItem.h"

namespace {

TEST(RequestrInputItemTest, ARowKeepsTheIndexTheListViewSendsIt) {
    host::ManualClock clock;
    host::Engine engine{clock};
    LoopItem& cell = host::GameObject::Create("Row").AddComponent<RequestrInputItem>();
    cell.ScrollCellIndex(4);
    cell.ScrollCellContent(9, nullptr);
    EXPECT_EQ(static_cast<RequestrInputItem&>(cell).id, 4);
}

}  // namespace

#endif
