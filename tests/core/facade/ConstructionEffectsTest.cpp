/*
 * Builds the whole facade and checks what its constructors leave outside it: data models and
 * updaters in DataModelManager, subscriptions on the message bus, and the record of proxies each
 * class looked up. Factories run inside the first GameFacade::Instance(), so a test must replace a
 * class in the catalog before that call. Probe classes write to the shared journal or the log,
 * which shows the order of resets and of data initialisation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "FacadeFixture.h"
#include "core/bus/Notifier.h"
#include "core/facade/ConstructorLookups.h"
#include "core/facade/RegistrationTable.h"
#include "features/circle/photo/TakePhotoMediator.h"
#include "features/companions/model/TovanProxy.h"
#include "features/team/TeamTargetSelectMediator.h"
#include "hud/MainCenterMediator.h"

namespace {

// The facade's proxies that keep no per-login state, and the mediators that do.
const std::set<std::string> kProxiesWithoutModel = {
    "GrowStrongerProxy",   "TovanRecruitProxy",      "GangLingZhuProxy",  "ElfProxy",
    "Panel_RechargeProxy", "GameReadyProxy",         "KnightIslandProxy", "SwornProxy",
    "RefineProxy",         "Welfare_AwardFindProxy", "MonthCardProxy",
};

// The order counts, because the list is compared element by element with the registered models. A
// mediator that starts to register itself belongs here at its place in the table, and the count of
// 65 below goes up with it.
const std::vector<std::string> kMediatorModels = {
    "RoleEquipListMediator",
    "BagPackMediator",
    "ParcelMediator",
    "SellOrDecomposeMediator",
    "ShopViewMediator",
    "WarehouseMediator",
    "StoveMediator",
    "BagPopUpMediator",
    "CultureStoveMediator",
    "TempBagMediator",
    "FriendFunctionMediator",
    "SeeEquipmentMediator",
    "ReviveMediator",
    "NoviceMediator",
    "NavigationMediator",
    "GemSynthesisMediator",
    "OrdinarySynthesisMediator",
    "QuickSynthesisMediator",
    "GemQuickUpLevelMediator",
    "ChooseGemMediator",
    "StallMediator",
    "ShelvesMediator",
    "FilterMediator",
    "StallSearchMediator",
    "StallTipMediator",
    "StallTaxesInfoMediator",
    "StallShelvesMediator",
    "StallProfitMediator",
    "StallBuyMediator",
    "SetFilterMediator",
    "RankMediator",
    "CurrencyExchangeMediator",
    "DivinationMediator",
    "SoulStoneMediator",
    "SoulStoneSetUpMediator",
    "SoulStoneUpgradeMediator",
    "SoulStoneClearMediator",
    "SoulStoneMeltingMediator",
    "SoulStoneMakeMediator",
    "SoulStonePokedexMediator",
    "SoulStoneUpStageMediator",
    "SoulStoneTransferMediator",
    "SoulStoneDecomposeMediator",
    "SoulStoneAttributeMediator",
    "ChooseAffixMediator",
    "TovanDaoPracticeMediator",
    "TovanViewMediator",
    "TovanShowViewMediator",
    "TovanCultureViewMediator",
    "TovanInfoViewMediator",
    "TovanDevourViewMediator",
    "TovanPotentialViewMediator",
    "TovanAlbumViewMediator",
    "TovanRecruitViewMediator",
    "TovanRebirthViewMediator",
    "PinchthefaceMediator",
    "ChoosePaintingQualityMediator",
    "DailyCumulativeRechargeMediator",
    "AccumulativeRechargeMediator",
    "SingleOrderRechargeMediator",
    "DailyRechargeMediator",
    "XingGeMediator",
    "XingGeChangeMediator",
    "XingGeBuffMediator",
    "XingGeValueChangeMediator",
};

// Takes the HUD's row but fetches only the first of the proxies its row asks for.
class ForgetfulMainCenter : public host::Mediator {
public:
    // Runs while the facade is still being built, so Instance() hands back the unfinished facade.
    // TeamProxy is already there because the proxies are made before the mediators.
    ForgetfulMainCenter() : host::Mediator("MainCenterMediator") {
        GameFacade::Instance().RetrieveProxy("TeamProxy");
    }
};

// IDataModel is not derived from the host classes, so dynamic_cast crosses from one base of the
// object to the other. The prefix keeps a proxy and a mediator of the same name apart:
// "FactionBonfireProxy" is registered as both.
std::string NameOf(IDataModel* model) {
    if (auto* proxy = dynamic_cast<host::Proxy*>(model)) return "proxy " + proxy->GetProxyName();
    if (auto* mediator = dynamic_cast<host::Mediator*>(model))
        return "mediator " + mediator->GetMediatorName();
    return "(other)";
}

TEST_F(FacadeTest, DataModelsRegisterInTheTablesOrderProxiesFirst) {
    // The returned facade is not needed here; building it makes the constructors register their
    // models.
    GameFacade::Instance();

    std::vector<std::string> expected;
    // Rows are left out by class name but listed by registered name, and the two can differ: the
    // class GuildBattlePreProxy is expected as "proxy GangProxyGuildBattlePreProxy". With 121 rows
    // and 11 classes left out, 110 proxies remain.
    for (const Registration& row : RegistrationTable::Proxies())
        if (!kProxiesWithoutModel.count(std::string(row.className)))
            expected.push_back("proxy " + std::string(row.name));
    for (const std::string& mediator : kMediatorModels) expected.push_back("mediator " + mediator);
    // The race's model, the sworn group model and the temperament reset at logout and role
    // selection too, three more than the overview's 107.
    ASSERT_EQ(expected.size(), 110u + 65u);

    std::vector<std::string> actual;
    for (IDataModel* model : DataModelManager::DataModels()) actual.push_back(NameOf(model));
    EXPECT_EQ(actual, expected);

    ASSERT_EQ(DataModelManager::DataUpdaters().size(), 1u);
    // The cast turns the proxy pointer into the address of its IDataUpdater part, which is what
    // the registry holds and may differ from the address of the proxy itself.
    EXPECT_EQ(DataModelManager::DataUpdaters()[0],
              static_cast<IDataUpdater*>(GameFacade::Instance().RetrieveProxy<TovanProxy>("TovanProxy")));
}

// A data model whose reset the journal records.
class ResetProbe : public ModelProbe {
public:
    explicit ResetProbe(const char* name) : ModelProbe(name) {}
    // Writes only its name, so the journal gives the order of the resets and shows a model that is
    // reset twice.
    void Reset() override { Journal().push_back(GetProxyName()); }
};

TEST_F(FacadeTest, ALogoutResetsTheModelsInTheTablesOrderAndKeepsTheObjects) {
    // Filed in the opposite order to the table's, which alone decides.
    for (const char* name : {"RoleInfoProxy", "SettingProxy", "FriendFunctionProxy"}) {
        // The factory runs later, inside Instance(), when the loop variable is gone, so it
        // captures the pointer by value. The string literal behind the pointer lives as long as
        // the program.
        Catalog().ReplaceProxy(name, [name] { return std::make_unique<ResetProbe>(name); });
    }
    GameFacade& facade = GameFacade::Instance();
    host::Proxy* roleInfo = facade.RetrieveProxy("RoleInfoProxy");
    // The journal is one static vector shared by every test in the program and is not emptied by
    // the fixture, so older entries have to go before the reset.
    Journal().clear();

    DataModelManager::ResetDataModel();

    EXPECT_EQ(Journal(), (std::vector<std::string>{"FriendFunctionProxy", "SettingProxy", "RoleInfoProxy"}));
    // The same address before and after shows that a logout resets the proxy in place, so pointers
    // to it stay valid.
    EXPECT_EQ(facade.RetrieveProxy("RoleInfoProxy"), roleInfo);
    EXPECT_EQ(facade.Proxies().size(), 121u);
}

// The lookups are held against the data, not against the classes: each class's constructor must
// fetch what its row's data says, in that order.
TEST_F(FacadeTest, EveryConstructorLooksUpWhatItsRowsDataSaysAndFindsIt) {
    GameFacade& facade = GameFacade::Instance();
    // Counts how many rows name each class. The usual count is 1, but MakeViewMediator has two
    // rows, at 121 and 149.
    std::map<std::string_view, int> rowsOfClass;
    for (const Registration& row : RegistrationTable::Proxies()) ++rowsOfClass[row.className];
    for (const Registration& row : RegistrationTable::Mediators()) ++rowsOfClass[row.className];
    for (const auto& [className, rows] : rowsOfClass) {
        std::vector<std::string> expected;
        // A class is constructed once for each of its rows, and the record adds up over all its
        // constructions. With two rows and lookups A and B, the expected record is A, B, A, B.
        for (int i = 0; i < rows; ++i)
            for (std::string_view proxy : ConstructorLookups::Of(className)) expected.emplace_back(proxy);
        EXPECT_EQ(facade.LookupsWhileBuilt(className), expected) << className;
        // This asks the finished facade, so it proves that the name exists, not that the proxy was
        // already there when the constructor asked.
        for (const std::string& proxy : expected)
            EXPECT_NE(facade.RetrieveProxy(proxy), nullptr) << className << " looks up " << proxy;
    }

    // The data itself: 2 proxies and 177 mediators look proxies up, all of them classes of the table.
    int proxiesLooking = 0, mediatorsLooking = 0;
    for (const ConstructorLookups::Row& row : ConstructorLookups::All()) {
        // A class unknown to both tables would fall through the proxy test below and be counted as
        // a mediator, so the loop stops here instead.
        ASSERT_TRUE(rowsOfClass.count(row.className)) << row.className;
        const bool isProxy =
            std::any_of(RegistrationTable::Proxies().begin(), RegistrationTable::Proxies().end(),
                        [&](const Registration& r) { return r.className == row.className; });
        // The conditional yields one of the two counters itself, not a copy, so the increment
        // reaches the chosen one.
        ++(isProxy ? proxiesLooking : mediatorsLooking);
    }
    EXPECT_EQ(proxiesLooking, 2);
    EXPECT_EQ(mediatorsLooking, 177);
    for (const char* name : {"WelfareProxy", "QOVActivitypanelBossViewProxy"})
        EXPECT_EQ(facade.LookupsWhileBuilt(name), std::vector<std::string>{"RoleInfoProxy"}) << name;
    // Row data and constructor could change together and still agree in the loop above; this
    // spelled-out list of eight holds both to a fixed order.
    EXPECT_EQ(facade.LookupsWhileBuilt("MainCenterMediator"),
              (std::vector<std::string>{"TeamProxy", "NewTaskProxy", "RoleInfoProxy", "ItemProxy",
                                        "QOVActivityBattleProxy", "GangProxy", "DragonProxy", "TovanProxy"}));
}

// A class whose constructor strays from its row's data is caught: the record is of the
// construction, not of the data.
TEST_F(FacadeTest, AConstructorThatSkipsALookupOfItsRowIsSeen) {
    Catalog().ReplaceMediator("MainCenterMediator", [] { return std::make_unique<ForgetfulMainCenter>(); });
    GameFacade& facade = GameFacade::Instance();
    // The record holds the one lookup that was made, although the row's data asks for eight.
    EXPECT_EQ(facade.LookupsWhileBuilt("MainCenterMediator"), std::vector<std::string>{"TeamProxy"});
    EXPECT_NE(facade.LookupsWhileBuilt("MainCenterMediator").size(),
              ConstructorLookups::Of("MainCenterMediator").size());
}

TEST_F(FacadeTest, BusSubscriptionsOfTheHudThePhotoModeAndTheTeamTargets) {
    GameFacade& facade = GameFacade::Instance();

    auto* center = facade.RetrieveMediator<MainCenterMediator>("MainCenterMediator");
    ASSERT_NE(center, nullptr);
    const std::vector<MessageItem>* items = MessagerMgr::getInstance().itemsOf("MAIN_UI_COMPLETE");
    ASSERT_NE(items, nullptr);
    // Exactly one receiver: a second subscription by the same mediator would make it handle each
    // message twice.
    ASSERT_EQ(items->size(), 1u);
    EXPECT_EQ((*items)[0].reciver, center);
    // Nothing is asserted on the effect; the handler only has to run and return on a freshly built
    // facade.
    MessagerMgr::getInstance().sendMessage("MAIN_UI_COMPLETE");

    auto* photo = facade.RetrieveMediator<TakePhotoMediator>("TakePhotoMediator");
    auto* targets = facade.RetrieveMediator<TeamTargetSelectMediator>("TeamTargetSelectMediator");
    ASSERT_NE(photo, nullptr);
    ASSERT_NE(targets, nullptr);
    EXPECT_EQ(photo->SubscriptionNotifier().Target(), photo);
    EXPECT_EQ(targets->SubscriptionNotifier().Target(), targets);

    // Rebuilding the facade leaves nothing behind on the buses or in the reset registry.
    GameFacade::ResetForTests();
    // The facade is gone from here on, so facade, center, photo and targets must not be used any
    // more. The bus still knows the message name and gives an empty list for it.
    EXPECT_TRUE(MessagerMgr::getInstance().itemsOf("MAIN_UI_COMPLETE")->empty());
    EXPECT_TRUE(DataModelManager::DataModels().empty());
    EXPECT_TRUE(DataModelManager::DataUpdaters().empty());
    EXPECT_EQ(host::Facade::Current(), nullptr);
}

// Writes its data initialisation to the log stream.
class InitProbe : public host::Proxy {
public:
    explicit InitProbe(const char* name) : host::Proxy(name) {}
    void initData() override { host::Log::Info(GetProxyName() + ".initData"); }
};

TEST_F(FacadeTest, DataInitialisationRunsInRegistrationOrderLevelGiftsBeforeDailyAwards) {
    // The list is deliberately not in table order: OperateProxy comes first here and last in the
    // expected lines, being row 121. Level gifts and daily awards are rows 94 and 95.
    for (const char* name : {"OperateProxy", "WelfareContinuousProxy", "GrowStrongerProxy",
                             "Welfare_Panel_LevelGiftProxy", "Welfare_Panel_EveryDayAwardProxy"}) {
        Catalog().ReplaceProxy(name, [name] { return std::make_unique<InitProbe>(name); });
    }
    // The wedding confirmation reads its vows from the tables at initialisation; this facade has none.
    Catalog().ReplaceProxy("MarryConfirmProxy",
                           [] { return std::make_unique<host::Proxy>("MarryConfirmProxy"); });
    GameFacade& facade = GameFacade::Instance();
    std::vector<std::string> lines;
    // Subscribing after the build keeps lines logged by constructors out of the list.
    host::Log::Subscribe(
        [&](const std::string& message, const std::string&, host::LogType) { lines.push_back(message); });

    facade.intiData();

    // The whole list is compared, so a line logged by any other proxy during the call would fail
    // the test as well.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "GrowStrongerProxy.initData",
                         "Welfare_Panel_LevelGiftProxy.initData",
                         "Welfare_Panel_EveryDayAwardProxy.initData",
                         "WelfareContinuousProxy.initData",
                         "OperateProxy.initData",
                     }));
}

}  // namespace
