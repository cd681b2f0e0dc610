/*
 * Enters the welfare feature's classes in the catalog: proxies that hold data, decoder tables that
 * feed them from the network, and mediators for the windows and tabs. It also fills the seams
 * through which other features reach this one. The parts are not wired to each other here; the
 * event and recharge decoders, for example, find their proxy through its Current() when a message
 * arrives. A class left out of this list therefore shows up at run time as a lookup that finds
 * nothing, not as a compile error.
 */
#include "features/welfare/RegisterWelfareClasses.h"

#include <memory>
#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/ready/GameReadySeams.h"
#include "features/welfare/NewAreaMessage.h"
#include "features/welfare/RechargeMessage.h"
#include "features/welfare/RechargeProxy.h"
#include "features/welfare/WelfareProxy.h"
#include "features/welfare/WelfareSeamFills.h"
#include "features/welfare/Welfare_Panel_EveryDayAwardProxy.h"
#include "features/welfare/Welfare_Panel_LevelGiftProxy.h"
#include "features/welfare/cards/FirstRechargeMediator_New.h"
#include "features/welfare/cards/FirstRechargeMessage.h"
#include "features/welfare/cards/FirstRechargeProxy.h"
#include "features/welfare/cards/MonthCardBuyMediator.h"
#include "features/welfare/cards/MonthCardMediator.h"
#include "features/welfare/cards/MonthCardMessage.h"
#include "features/welfare/cards/MonthCardProxy.h"
#include "features/welfare/newarea/NewAreaActivityMediator.h"
#include "features/welfare/newarea/NewAreaProxy.h"
#include "features/welfare/newarea/pages/ActivityEntryMediators.h"
#include "features/welfare/newarea/pages/ActivityLuckMediator.h"
#include "features/welfare/newarea/pages/RechargeTotalMediators.h"
#include "features/welfare/newarea/pages/TotalRechargeGoldMediator.h"
#include "features/welfare/recharge/Panel_RechargeMediator.h"
#include "features/welfare/recharge/Panel_RechargeProxy.h"
#include "features/welfare/sevenrank/SevenRankMediator.h"
#include "features/welfare/sevenrank/SevenRankRewardMediator.h"
#include "features/welfare/window/WelfareMediator.h"
#include "features/welfare/window/bowl/Welfare_LoginRewardMediator.h"
#include "features/welfare/window/findback/Welfare_AwardFindMediator.h"
#include "features/welfare/window/findback/Welfare_AwardFindProxy.h"
#include "features/welfare/window/fund/Welfare_LevelFundMediator.h"
#include "features/welfare/window/gift/Welfare_Panel_LevelGiftMediator.h"
#include "features/welfare/window/model/WelfareMessage.h"
#include "features/welfare/window/online/Welfare_OnlineAwardMediator.h"
#include "features/welfare/window/questionnaire/Welfare_QuestionNaireMediator.h"
#include "features/welfare/window/sevenday/WelfareContinuousProxy.h"
#include "features/welfare/window/sevenday/Welfare_sevenDay_Mediator.h"
#include "features/welfare/window/signin/Welfare_Panel_EveryDayAwarMediator.h"

// The entries are grouped by feature, usually with the proxy first, then its decoders, then its
// mediators. A new page belongs in its group, together with its header above.
void RegisterWelfareClasses(ClassCatalog& catalog) {
    catalog.AddProxy<Welfare_Panel_LevelGiftProxy>();
    catalog.AddProxy<Welfare_Panel_EveryDayAwardProxy>();
    catalog.AddProxy<NewAreaProxy>();
    // The function's address is handed over, not called, because the command table it fills is
    // passed in by whoever runs it. These decoders also use VipProxy and RoleInfoProxy, which are
    // not added in this function.
    catalog.AddDecoders(&Message::NewAreaMessage::RegisterDecoders);
    catalog.AddMediator<NewAreaActivityMediator>();
    // The lambda captures nothing and looks the proxy up at each call. It can therefore be set
    // before any NewAreaProxy exists, and a call made while none is registered does nothing.
    // Capturing a pointer here would tie the seam to one instance.
    GameReadySeams::Instance().requestAllActivity = [] {
        if (NewAreaProxy* events = NewAreaProxy::Current()) events->RequestAllActivity();
    };
    catalog.AddProxy<RechargeProxy>();
    // Without this entry the replies for a created order, a delivery and the bought keys would
    // have no decoder from here, and a purchase would stop after the request was sent.
    catalog.AddDecoders(&Message::RechargeMessage::RegisterDecoders);
    catalog.AddProxy<Panel_RechargeProxy>();
    catalog.AddMediator<Panel_RechargeMediator>();
    catalog.AddProxy<WelfareProxy>();
    catalog.AddDecoders(&Message::WelfareMessage::RegisterDecoders);
    // The welfare window and its tabs.
    catalog.AddMediator(
        WelfareMediator::kClassName, [] { return std::make_unique<WelfareMediator>(); },
        WelfareMediator::NAME);
    // This form needs just the type. The welfare window above uses the longer one, which spells
    // out the class name, a factory and the mediator name.
    catalog.AddMediator<Welfare_Panel_EveryDayAwarMediator>();
    catalog.AddMediator<Welfare_Panel_LevelGiftMediator>();
    catalog.AddMediator<Welfare_OnlineAwardMediator>();
    // The new-server event pages and the seven-day ranking.
    catalog.AddMediator<AccumulativeRechargeMediator>();
    catalog.AddMediator<DailyCumulativeRechargeMediator>();
    catalog.AddMediator<SingleOrderRechargeMediator>();
    catalog.AddMediator<DailyRechargeMediator>();
    catalog.AddMediator<ActivityFundMediator>();
    catalog.AddMediator<ActivityConsumeMediator>();
    catalog.AddMediator<ActivityFunctionalMediator>();
    catalog.AddMediator<ActivityLuckMediator>();
    catalog.AddMediator<TotalRechargeGoldMediator>();
    catalog.AddMediator<SevenRankMediator>();
    catalog.AddMediator<SevenRankRewardMediator>();
    // Month and week cards, first recharge.
    catalog.AddProxy<FirstRechargeProxy>();
    catalog.AddDecoders(&Message::FirstRechargeMessage::RegisterDecoders);
    catalog.AddProxy<MonthCardProxy>();
    catalog.AddDecoders(&Message::MonthCardMessage::RegisterDecoders);
    catalog.AddMediator<MonthCardBuyMediator>();
    catalog.AddMediator<MonthCardMediator>();
    catalog.AddMediator<FirstRechargeMediator_New>();
    // The welfare window's seven-day, level-fund and treasure-bowl tabs.
    catalog.AddProxy<WelfareContinuousProxy>();
    catalog.AddMediator<Welfare_sevenDay_Mediator>();
    catalog.AddMediator<Welfare_LevelFundMediator>();
    catalog.AddMediator<Welfare_LoginRewardMediator>();
    // The welfare window's find-back and questionnaire tabs.
    catalog.AddProxy<Welfare_AwardFindProxy>();
    catalog.AddMediator<Welfare_AwardFindMediator>();
    catalog.AddMediator<Welfare_QuestionNaireMediator>();
    // These two calls add no class; they fill seams, as the requestAllActivity assignment above
    // does, so that code elsewhere can use the card shop and item awards without including this
    // feature's headers.
    FillCardShopSeams();
    FillItemAwardSeam();
}
