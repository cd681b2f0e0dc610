/*
 * Checks, in builds where CLIENT_DEV_TOOLS is set, that a row component keeps the index handed to
 * it as its id, first by direct calls through its base class and then through a loop scroll list
 * that builds the rows.
 */
#if CLIENT_DEV_TOOLS

#include <gtest/gtest.h>

#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/LoopScrollRect.h"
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

TEST(RequestrInputItemTest, TheLoopScrollListNumbersTheRows) {
    host::ManualClock clock;
    host::Engine engine{clock};
    auto& list = host::GameObject::Create("Rows").AddComponent<host::LoopScrollRect>();
    list.totalCount = 3;
    list.makeCell = [](host::GameObject& parent) -> host::GameObject& {
        host::GameObject& row = host::GameObject::Create("Row", &parent);
        row.AddComponent<RequestrInputItem>();
        return row;
    };
    // Builds the rows through makeCell, so totalCount and makeCell have to be set before this
    // call; the rows can be read as soon as it returns.
    list.RefillCells();
    const auto rows = list.Cells();
    ASSERT_EQ(rows.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(rows[i]->GetComponent<RequestrInputItem>()->id, i);
}

}  // namespace

#endif
