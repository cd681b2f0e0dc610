// Random table texts through what the welfare window reads of them. The input is split at
// newlines: SystemParam 141 (the sign-in week's rewards), 142 (the seven-day rewards), 353 (the
// default online rewards) and 354 (the online thresholds), a `MutualFund` `ItemID` (every fund box
// and bowl day carries it), a questionnaire question's `answer` (the options of its single and its
// multiple choice) and the group's `award`, and bytes for the online times asked and the options
// ticked. The texts are written into their tables; the welfare model builds its online states at
// each threshold and between, its fund boxes and bowl days with their red points; the sign-in week
// is built on each day and the seven-day tab opens on several states; every reward text is read as
// the tabs draw it; the questionnaire tab opens on the group, starts, and answers each question
// from the bytes up to the commit. Every input meets a fresh process.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/MutualFundPo.h"
#include "features/welfare/WelfareProxy.h"
#include "features/welfare/Welfare_Panel_EveryDayAwardProxy.h"
#include "features/welfare/cards/RewardCells.h"
#include "features/welfare/window/questionnaire/SurveyQuestionnaireView.h"
#include "features/welfare/window/questionnaire/Welfare_AnswerView.h"
#include "features/welfare/window/questionnaire/Welfare_QuestionNaireMediator.h"
#include "features/welfare/window/sevenday/WelfareContinuousProxy.h"
#include "features/welfare/window/sevenday/Welfare_ContinuousView.h"
#include "features/welfare/window/sevenday/Welfare_sevenDay_Mediator.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/InputLines.h"
#include "fuzz/TableFolder.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/widgets/Selectable.h"
#include "role/RoleInfoProxy.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/UIRoot.h"
#include "ui/view/BaseUIView.h"
#include "ui/view/UIViewLoader.h"

namespace {

using N = NotificationConstant;

enum Line : std::size_t {
    kSignIn,
    kSevenDay,
    kOnlineRewards,
    kThresholds,
    kFundItems,
    kAnswer,
    kAward,
    kNumbers,
    kLines
};

constexpr std::int32_t kGroup = 5;

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = MakeTableFolder("welfare_tables");
    return folder;
}

void WriteTables(const std::vector<std::string>& lines) {
    const auto text = [&lines](Line line) { return XmlAttribute(lines[line]); };
    std::string params = "<RECORDS>";
    const std::pair<int, Line> rows[] = {
        {141, kSignIn}, {142, kSevenDay}, {353, kOnlineRewards}, {354, kThresholds}};
    for (const auto& [id, line] : rows)
        params += "<R id=\"" + std::to_string(id) + "\" param=\"" + text(line) + "\"/>";
    std::string funds = "<RECORDS>";
    for (int row = 1; row <= 10; ++row)
        funds += "<R id=\"" + std::to_string(row) + "\" Typa=\"" + (row <= 3 ? "1" : "2") +
                 "\" Condition=\"" + std::to_string(row <= 3 ? row * 10 : row - 3) + "\" Cinfo=\"\" icon=\"" +
                 (row == 2 ? text(kFundItems) : "100004") + "\" ItemID=\"" + text(kFundItems) + "\"/>";
    const std::string answer = text(kAnswer);
    host::BundleWriter writer;
    writer.Add("Config/Normal/SystemParam.xml", params + "</RECORDS>");
    writer.Add("Config/Normal/MutualFund.xml", funds + "</RECORDS>");
    writer.Add("Config/Normal/QuestionNaire.xml",
               "<RECORDS><R id=\"1\" groupId=\"5\" titleId=\"2\" type=\"2\" content=\"b\" answer=\"" +
                   answer + "\"/><R id=\"2\" groupId=\"5\" titleId=\"1\" type=\"1\" content=\"a\" answer=\"" +
                   answer + "\" award=\"" + text(kAward) +
                   "\" title=\"t\" description=\"d\"/>"
                   "<R id=\"3\" groupId=\"5\" titleId=\"3\" type=\"3\" content=\"c\" answer=\"" +
                   answer + "\"/></RECORDS>");
    writer.Add("Config/Normal/NewItem.xml",
               "<RECORDS><R id=\"100004\" name=\"元宝\" icon=\"yb\"/></RECORDS>");
    std::string error;
    if (!writer.Write(Folder() / StaticDataManager::kNormalBundle, error)) std::abort();
}

struct World : FuzzWorld {
    explicit World(const std::vector<std::string>& lines) {
        WriteTables(lines);
        host::BundleRegistry::SetFolder(Folder());
        std::string error;
        host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error);
        UIRoot::Build();
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<WelfareProxy>());
        facade.RegisterProxy(std::make_unique<Welfare_Panel_EveryDayAwardProxy>());
        facade.RegisterProxy(std::make_unique<WelfareContinuousProxy>());
        facade.RegisterMediator(std::make_unique<Welfare_QuestionNaireMediator>());
        facade.RegisterMediator(std::make_unique<Welfare_sevenDay_Mediator>());
        facade.RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().level = 25;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(1.0 / 30);
            engine.Step();
        }
    }
};

