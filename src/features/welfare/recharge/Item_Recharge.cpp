/*
 * Fills one recharge card from a product row and starts its purchase. UpdateUI keeps a copy of the
 * row and sets the texts, marks and bonus from it, asking the recharge model whether the first
 * purchase is already made. The tap handler wired in OnBound works on that kept row: it looks up a
 * VIP ticket for the product, has the VIP model check it, and then asks for the order.
 */
#include "features/welfare/recharge/Item_Recharge.h"

#include <string>
#include <string_view>

#include "base/sprite/SpriteLoader.h"
#include "core/data/StaticDataManager.h"
#include "core/records/SystemParamPo.h"
#include "features/welfare/RechargeProxy.h"
#include "features/welfare/RechargeSeams.h"
#include "host/log/Log.h"
#include "host/mvc/FacadeLookup.h"
#include "host/widgets/RectTransform.h"
#include "role/VipProxy.h"
#include "ui/view/RowWidget.h"
#include "util/string/StringUtil.h"

namespace {

constexpr float kLowIconY = 5;
constexpr float kHighIconY = 25;
constexpr std::int32_t kBonusOnlyType = 2;
constexpr std::int32_t kCardType = 1;

}  // namespace

std::string Item_Recharge::FirstAmount(const std::string& entries) {
    // Example: "3|600,5|20" is cut at the comma to "3|600" and after the bar to "600". Without a
    // comma the whole text is the entry, and an entry without a bar is returned as it is.
    const std::string_view first = std::string_view(entries).substr(0, entries.find(','));
    const std::size_t bar = first.find('|');
    return std::string(bar == std::string_view::npos ? first : first.substr(bar + 1));
}

std::optional<std::int32_t> Item_Recharge::VipTicketOf(std::int32_t key) {
    const SystemParamPo* row = nullptr;
    try {
        row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(kVipTicketParam);
    } catch (const std::exception& error) {
        host::Log::Error(std::string("Item_Recharge: the system parameters cannot be read: ") + error.what());
    }
    if (!row) return std::nullopt;
    const std::string wanted = std::to_string(key);
    std::string_view rest = row->param;
    // Example: in "101|102|103|104", key 102 is at place 1 and gives 5; 103 gives 6, and so does
    // 104, because places past the table use its last value. Entries are compared as text, so
    // "0102" would not match 102. The match is tested before the end of the list, so the last
    // entry counts too.
    for (std::size_t place = 0;; ++place) {
        const std::size_t bar = rest.find('|');
        if (rest.substr(0, bar) == wanted) return kVipTickets[std::min(place, kVipTickets.size() - 1)];
        if (bar == std::string_view::npos) return std::nullopt;
        rest.remove_prefix(bar + 1);
    }
}

void Item_Recharge::OnBound() {
    // Cleared first, so that binding again does not make one tap buy twice.
    Btn_Main->onClick.RemoveAllListeners();
    host::Handle<Item_Recharge> self(this);
    Btn_Main->onClick.AddListener([self] {
        if (Item_Recharge* card = self.Get()) card->OnClickBtn_Main();
    });
}

void Item_Recharge::UpdateUI(const RechargePo& po, std::optional<std::int32_t> daysLeft) {
    Bind();
    mPo = po;
    Text_TitleName->text = po.titleName;
    Text_Des->text = po.des;
    SetShown(Text_Des, po.type != kBonusOnlyType);

    // Both branches set the text and the currency icon, so a card filled again keeps neither from
    // the row before.
    if (!po.getMoneyNum.empty()) {
        Text_GetNum->text = FirstAmount(po.getMoneyNum);
        SetShown(Image_GetMoneyType, true);
    } else {
        Text_GetNum->text.clear();
        SetShown(Image_GetMoneyType, false);
    }

    if (auto* rect = Image_Icon->GetGameObject().GetComponent<host::RectTransform>()) {
        // Just the height depends on the type; the icon's horizontal place is kept.
        glm::vec2 at = rect->AnchoredPosition();
        at.y = po.type == kBonusOnlyType ? kLowIconY : kHighIconY;
        rect->SetAnchoredPosition(at);
    }
    Image_Icon->sprite = SpriteLoader::LoadSprite(kAtlas, po.icon).value_or(host::Sprite{});
    // The native size comes from the sprite, so this has to follow the assignment.
    Image_Icon->SetNativeSize();

    if (po.type == kCardType && daysLeft) {
        Text_LeftDay->SetMarkup(host::Markup::Own("剩<color=#" + std::string(kDaysColour) + ">" +
                                                  std::to_string(*daysLeft) + "</color>天"));
        SetShown(Image_Buy, true);
    } else {
        Text_LeftDay->text.clear();
        SetShown(Image_Buy, false);
    }

    // An empty or unreadable value counts as 0 and hides both marks; 1 and 2 each show one of
    // them.
    const std::int32_t recommond = StringUtil::TryParseInt(po.recommond).value_or(0);
    SetShown(Image_Recommond, recommond == 1);
    SetShown(ImageFreePlay, recommond == 2);

    const RechargeProxy* recharge = RechargeProxy::Current();
    if (po.bFirstCharge && !po.firstReward.empty()) {
        // Without a recharge model the product counts as not bought, so the first-purchase mark
        // and bonus are shown.
        const bool bought = recharge && recharge->IsBought(po.KeyID);
        SetShown(firstRecharge, !bought);
        Text_Reward->text = bought ? FirstAmount(po.reward) : FirstAmount(po.firstReward);
        SetShown(Image_RewardBG, true);
    } else if (!po.bFirstCharge && !po.reward.empty()) {
        Text_Reward->text = FirstAmount(po.reward);
        SetShown(Image_RewardBG, true);
    } else {
        Text_Reward->text.clear();
        SetShown(Image_RewardBG, false);
    }
}

void Item_Recharge::OnClickBtn_Main() {
    if (!mPo) return;
    // A product the list does not name skips the VIP check. For a listed one, a missing VIP model
    // or a failed check ends the tap before an order is asked for. KeyID finds the ticket, while
    // the order is made with id.
    if (const std::optional<std::int32_t> ticket = VipTicketOf(mPo->KeyID)) {
        VipProxy* vip = host::Registered<VipProxy>();
        if (!vip) {
            host::Log::Warning("Item_Recharge: no VIP model to check ticket " + std::to_string(*ticket));
            return;
        }
        if (!vip->VipDetect2(*ticket, true)) return;
    }
    // The adapter the package logged in with asks for the order; none means no way to pay.
    if (!RechargeSeams::Instance().getOrder(mPo->id))
        host::Log::Warning("Item_Recharge: no store channel for recharge " + std::to_string(mPo->id));
}
