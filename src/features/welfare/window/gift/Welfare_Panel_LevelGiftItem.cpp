/*
 * Draws one gift row and sends its id on when the take button is tapped. OnRenderer rebuilds the
 * row from its LevelGiftVO: it drops the old reward cells, makes new ones and picks the button or
 * the state text. It leaves id and awardArray behind for LingQuClick, so a tap acts on the gift
 * last rendered.
 */
#include "features/welfare/window/gift/Welfare_Panel_LevelGiftItem.h"

#include <exception>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/widgets/ItemCellView.h"
#include "features/welfare/Welfare_Panel_LevelGiftProxy.h"
#include "features/welfare/cards/RewardCells.h"
#include "host/log/Log.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "util/kit/KitLite.h"

namespace {

// Splits at each comma and keeps empty pieces: "a,,b" gives three entries and an empty string
// gives one, which is why OnRenderer handles the empty string itself.
std::vector<std::string> Entries(const std::string& reward) {
    std::vector<std::string> entries;
    std::size_t start = 0;
    while (start <= reward.size()) {
        std::size_t at = reward.find(',', start);
        if (at == std::string::npos) at = reward.size();
        entries.push_back(reward.substr(start, at - start));
        start = at + 1;
    }
    return entries;
}

void Grey(const host::Handle<host::Image>& image) {
    if (image) KitLite::SetImageGray(*image, true);
}

}  // namespace

void Welfare_Panel_LevelGiftItem::OnRenderer() {
    Bind();
    // The same row can be rendered again, so the cells of the last pass go first; otherwise they
    // would pile up under iconFather.
    for (const host::Handle<host::GameObject>& cell : listIcon)
        if (cell) host::Engine::Destroy(*cell);
    listIcon.clear();
    BindButton(lingQuBtn, host::Handle<Welfare_Panel_LevelGiftItem>(this),
               &Welfare_Panel_LevelGiftItem::LingQuClick);
    const auto gift = DataIf<LevelGiftVO>();
    // With no gift the row is left without reward cells, while its texts, id and awardArray keep
    // their former values.
    if (!gift) return;
    awardArray = gift->AwardString.empty() ? std::vector<std::string>{} : Entries(gift->AwardString);
    for (const RewardCells::Entry& entry : RewardCells::Parse(gift->AwardString)) {
        ItemCellView* cell = ItemCellView::Create({}, iconFather);
        if (!cell) continue;
        host::GameObject& object = cell->GetGameObject();
        object.GetTransform().SetLocalScale(glm::vec3(1));
        // An item that throws here costs a log line only: its cell still goes into listIcon, so
        // the next render destroys it.
        try {
            if (entry.count == 0)
                cell->UpdateItemCellView(entry.itemId);
            else
                cell->UpdateItemCellView3(entry.itemId, entry.count);
        } catch (const std::exception& e) {
            host::Log::Warning(std::string("level gift: a reward shows no item: ") + e.what());
        }
        if (gift->state == LevelGiftVO::Taken) {
            Grey(cell->imgItemIcon);
            Grey(cell->imgItemQuality);
            Grey(cell->imgItemLock);
            Grey(cell->imgCellLock);
        }
        listIcon.emplace_back(&object);
    }
    weiDaDao->GetGameObject().SetActive(gift->state != LevelGiftVO::CanTake);
    lingQuBtn->GetGameObject().SetActive(gift->state == LevelGiftVO::CanTake);
    if (gift->state == LevelGiftVO::Taken) weiDaDao->text = "已领取";
    if (gift->state == LevelGiftVO::NotReached) weiDaDao->text = "未达成";
    id = gift->id;
    LevelText->text = KitLite::GetLevelString(gift->level, true) + "级可领";
}

void Welfare_Panel_LevelGiftItem::LingQuClick() {
    // Without a current ItemProxy the bag check is skipped and the notification still goes out.
    ItemProxy* items = ItemProxy::Current();
    // A full bag tells the player itself.
    if (items && !items->canPutinBackpack(static_cast<std::int32_t>(awardArray.size()))) return;
    NotifyFacade(NotificationConstant::GETAWARDCLICK, id);
}
