// The activity table's texts from outside: an input is seven texts split at zero bytes (an
// activity's open times, its week days, its award list, the parameters naming the sect NPCs by
// clan and the three point items, and a lord's description and award list), written as the tables
// the client reads. The open checks, the next start, the score, the time values, the open tip, the
// sect route for every clan, the details' day and span text, the week's columns, a cell's time
// text, the lords' cells, their appearance line and their pop-up each read them or give their
// empty answers, never a crash or a sanitizer report; a start time never holds a "|", the sect
// route only ever runs to an NPC id above 0, a lord cell's texts never hold a "|" and the pop-up
// makes no more reward cells than its award list has parts.
// Every input meets a fresh process.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/clock/GameApp.h"
#include "core/data/StaticDataManager.h"
#include "core/records/GameSystemPo.h"
#include "core/seam/SeamOverride.h"
#include "features/activity/ActivitySeams.h"
#include "features/activity/QOVActivityPanelWeekItemView.h"
#include "features/activity/QOVActivityProxy.h"
#include "features/activity/QOVActivityUIPanelActivityDetailsViewMediator.h"
#include "features/activity/QOVActivitypanelBossViewProxy.h"
#include "features/activity/boss/QOVActivitypanelBossItem.h"
#include "features/activity/boss/QOVActivitypanelBossPop.h"
#include "fuzz/FuzzWorld.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "role/RoleBaseInfoVO.h"
#include "role/RoleInfoProxy.h"
#include "util/string/StringUtil.h"

namespace fs = std::filesystem;

namespace {

std::string Escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '"')
            out += "&quot;";
        else
            out += c;
    }
    return out;
}

const fs::path& Folder() {
    static const fs::path folder = [] {
        const fs::path made =
            fs::temp_directory_path() / ("fuzz_activity_texts_" + std::to_string(::getpid()));
        fs::create_directories(made);
        return made;
    }();
    return folder;
}

struct World : FuzzWorld {
    bool ready = false;
    explicit World(const std::vector<std::string>& texts) {
        host::BundleWriter writer;
        writer.Add(
            "Config/Normal/GameSystem.xml",
            "<RECORDS><R id=\"5101\" name=\"a\" openTime=\"" + Escaped(texts[0]) + "\" weekDay=\"" +
                Escaped(texts[1]) + "\" showAwardItem=\"" + Escaped(texts[2]) +
                "\" position=\"1\" pageType=\"1\" openLv=\"1\" recommendTimes=\"2\" treasureDrop=\"x\"/>"
                "<R id=\"5141\" name=\"b\" openTime=\"" +
                Escaped(texts[0]) + "\" position=\"2\" pageType=\"1\"/></RECORDS>");
        writer.Add("Config/Normal/SystemParam.xml", "<RECORDS><R id=\"123\" param=\"" + Escaped(texts[3]) +
                                                        "\"/><R id=\"341\" param=\"" + Escaped(texts[4]) +
                                                        "\"/></RECORDS>");
        // A field lord without an upper level and a forbidden-land lord with one.
        const std::string lord = "\" description=\"" + Escaped(texts[5]) + "\" showAward=\"" +
                                 Escaped(texts[6]) + "\" image=\"b\" scene=\"101\" bossID=\"9001\"/>";
        writer.Add("Config/Normal/WorldBoss.xml",
                   "<RECORDS><R id=\"1\" type=\"1\" name=\"a\" minLevel=\"5\" maxLevel=\"0" + lord +
                       "<R id=\"2\" type=\"2\" name=\"b\" minLevel=\"5\" maxLevel=\"9" + lord + "</RECORDS>");
        std::string error;
        host::BundleRegistry::SetFolder(Folder());
        ready = writer.Write(Folder() / StaticDataManager::kNormalBundle, error) &&
                host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error);
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<QOVActivityProxy>());
        facade.RegisterProxy(std::make_unique<QOVActivitypanelBossViewProxy>());
        RoleInfoProxy::Current()->roleBaseInfo().level = 10;
    }
};

std::vector<std::string> Texts(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> texts(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            if (texts.size() == 7) break;
            texts.emplace_back();
        } else {
            texts.back() += static_cast<char>(data[i]);
        }
    }
    texts.resize(7);
    return texts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> texts = Texts(data, size);
    World world(texts);
    if (!world.ready) return 0;
    auto* activities = world.facade.RetrieveProxy<QOVActivityProxy>();
    std::vector<std::int32_t> ranTo;
    SeamOverride seams;
    seams.Set(ActivitySeams::Instance().runToNpc, [&](std::int32_t npc) { ranTo.push_back(npc); });
    seams.Set(ActivitySeams::Instance().createItemCell,
              [](std::int32_t, std::int32_t, host::GameObject& parent, std::function<void()>) {
                  return &host::GameObject::Create("Cell", &parent);
              });
    for (const std::int64_t second : {0LL, 12 * 3600LL + 1, 23 * 3600LL + 59 * 60}) {
        GameApp::SetCurrentTime((1'780'000'000LL + second) * 1000);
        (void)activities->activityInOpenTime(5101);
        (void)activities->activityPassLastOpenTime(5101);
        if (const auto start = activities->getActivityStartTime(5101))
            if (start->find('|') != std::string::npos) std::abort();
        if (ActivityVO* vo = activities->getActivityVO(5101)) (void)activities->getSortScore(*vo);
        (void)activities->activityHaveBoxToReceive();
        (void)QOVActivityProxy::IsActivityOpen(5101);
    }
    for (std::int32_t turn = -1; turn < 4; ++turn) (void)activities->getTimeValue(5101, 1, turn);
    (void)activities->getGuildLortStartHour();
    for (std::int32_t clan = 0; clan <= 8; ++clan) {
        RoleInfoProxy::Current()->roleBaseInfo().clan = clan;
        activities->activityGoTo(5101);
    }
    for (const std::int32_t npc : ranTo)
        if (npc <= 0) std::abort();
    if (QOVActivityUIPanelActivityDetailsViewMediator::PointItems().size() != 3) std::abort();
    if (const GameSystemPo* row = StaticDataManager::Instance().GetStaticData<GameSystemPo>(5101)) {
        (void)QOVActivityUIPanelActivityDetailsViewMediator::TimeText(*row);
    }
    for (const auto& [day, list] : activities->GetActivityWeekItemDataExceptOnlyOpenTime()) {
        if (day < 1 || day > 7) std::abort();
        for (const ActivityVO* vo : list) (void)QOVActivityPanelWeekItemView::TimeText(*vo);
    }

    auto* lords = world.facade.RetrieveProxy<QOVActivitypanelBossViewProxy>();
    const std::size_t awardParts = texts[6].empty() ? 0 : StringUtil::Split(texts[6], '|').size();
    for (BossVo& lord : lords->Bosses()) {
        lords->AddLiveBoss(lord.id);
        host::GameObject& row = host::GameObject::Create("Lord");
        auto& cell = row.AddComponent<QOVActivitypanelBossItem>();
        cell.Build();
        cell.setData(lord, 10);
        for (const host::Text* text : {cell.level.Get(), cell.postion.Get()})
            if (text && text->text.find('|') != std::string::npos) std::abort();
        host::GameObject& shown = host::GameObject::Create("Pop");
        auto& pop = shown.AddComponent<QOVActivitypanelBossPop>();
        pop.initPopUI(lord.id, 10);
        if (pop.iconList.size() > awardParts) std::abort();
    }
    return 0;
}
