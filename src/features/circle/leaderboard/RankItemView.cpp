/*
 * Fills one leaderboard row from an answer and reports taps on it. The same cell is filled again
 * for later answers, so each update sets both the shown and the hidden state of the medal, the
 * place and the camp badge. The row is stored too, because the tap handler hands out that copy.
 */
#include "features/circle/leaderboard/RankItemView.h"

#include <string>

#include "features/circle/leaderboard/RankColumns.h"
#include "features/circle/leaderboard/RankSprites.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RichText.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"

void RankItemView::OnBound() {
    host::Handle<RankItemView> self(this);
    BindClick(RankItemBtn, self, [](RankItemView& item) {
        if (item.RankItemOnClick) item.RankItemOnClick(item.rankItemVo);
    });
}

void RankItemView::updateRankItemView(const RankItemVO& row, std::int32_t rankId) {
    // The widget pointers used below start as null, so binding comes first, whether or not Awake
    // has run.
    Bind();
    rankItemVo = row;
    const bool medal = row.rank <= 3;
    RankIcon->GetGameObject().SetActive(medal);
    RankText->GetGameObject().SetActive(!medal);
    if (medal)
        rank_sprites::Set(*RankIcon, rank_sprites::kRankAtlas, "rank" + std::to_string(row.rank));
    else
        RankText->text = std::to_string(row.rank);
    const std::int32_t camp = RankColumns::Number(row.camp).value_or(0);
    if (rankId == 31) {
        RankConent1->SetMarkup(host::Markup::Escape(row.rankInfo2));
        CampIcon->GetGameObject().SetActive(false);
    } else {
        RankConent1->SetMarkup(host::Markup::Escape(row.name));
        CampIcon->GetGameObject().SetActive(camp != 0);
    }
    if (camp != 0) {
        rank_sprites::Set(*CampIcon, rank_sprites::kRankAtlas, "camp_" + std::to_string(camp));
        // The badge is placed relative to the name, so the name's text has to be set before this.
        rank_sprites::PlaceLeftOf(*CampIcon, *RankConent1);
    }
    RankConent2->text = RankColumns::Conent2(row, rankId);
    RankConent3->text = RankColumns::Conent3(row, rankId);
    RankConent4->text = RankColumns::Conent4(row, rankId);
}
