/*
 * Draws one ranked player into a recycled list row and opens the reward panel from its button.
 * Both paths read the row's current Rank7SVO, so the button follows whichever player the row shows
 * at the time of the click. The wording of the value and the reward range come from the seven-day
 * table through the row's day.
 */
#include "features/welfare/sevenrank/SevenRankContentItem.h"

#include <string>

#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/welfare/newarea/Rank7SVO.h"
#include "features/welfare/sevenrank/SevenDayTopRows.h"
#include "features/welfare/sevenrank/SevenRankText.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RichText.h"
#include "host/widgets/Selectable.h"
#include "role/screens/ScreenParts.h"
#include "ui/screen/ScreenFor.h"
#include "util/kit/KitLite.h"

void SevenRankContentItem::OnBound() {
    host::Handle<SevenRankContentItem> self(this);
    BindClick(m_BtnReward, self, &SevenRankContentItem::OnReward);
}

void SevenRankContentItem::OnReward() {
    const auto row = DataIf<Rank7SVO>();
    if (!row) return;
    NotifyFacade(NotificationConstant::OPEN_SEVENRANKREWARD, SevenDayTopRows::RankTypeOfDay(row->Day));
}

void SevenRankContentItem::OnRenderer() {
    // The widget pointers must be set before the row is drawn; Start binds too, but rendering does
    // not rely on it having run.
    Bind();
    const auto row = DataIf<Rank7SVO>();
    if (!row) return;
    // Named after its place, so that a script finds the row of a place in the recycled pool.
    GetGameObject().SetName(std::string(kType) + std::to_string(row->Rank));
    m_TxtName->SetMarkup(host::Markup::Escape(row->Name));
    m_TxtLv->text = std::to_string(row->Level);
    m_GoMine->SetActive(row->IsSelf);
    // Without a head image an empty sprite is assigned, so the recycled row does not keep the
    // previous player's head.
    m_ImgHead->sprite = KitLite::GetHeadImgage(row->Clan, 1).value_or(host::Sprite{});
    m_TxtRank->text = seven_rank_text::Place(row->Rank);
    // Places 1 to 3 use the sprites rank1 to rank3; for other places the image is hidden, which
    // also clears a medal left by reuse.
    const bool medal = row->Rank >= 1 && row->Rank <= 3;
    m_ImgRank->GetGameObject().SetActive(medal);
    if (medal) m_ImgRank->sprite = screen_parts::Sprite(kAtlas, "rank" + std::to_string(row->Rank));
    m_TxtValue->text = SevenDayTopRows::ValueText(row->Day, row->Value);
    const SevenDayTopRows::Range range = SevenDayTopRows::RangeOf(row->Day, row->Rank);
    m_TxtLvRank->text = range.text;
    m_BtnImg->sprite = screen_parts::Sprite(kAtlas, range.icon);
    // Sizing follows the sprite change because the native size is taken from the current sprite.
    m_BtnImg->SetNativeSize();
}
