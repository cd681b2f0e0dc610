// Random table texts through the guild activities' readers of their list columns: the cart lists
// and per-quality costs, the guild lord's opening cost, the guild tasks' stage targets and award
// names, the position list of a cart, and the building table's level lists. The first byte picks
// the reader, the rest is the text. A reader answers or counts a bad entry absent, never a crash or
// a sanitizer report.
// With the last pick the rest is table rows instead: split at NUL bytes into the column texts of a
// dividend row, a guild task, an escort map's carts and costs, the guild lord's opening cost, the
// building levels and parameters 143 and 144, written as the tables' XML and loaded as the client
// loads them; the models then read them as their screens ask. Such an input meets a fresh process.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "core/records/GuildBuildingPo.h"
#include "core/records/SystemParamPo.h"
#include "features/guildwar/GuildTableText.h"
#include "features/guildwar/boss/GangLingZhuProxy.h"
#include "features/guildwar/dividends/GangProfitProxy.h"
#include "features/guildwar/escort/CashCarrierProxy.h"
#include "features/guildwar/tasks/GangTaskProxy.h"
#include "fuzz/FreshProcess.h"
#include "fuzz/QuietFacade.h"
#include "fuzz/TableFolder.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "role/RoleInfoProxy.h"
#include "util/string/StringUtil.h"

namespace {

constexpr std::int32_t kScene = 204002;

enum Column : std::size_t {
    kDividendActivity,
    kDividendCondition,
    kDividendAward,
    kTaskAwardDes,
    kTaskAward,
    kDartsList,
    kUpCostRmb,
    kUpCostCoin,
    kStartMoney,
    kOpenCost,
    kBuildingLevels,
    kBuildingCost,
    kParam143,
    kParam144,
    kColumns
};

std::vector<std::string> Texts(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> texts(kColumns);
    std::size_t index = 0;
    for (std::size_t i = 0; i < size && index < kColumns; ++i) {
        if (data[i] == 0)
            ++index;
        else
            texts[index] += static_cast<char>(data[i]);
    }
    return texts;
}

// One folder for every input; each table input rewrites its bundle.
const std::filesystem::path& Folder() {
    static const std::filesystem::path folder =
        WriteTableFolder("guild_tables", StaticDataManager::kNormalBundle,
                         {{"Config/Normal/GameSystem.xml", "<RECORDS></RECORDS>"}});
    return folder;
}

void WriteTables(const std::vector<std::string>& t) {
    const auto a = [&t](Column column) { return "\"" + XmlAttribute(t[column], ControlBytes::Keep) + "\""; };
    host::BundleWriter writer;
    writer.Add("Config/Normal/GuildDividend.xml",
               "<RECORDS><R id=\"1\" gameSystemId=" + a(kDividendActivity) +
                   " taskConditionNum=" + a(kDividendCondition) + " awardDividend=" + a(kDividendAward) +
                   "/><R id=\"2\" gameSystemId=\"5132\" taskConditionNum=" + a(kDividendCondition) +
                   " awardDividend=\"7\"/></RECORDS>");
    writer.Add("Config/Normal/GuildTask.xml",
               "<RECORDS><R id=\"1\" name=\"甲\" star=\"2\" awardDes=" + a(kTaskAwardDes) +
                   " award=" + a(kTaskAward) + "/></RECORDS>");
    writer.Add("Config/Normal/GuildDarts.xml",
               "<RECORDS><R id=\"" + std::to_string(kScene) + "\" dartsList=" + a(kDartsList) +
                   " upCostRmb=" + a(kUpCostRmb) + " upCostCoin=" + a(kUpCostCoin) +
                   " startMoney=" + a(kStartMoney) + "/></RECORDS>");
    writer.Add("Config/Normal/GuildBoss.xml",
               "<RECORDS><R id=\"1\" name=\"甲\" openCost=" + a(kOpenCost) + "/></RECORDS>");
    writer.Add("Config/Normal/GuildBuilding.xml",
               "<RECORDS><R id=\"1\" name=\"乙\" initLv=\"1\" maxLv=\"5\" needGuildLv=" + a(kBuildingLevels) +
                   " needBuildingLv=" + a(kBuildingLevels) + " costGold=" + a(kBuildingCost) +
                   " costWood=" + a(kBuildingCost) + "/></RECORDS>");
    writer.Add("Config/Normal/GameSystem.xml",
               R"(<RECORDS><R id="5132" name="帮会任务" maxTimes="10"/></RECORDS>)");
    writer.Add("Config/Normal/SystemParam.xml", "<RECORDS><R id=\"143\" param=" + a(kParam143) +
                                                    "/><R id=\"144\" param=" + a(kParam144) + "/></RECORDS>");
    std::string error;
    if (!writer.Write(Folder() / StaticDataManager::kNormalBundle, error)) std::abort();
}

void ReadTables(const std::vector<std::string>& texts) {
    FreshProcess fresh;
    host::ManualClock clock;
    host::Engine engine{clock};
    QuietFacade facade;
    WriteTables(texts);
    host::BundleRegistry::SetFolder(Folder());
    std::string error;
    host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error);
    facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
    facade.RegisterProxy(std::make_unique<GangLingZhuProxy>());
    facade.RegisterProxy(std::make_unique<CashCarrierProxy>());
    facade.RegisterProxy(std::make_unique<GangTaskProxy>());
    facade.RegisterProxy(std::make_unique<GangProfitProxy>());
    RoleBaseInfoVO& role = facade.RetrieveProxy<RoleInfoProxy>()->roleBaseInfo();
    role.guildId = 101;
    role.camp = 1;