// The online states at every threshold, a second either side, and at times from the bytes.
void Online(WelfareProxy& model, const std::string& numbers, std::size_t& at) {
    std::vector<std::int64_t> times = {0, -1, std::numeric_limits<std::int64_t>::max()};
    for (const std::int32_t threshold : WelfareProxy::OnlineThresholds())
        for (const std::int64_t delta : {-1, 0, 1})
            times.push_back(static_cast<std::int64_t>(threshold) + delta);
    for (int k = 0; k < 4; ++k) times.push_back(ReadRaw<std::int32_t>(numbers, at));
    for (const std::int64_t time : times) {
        model.onLineAward = std::to_string(ReadRaw<std::uint8_t>(numbers, at) % 8) + ",x,1";
        model.refreshView(time);
        for (std::size_t i = 0; i <= model.onlineAwardState.size(); ++i)
            (void)RewardCells::Parse(model.OnlineRewardAt(i));
        (void)model.IsShowRedPoint();
    }
    model.ChangeState(model.reached);
}

// The fund boxes and bowl days built from the rows, bought and taken, and their reward texts.
void Funds(WelfareProxy& model) {
    model.initFund();
    model.responseFundInfos(true, std::vector<std::int32_t>{1});
    (void)model.isFundRewardCanTake();
    (void)model.isAllFunTaked();
    model.initLoginReward();
    model.responseLoginRewardInfo(true, false, std::vector<std::int32_t>{4, 5});
    (void)model.isLoginRewardRedPointShow();
    if (model.listFunds)
        for (const LevelFundVO& row : *model.listFunds) (void)RewardCells::Parse(row.strRewards);
    if (model.listLoginRewards)
        for (const LoginRewardVO& day : *model.listLoginRewards) (void)RewardCells::Parse(day.itemStr);
}

// The sign-in week from 141 on every day of the week, with its day rewards read as drawn.
void SignIn(World& world) {
    auto* week = world.facade.RetrieveProxy<Welfare_Panel_EveryDayAwardProxy>();
    week->redPoint = true;
    week->initData();
    for (std::int32_t day = 1; day <= 7; ++day) week->setData("1,3,x", day);
    for (const EveryDayVo& vo : week->EDVOlist) (void)RewardCells::Parse(vo.AwardId);
}

// The seven-day tab from 142, opened on a few days taken and times.
void SevenDay(World& world) {
    auto* days = world.facade.RetrieveProxy<WelfareContinuousProxy>();
    auto* view = UIViewLoader::LoadUIView<Welfare_ContinuousView>(Welfare_ContinuousView::kPath);
    if (!view) return;
    const std::pair<const char*, std::int32_t> states[] = {
        {"", 0}, {"1,2", 3600}, {"1,2,3,4,5,6,7", 0}, {"9", 59}};
    for (const auto& [taken, seconds] : states) {
        days->ResponseAward(2, taken, seconds);
        world.facade.SendNotification(N::WELFARE_SEVEN_DAY_AWARD_OPEN, static_cast<BaseUIView*>(view));
        world.Frames(2);
    }
}

void Click(host::Component* widget) {
    if (widget && PointerClickListener::Get(widget->GetGameObject()).onClick)
        PointerClickListener::Get(widget->GetGameObject()).onClick(&widget->GetGameObject());
}

// The questionnaire from its intro to the commit, each question answered from the bytes.
void Questionnaire(World& world, const std::string& numbers, std::size_t& at) {
    auto* model = world.facade.RetrieveProxy<WelfareProxy>();
    model->ShowView(kGroup);
    auto* intro = UIViewLoader::LoadUIView<SurveyQuestionnaireView>(SurveyQuestionnaireView::kPath);
    if (!intro) return;
    world.facade.SendNotification(N::WELFARE_QUESTIONNAIREOPEN, static_cast<BaseUIView*>(intro));
    Click(intro->btn_Go);
    auto* tab =
        world.facade.RetrieveMediator<Welfare_QuestionNaireMediator>(Welfare_QuestionNaireMediator::NAME);
    for (int frame = 0; frame < 10 && !tab->answerPanel(); ++frame) world.Frames(1);
    for (int press = 0; press < 8 && tab->answerPanel(); ++press) {
        const std::uint8_t ticks = ReadRaw<std::uint8_t>(numbers, at);
        for (std::size_t k = 0; k < tab->curUserToggleList.size(); ++k)
            if (ticks & (1u << (k % 8))) tab->curUserToggleList[k]->SetIsOn(true);
        if (Welfare_AnswerView* answer = tab->answerPanel()) answer->inputField->Type(numbers.substr(0, 120));
        tab->NextTopic();
    }
    world.Frames(2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> lines = InputLines(data, size, kLines);
    World world(lines);
    std::size_t at = 0;
    auto* model = world.facade.RetrieveProxy<WelfareProxy>();
    Online(*model, lines[kNumbers], at);
    Funds(*model);
    SignIn(world);
    SevenDay(world);
    Questionnaire(world, lines[kNumbers], at);
    return 0;
}
