/*
 * Draws one online reward and sends its tap on as a facade notification. The tap handler is set
 * once on binding, while the drawing can be repeated for each new state and reuses the same cell
 * and tween.
 */
#include "features/welfare/window/online/Welfare_OnlineAwardItem.h"

#include <exception>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/items/widgets/ItemCellView.h"
#include "features/welfare/cards/RewardCells.h"
#include "host/log/Log.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "ui/pointer/PointerClickListener.h"
#include "util/sceneobject/SceneObjectUtil.h"

void Welfare_OnlineAwardItem::OnBound() {
    host::Handle<Welfare_OnlineAwardItem> self{this};
    // The handle lets a tap that arrives after the item is gone do nothing. The id is read at the
    // tap, not at binding, so the index the mediator writes later is the one sent.
    PointerClickListener::Get(img_get->GetGameObject()).onClick = [self](host::GameObject*) {
        if (self) NotifyFacade(NotificationConstant::ONLINEAWARD_GET, self->id);
    };
}

void Welfare_OnlineAwardItem::IninSatae(int time, Look state, const std::string& reward) {
    Bind();
    const bool received = state == Look::Received;
    const char* timeColour = received ? "#9d9d9d" : "#cfe8ff";
    text_time->SetMarkup(host::Markup::Own(std::string("<color=") + timeColour + ">" +
                                           std::to_string(time / 60) + "分钟</color>"));
    const char* colour = state == Look::UnReceived    ? "#f53434"
                         : state == Look::CanReceived ? "#fff690"
                                                      : "#9d9d9d";
    const char* said = state == Look::UnReceived    ? "未达成"
                       : state == Look::CanReceived ? "可领取"
                                                    : "已领取";
    text_isget->SetMarkup(host::Markup::Own(std::string("<color=") + colour + ">" + said + "</color>"));
    // Made on the first draw only, so redraws do not stack tweens on the image; it starts paused
    // because the state is applied further down.
    if (!breathAnim) {
        breathAnim = SceneObjectUtil::createBreathAnim(img_get->GetTransform(), 1.2f, 0.8f);
        breathAnim.Pause();
    }
    const std::vector<RewardCells::Entry> entries = RewardCells::Parse(reward);
    // Only the first entry is shown; a reward that parses to nothing leaves the cell as it was.
    if (!entries.empty()) {
        ItemCellView* cell = itemCellView->GetComponent<ItemCellView>();
        if (!cell) cell = &itemCellView->AddComponent<ItemCellView>();
        // A failing item costs only its picture: the warning is logged and the mask and take image
        // below are still set.
        try {
            cell->UpdateItemCellView3(entries.front().itemId, entries.front().count);
        } catch (const std::exception& e) {
            host::Log::Warning(std::string("online award: a reward shows no item: ") + e.what());
        }
    }
    img_mask->GetGameObject().SetActive(received);
    text_isget->GetGameObject().SetActive(received);
    img_get->GetGameObject().SetActive(state == Look::CanReceived);
    if (state == Look::CanReceived) {
        breathAnim.Restart();
    } else {
        breathAnim.Pause();
    }
}
