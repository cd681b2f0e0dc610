/*
 * Runs one query button against the rumour model. Update and OnClick each look the slot up again
 * by Index through SlotOf, so no slot pointer is kept between frames and a replaced slot is picked
 * up at once. The price comes from the RumorPrice entry with the same number. A click that can be
 * paid sends a request through RumorProxy; this code changes neither the slot's state nor the
 * balance itself.
 */
#include "features/quests/rumor/RumorWItem.h"

#include <any>
#include <memory>
#include <optional>
#include <vector>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/quests/rumor/RumorPrices.h"
#include "features/quests/rumor/RumorProxy.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "ui/view/BaseUIView.h"
#include "ui/view/RowWidget.h"

namespace {

std::shared_ptr<RumorV2Svo> SlotOf(std::int32_t index) {
    RumorProxy* rumors = RumorProxy::Current();
    return rumors ? rumors->GetV2SvoByIndex(index) : nullptr;
}

}  // namespace

void RumorWItem::Bind(BaseUIView& view, const std::string& path, std::int32_t index) {
    m_GoContent = &view.DeclareWidget<host::CanvasGroup>(path + "/m_GoContent");
    m_GoPrice = &view.DeclareWidget<host::CanvasGroup>(path + "/m_GoContent/Price");
    m_Icon = &view.DeclareWidget<host::Image>(path + "/m_GoContent/Price/m_Icon");
    m_Txt = &view.DeclareWidget<host::Text>(path + "/m_GoContent/Price/m_Txt");
    m_Btn = &view.DeclareWidget<host::Button>(path + "/m_Btn");
    m_GoFinish = &view.DeclareWidget<host::CanvasGroup>(path + "/m_GoFinish");
    Index = index;
    // The button is a part of the view: it answers while the view lives.
    BindClick(m_Btn, host::Handle<BaseUIView>(&view), [this](BaseUIView&) { OnClick(); });
}

void RumorWItem::Update() {
    if (!m_Btn) return;
    const std::shared_ptr<RumorV2Svo> slot = SlotOf(Index);
    // An unasked slot shows price and button, an asked one only the button, and a missing slot
    // only the finish mark. m_GoPrice lies inside m_GoContent, so it vanishes with it.
    SetShown(m_GoContent, slot && slot->State == RumorV2Svo::kUnasked);
    SetShown(m_GoFinish, !slot);
    SetShown(m_Btn, slot != nullptr);
    SetShown(m_GoPrice, slot != nullptr);
    if (!slot) return;
    const std::optional<RumorPrice> price = RumorPrice::Entry(Index);
    m_Txt->text = price ? price->Shown() : std::string();
}

void RumorWItem::OnClick() {
    const std::shared_ptr<RumorV2Svo> slot = SlotOf(Index);
    // The button stays shown for an asked slot, so a click on it has to be ignored here.
    if (!slot || slot->State != RumorV2Svo::kUnasked) return;
    const std::optional<RumorPrice> price = RumorPrice::Entry(Index);
    if (!price) return;
    const std::int32_t balance = price->Balance();
    // A balance equal to the price is enough. With a price of 50 and a balance of 30 the exchange
    // is opened with 20, and no query is sent.
    if (balance < price->amount) {
        host::UserLines::Say("hearsay slot " + std::to_string(Index) + ": the query costs " +
                             price->amountText + ", " + std::to_string(price->amount - balance) + " short");
        NotifyFacade(NotificationConstant::OPEN_PE_SILVER,
                     std::vector<std::any>{std::int32_t{price->amount - balance}, std::any()});
        return;
    }
    host::UserLines::Say("hearsay slot " + std::to_string(Index) + ": pays " + price->amountText + " to ask");
    if (RumorProxy* rumors = RumorProxy::Current()) rumors->RequestHearsayQuery(slot->Id);
    if (OnClickUse) OnClickUse();
}
