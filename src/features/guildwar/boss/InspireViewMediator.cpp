/*
 * Shows one boss's inspire terms and carries a click through confirmation to the server request.
 * OnShow stores the boss id, and Draw copies that boss's row and splits its price into the fields
 * that Confirm and Inspire read later, so Draw must have run before either. The bonus is not
 * raised locally: a refresh notification calls Draw again with the proxy's new number.
 */
#include "features/guildwar/boss/InspireViewMediator.h"

#include <array>

#include "core/constants/NotificationConstant.h"
#include "features/guildwar/GuildTableText.h"
#include "features/guildwar/boss/GangLingZhuProxy.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "ui/dialog/MessageBox.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"

namespace {
using N = NotificationConstant;
}  // namespace

InspireViewMediator::InspireViewMediator()
    : TableMediator(NAME), self_(std::make_shared<InspireViewMediator*>(this)) {
    UIViewLoader::RegisterView<InspireView>(InspireView::kAssetName, {InspireView::kAssetName});
}

// Message box and click callbacks that lock the cell later find null here and do nothing.
InspireViewMediator::~InspireViewMediator() { *self_ = nullptr; }

host::InterestTable<InspireViewMediator> InspireViewMediator::Interests() {
    using M = InspireViewMediator;
    return {
        {N::GANGLINGZHU_INSPIREVIEWSHOW, &M::OnShow},
        {N::GANG_INSPIRE_REFRESH, &M::Draw},
    };
}

std::string InspireViewMediator::Numeral(std::int32_t value) {
    static constexpr std::array<const char*, 10> kNumerals = {"一", "二", "三", "四", "五",
                                                              "六", "七", "八", "九", "十"};
    if (value < 1 || value > 10) return {};
    return kNumerals[static_cast<std::size_t>(value - 1)];
}

void InspireViewMediator::OnShow(std::int32_t bossId) {
    proxy = GangLingZhuProxy::Current();
    CurBossId = bossId;
    // An open window is redrawn for the new boss id instead of being opened again.
    if (mypanel()) {
        Draw();
        return;
    }
    OpenScreenFor<InspireView>(self_, InspireView::kPath, {CanvasLayerOption::System, false, false, false},
                               &InspireViewMediator::OnViewLoaded);
}

void InspireViewMediator::OnViewLoaded(InspireView& view) {
    view_ = &view;
    // Draw writes through the widget pointers, so they must be bound first.
    view.DeclareWidgets();
    Draw();
}

void InspireViewMediator::Draw() {
    InspireView* view = mypanel();
    if (!view || !proxy) return;
    const GuildBossPo* row = proxy->GetCurchallengePo(CurBossId);
    if (!row) return;
    po = *row;
    // A cap outside 1 to 10 has no numeral: the rule then names the number itself.
    const std::string cap = Numeral(po.inspireLimit);
    view->text_percent->text =
        "百分之一的伤害，最多可增加百分之" + (cap.empty() ? std::to_string(po.inspireLimit) : cap) + "的伤害";
    view->Text_hurt->text = std::to_string(proxy->inspirenum) + "%";
    // The price reads as currency, bar, amount: "2|100" gives currency 2 and cost 100. A missing
    // or unreadable part counts as 0.
    const std::vector<std::string> price = StringUtil::Split(po.inspireCost, '|');
    currency_ = price.empty() ? 0 : GuildTableText::Int(price[0], "inspireCost").value_or(0);
    Curcost = price.size() < 2 ? 0 : GuildTableText::Int(price[1], "inspireCost").value_or(0);
    // Kept for the confirmation text, which thus quotes the bonus last drawn.
    CurImprove = proxy->inspirenum;
    view->Text_cost->text = price.size() < 2 ? std::string() : price[1];
    view->Img_gold->sprite = host::Sprite{.atlas = "SpriteSheet/icon", .name = std::to_string(currency_)};
    std::weak_ptr<InspireViewMediator*> self = self_;
    BindClick(view->Btn_Close, self, &InspireViewMediator::Close);
    BindClick(view->Btn_Insper, self, &InspireViewMediator::Confirm);
}

void InspireViewMediator::Confirm() {
    std::weak_ptr<InspireViewMediator*> self = self_;
    MessageBox::Show(
        "",
        "确定要消耗" + std::to_string(Curcost) + "使全体帮会成员伤害提高1%？\n当前一共提高 " +
            std::to_string(CurImprove) + "%",
        [self] {
            // The box may be answered after the mediator is gone, hence the weak pointer.
            if (const auto m = self.lock(); m && *m) (*m)->Inspire();
        },
        MessageBoxStyleType::OK_CANCLE_SPECIAL_0, {}, {}, 30, "土豪任性", "取消", CanvasLayerOption::Overlay);
}

// Checks again after the confirmation, since points and bonus may have changed while the box was
// open. Payment is checked first, so a player short of points at the cap sees the shortage
// message.
void InspireViewMediator::Inspire() {
    if (!proxy) return;
    const ResourcePointProxy* points = ResourcePointProxy::Current();
    if (!points || points->getPoint(currency_) < Curcost) {
        PopTips::ShowPopTips("元宝不足");
        return;
    }
    if (proxy->inspirenum == po.inspireLimit) {
        PopTips::ShowPopTips("鼓舞Buff最多增加上限" + std::to_string(po.inspireLimit) + "%");
        return;
    }
    if (RoleInfoProxy* role = RoleInfoProxy::Current()) proxy->requestInspire(role->roleBaseInfo().guildId);
}

void InspireViewMediator::Close() {
    if (!mypanel()) return;
    view_.Reset();
    UIManager::HideUI(InspireView::kAssetName, true, false);
}
