/*
 * Fills a tab with its group, label and optional board; RankName stays null until init runs.
 */
#include "features/circle/leaderboard/RankTab.h"

#include <utility>

#include "host/widgets/Graphic.h"
#include "ui/view/CellWidget.h"

void RankTab::init(std::optional<RankPo> row, const std::string& text, std::int32_t type) {
    RankType = type;
    RankName = &CellWidget<host::Text>(GetGameObject(), "Label");
    RankName->text = text;
    rankPo = std::move(row);
}