    GangProfitProxy* dividends = facade.RetrieveProxy<GangProfitProxy>();
    dividends->CreateMapping();
    dividends->ReceiveGDPValue({{5132, 6}, {5141, 1}});
    for (const std::int32_t activity : {5132, 5141, 0, -1}) {
        (void)dividends->CheckIfCanGet(activity);
        (void)dividends->GenerateBaseValue(activity);
        (void)dividends->GetName(activity);
        (void)dividends->ProgressOf(activity);
    }

    GangTaskProxy* tasks = facade.RetrieveProxy<GangTaskProxy>();
    tasks->SendToServerGetData(false);
    for (const std::int32_t stage : {-1, 0, 1, 3, 99}) tasks->ReceiveStepCount(stage);
    // The reward cells read parameter 144 as the task window draws them.
    StaticDataManager& tables = StaticDataManager::Instance();
    if (const SystemParamPo* param = tables.GetStaticData<SystemParamPo>(GangTaskProxy::StaticAwardId))
        for (const std::string& entry : StringUtil::Split(param->param, ','))
            for (std::size_t i = 0; i < 2; ++i) (void)GuildTableText::IntAt(entry, '|', i, "SystemParam 144");

    CashCarrierProxy* carts = facade.RetrieveProxy<CashCarrierProxy>();
    const std::int32_t first = carts->getFirstCarrier(kScene);
    for (std::int32_t slot = -1; slot < 8; ++slot)
        for (const std::int32_t faction : {1, 2, 3}) {
            const std::int32_t carrier = carts->getCarrierId(kScene, slot, faction);
            (void)carts->getQuality(kScene, carrier);
            (void)carts->getUpgradeGoldCost(kScene, carrier);
            (void)carts->getUpgradeGuildMoneyCost(kScene, carrier);
            (void)carts->getRunCost(kScene, carrier);
            (void)carts->getCashCarrierVo(kScene, carrier);
        }
    (void)carts->getRunCost(kScene, first);

    GangLingZhuProxy* lord = facade.RetrieveProxy<GangLingZhuProxy>();
    lord->AddData();
    if (const GuildBossPo* boss = lord->GetCurchallengePo(1))
        for (std::size_t i = 0; i < 3; ++i) (void)GuildTableText::IntAt(boss->openCost, '|', i, "openCost");

    // The building pages read each level's condition and costs.
    for (const GuildBuildingPo& building : tables.GetStaticData<GuildBuildingPo>()) {
        (void)building.descriptionList.size();
        for (std::int32_t level = building.initLv; level <= building.maxLv && level < 64; ++level) {
            const auto at = static_cast<std::size_t>(level > 0 ? level - 1 : 0);
            for (const std::vector<std::int32_t>* list :
                 {&building.needGuildLvList, &building.needBuildingLvList, &building.costGoldList,
                  &building.costWoodList})
                if (at < list->size()) (void)(*list)[at];
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 7) {
        case 0:
            for (std::int32_t stage = -1; stage < 6; ++stage) (void)GangTaskProxy::StageTarget(text, stage);
            break;
        case 1:
            (void)CashCarrierProxy::GroundPoint(text);
            break;
        case 2:
            for (const std::string& entry : StringUtil::Split(text, ','))
                for (std::size_t i = 0; i < 3; ++i) (void)GuildTableText::IntAt(entry, '|', i, "fuzz");
            break;
        case 3:
            (void)GuildTableText::Ints(text, '|', "fuzz");
            break;
        case 4:
            (void)GuildBuildingPo::ParseLevels(text);
            (void)GuildBuildingPo::SplitLevels(text);
            break;
        case 5:
            (void)GuildTableText::Int(text, "fuzz");
            break;
        default:
            ReadTables(Texts(data + 1, size - 1));
            break;
    }
    return 0;
}
