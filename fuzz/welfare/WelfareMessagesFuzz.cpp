// Random runs of server messages through the welfare decoder: each message a length byte, then the
// message (command id first, then the body), dispatched through the command table as the network
// manager does, so that the sign-in and seven-day states (17205), the taken gifts (17204), the
// almanac (17207, 17208), the find-back list and takes (25000, 25001), the questionnaire (26000,
// 26001), the online time and rewards (29002, 29003) and the fund and bowl (15200, 15201) each
// read or fail as malformed data on the model the messages before left, never a crash or a
// sanitizer report. After each message the model's rules are asked what the tabs ask: the tab list,
// the online rewards and states, the fund and bowl states and their takes, the seven-day day and
// the find-back checks. Every input meets a fresh process.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "core/data/StaticDataManager.h"
#include "core/net/CommandManager.h"
#include "features/welfare/WelfareProxy.h"
#include "features/welfare/Welfare_Panel_EveryDayAwardProxy.h"
#include "features/welfare/Welfare_Panel_LevelGiftProxy.h"
#include "features/welfare/window/findback/Welfare_AwardFindProxy.h"
#include "features/welfare/window/model/WelfareMessage.h"
#include "features/welfare/window/sevenday/WelfareContinuousProxy.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/MessageRuns.h"
#include "fuzz/TableFolder.h"
#include "host/bundle/BundleRegistry.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "role/RoleInfoProxy.h"

namespace {

const std::filesystem::path& Tables() {
    static const std::filesystem::path folder = [] {
        return WriteTableFolder(
            "welfare_messages", StaticDataManager::kNormalBundle,
            {{"Config/Normal/SystemParam.xml", R"(<RECORDS><R id="354" name="a" param="600|x|1800||3600"/>)"
                                               R"(<R id="353" name="b" param="1|2,,3|x"/>)"
                                               R"(<R id="141" name="c" param="1|1,2,3|x,4,5,6,|7"/>)"
                                               R"(<R id="142" name="d" param="1|1,2|2"/></RECORDS>)"},
             {"Config/Normal/AwardRetrieve.xml",
              R"(<RECORDS><R id="2" systemId="5102" minLevel="1" maxLevel="9" freeRetrieveAward="" itemRetrieveAward="" retrieveItem="105601"/>)"
              R"(<R id="2" systemId="0" minLevel="1" maxLevel="9" freeRetrieveAward="" itemRetrieveAward="" retrieveItem="-1"/></RECORDS>)"},
             {"Config/Normal/NewLvConfig.xml",
              R"(<RECORDS><R id="10" lvUpAward="1|2,x"/><R id="20" lvUpAward=""/><R id="30" lvUpAward="5"/></RECORDS>)"},
             {"Config/Normal/MutualFund.xml",
              R"(<RECORDS><R id="1" Typa="1" Condition="10" Cinfo="" icon="x" ItemID="1|2" ItemDrop=""/>)"
              R"(<R id="2" Typa="1" Condition="-5" Cinfo="" icon="" ItemID="" ItemDrop=""/>)"
              R"(<R id="3" Typa="3" Condition="1" Cinfo="" icon="" ItemID="" ItemDrop=""/>)"
              R"(<R id="101" Typa="2" Condition="1" Cinfo="a" icon="" ItemID="1|1" ItemDrop=""/>)"
              R"(<R id="101" Typa="2" Condition="2" Cinfo="b" icon="" ItemID="" ItemDrop=""/>)"
              R"(<R id="103" Typa="2" Condition="3" Cinfo="c" icon="" ItemID="" ItemDrop=""/></RECORDS>)"}});
    }();
    return folder;
}

struct World : FuzzWorld {
    World() : FuzzWorld(Tables()) {
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<WelfareProxy>());
        // The tab proxies the decoder hands the sign-in, gift, seven-day and find-back texts to.
        facade.RegisterProxy(std::make_unique<Welfare_Panel_EveryDayAwardProxy>());
        facade.RegisterProxy(std::make_unique<Welfare_Panel_LevelGiftProxy>());
        facade.RegisterProxy(std::make_unique<WelfareContinuousProxy>());
        facade.RegisterProxy(std::make_unique<Welfare_AwardFindProxy>());
        const CommandManager::Registration decoders[] = {&Message::WelfareMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World world;
    WelfareProxy& welfare = *WelfareProxy::Current();
    DispatchMessageRuns(data, size, [&] {
        welfare.IsShowOtherWelfareBtn();
        for (std::size_t i = 0; i < 6; ++i) (void)welfare.OnlineRewardAt(i);
        if (welfare.onLineAward) welfare.AddOnLineState(welfare.reached);
        (void)welfare.IsCloseOnLineView();
        (void)welfare.IsShowRedPoint();
        welfare.ChangeState(welfare.reached);
        (void)welfare.isFundRewardCanTake();
        (void)welfare.isAllFunTaked();
        welfare.updateFundLevel();
        (void)welfare.isAllLoginRewardTake();
        (void)welfare.isLoginRewardRedPointShow();
        const std::int32_t latest = welfare.getLatestLoginReward();
        for (std::int32_t id : {latest - 1, latest, latest + 1}) welfare.requestTakeLoginReward(id);
        for (std::int32_t id : {0, 1, 2, 3}) welfare.requestTakeFund(id);
        if (welfare.listFunds) {
            for (LevelFundVO& row : *welfare.listFunds) (void)row.getState();
        }
        if (const WelfareContinuousProxy* sevenDay = WelfareContinuousProxy::Current()) {
            (void)WelfareContinuousProxy::activityEnd(sevenDay->reward);
            (void)WelfareContinuousProxy::calServerDay(sevenDay->reward, sevenDay->time);
        }
        if (const Welfare_AwardFindProxy* findBack = Welfare_AwardFindProxy::Current()) {
            (void)findBack->isAllRewardFindBack();
            (void)findBack->IsHaveGetFreeAward();
            (void)findBack->IsHaveItemAward(105601);
        }
        if (welfare.listLoginRewards) {
            for (const LoginRewardVO& day : *welfare.listLoginRewards) (void)day.getState();
        }
    });
    return 0;
}
