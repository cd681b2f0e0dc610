/*
 * Shows the percent of the held main-line task as a bar and opens the island entrance once it is
 * full. Awake finds or builds the parts and ties the sparks to the bar, Start opens the gate for
 * refreshing, and Update calls Refresh on every tenth frame. Refresh compares the row's percent
 * with m_Rate, and only a difference starts the bar animation and, from the second change on, the
 * sparks. A spark that arrives reports back through OnMoveEnd and makes the bar's light flash
 * briefly.
 */
#include "features/quests/panel/MainLineTaskProcess.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include <glm/vec3.hpp>

#include "camera/EffectController.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/records/NewTaskPo.h"
#include "features/quests/executors/QuestRoutines.h"
#include "features/quests/model/NewTaskProxy.h"
#include "features/quests/panel/MoveCurveScript.h"
#include "features/quests/panel/TaskPanelSeams.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "ui/view/ObjectPath.h"
#include "ui/view/WidgetKind.h"
#include "util/string/StringUtil.h"

namespace {

constexpr double kBarStep = 0.02;
constexpr double kSparkGap = 0.2;
constexpr double kGlowSeconds = 0.1;

// The callback gives an object made on the way a RectTransform of 40 by 20, so that a part without
// a layout has some size.
host::GameObject& PartAt(host::GameObject& root, std::string_view path) {
    return ObjectAtPath(root, path, [](host::GameObject& made, host::GameObject&) {
        made.AddComponent<host::RectTransform>().SetSizeDelta({40, 20});
    });
}

// Returns the widget already on the part if there is one. Otherwise the template adds the widget
// kind, and the bare component is added only if that did not bring a W, so the reference is valid
// in each case.
template <class W>
W& WidgetAt(host::GameObject& root, std::string_view path) {
    host::GameObject& object = PartAt(root, path);
    if (W* found = object.GetComponent<W>()) return *found;
    host::Template::AddWidget(object, WidgetKind<W>());
    if (W* made = object.GetComponent<W>()) return *made;
    return object.AddComponent<W>();
}

void OpenEntrance() {
    NotifyFacade(NotificationConstant::OPEN_TOVANDAOENTRANCE_PANEL, MainLineTaskProcess::kEnterGo);
}

bool PracticeRedPoint() {
    const auto& redPoint = TaskPanelSeams::Instance().tovanDaoPraRedPoint;
    return redPoint();
}

}  // namespace

// "abc|45" gives the title key "abc" and 45 percent; entries after the second are ignored.
std::optional<MainLineTaskProcess::Rate> MainLineTaskProcess::ReadKnightIslandRate(const NewTaskPo& row) {
    if (row.knightIslandRate.empty()) {
        host::Log::Error("主线任务的进度有误！" + std::to_string(row.id));
        return std::nullopt;
    }
    const std::vector<std::string> entries = StringUtil::Split(row.knightIslandRate, '|');
    Rate rate;
    // The conditional yields a temporary string whose life the reference extends, so the pointers
    // taken from it below stay valid.
    const std::string& percent = entries.size() >= 2 ? entries[1] : std::string();
    const char* end = percent.data() + percent.size();
    const auto [at, error] = std::from_chars(percent.data(), end, rate.percent);
    // The number must fill the whole entry: "45" passes, while "45%" stops before the end and an
    // empty entry fails to parse.
    if (entries.size() < 2 || error != std::errc() || at != end) {
        host::Log::Error("策划检查任务进度knightIslandRate" + std::to_string(row.id));
        return std::nullopt;
    }
    rate.titleKey = entries[0];
    return rate;
}

void MainLineTaskProcess::FindParts() {
    host::GameObject& root = GetGameObject();
    m_ImgTitle = &WidgetAt<host::Image>(root, "m_ImgTitle");
    m_ImgBar = &WidgetAt<host::Image>(root, "m_ImgBar");
    // fillAmount, which SetBarValue writes, takes effect on a Filled image.
    m_ImgBar->type = host::Image::Type::Filled;
    m_GoBarLight = &WidgetAt<host::Image>(root, "m_GoBarLight").GetGameObject();
    m_TxtRate = &WidgetAt<host::Text>(root, "m_TxtRate");
    m_ImgBtn = &WidgetAt<host::Button>(root, "m_ImgBtn");
    m_NewEffect = &PartAt(root, "m_NewEffect");
    m_GoRedPoint = &WidgetAt<host::Image>(root, "m_GoRedPoint").GetGameObject();
    host::GameObject& curves = PartAt(root, "m_Curves");
    if (curves.ChildCount() == 0) {
        // Without a layout the sparks rise from below the bar's left end into its middle.
        for (int i = 0; i < kDefaultSparks; ++i) {
            host::GameObject& curve = PartAt(curves, "Curve" + std::to_string(i));
            PartAt(curve, "Start").GetTransform().SetLocalPosition({-90.0f + 30.0f * i, -60, 0});
            PartAt(curve, "End").GetTransform().SetLocalPosition({0, 0, 0});
            WidgetAt<host::Image>(curve, "Spark");
        }
    }
    // The list is rebuilt from the children, so curves from a layout and those made above are
    // treated alike. References a spark already holds are kept; only empty ones are looked up by
    // name.
    m_CurvesScript.clear();
    for (std::size_t i = 0; i < curves.ChildCount(); ++i) {
        host::GameObject& curve = curves.GetChild(i);
        MoveCurveScript& spark = curve.GetOrAddComponent<MoveCurveScript>();
        if (!spark.m_Start) spark.m_Start = curve.FindChild("Start");
        if (!spark.m_End) spark.m_End = curve.FindChild("End");
        if (!spark.m_Target) spark.m_Target = curve.FindChild("Spark");
        m_CurvesScript.emplace_back(&spark);
    }
}

void MainLineTaskProcess::Awake() {
    FindParts();
    m_GoRedPoint->SetActive(false);
    m_NewEffect->SetActive(false);
    m_GoBarLight->SetActive(false);
    SetBarValue(0);
    // The callbacks hold a handle instead of `this`, so a spark that lands after the bar is gone
    // does nothing.
    host::Handle<MainLineTaskProcess> self(this);
    for (const host::Handle<MoveCurveScript>& handle : m_CurvesScript) {
        MoveCurveScript* spark = handle.Get();
        if (!spark) continue;
        if (host::GameObject* target = spark->m_Target.Get()) target->SetActive(false);
        spark->OnMoveEnd = [self] {
            if (MainLineTaskProcess* bar = self.Get()) bar->OnSparkArrived();
        };
    }
}

void MainLineTaskProcess::Start() {
    // Refresh returns at once until this is set.
    m_TaskProxyFetched = true;
    if (host::Button* button = m_ImgBtn.Get()) button->onClick.AddListener([] { OpenEntrance(); });
}

void MainLineTaskProcess::Update() {
    const host::Engine* engine = host::Engine::Current();
    if (!engine || engine->Time().frameCount % kRefreshFrames != 0) return;
    Refresh();
}

void MainLineTaskProcess::Refresh() {
    if (!m_TaskProxyFetched) return;
    // Comes before the task checks, so the red point is kept up even when no main-line task is
    // held.
    if (host::GameObject* redPoint = m_GoRedPoint.Get()) redPoint->SetActive(PracticeRedPoint());
    NewTaskProxy* tasks = NewTaskProxy::Current();
    if (!tasks) return;
    const std::vector<IQuestTask*> mainLine = tasks->GetITriggerTasksByTaskType(TaskType::MainLine);
    if (mainLine.empty()) return;
    const NewTaskPo* row = mainLine.front()->GetNewTaskPo();
    if (!row) return;
    // A row in error is told once, not on every tenth frame while it is held.
    if (row->id == reportedTask_) return;
    const std::optional<Rate> rate = ReadKnightIslandRate(*row);
    if (!rate) {
        reportedTask_ = row->id;
        return;
    }
    // An unchanged percent ends here, so the steps below, including the automatic opening at 100,
    // run once per change and not on every refresh.
    if (rate->percent == m_Rate) return;
    if (host::Image* title = m_ImgTitle.Get()) {
        title->sprite = host::Sprite{};
        title->sprite.atlas = kTitleAtlas;
        title->sprite.name = kTitlePrefix + rate->titleKey;
    }
    // Must be reset before the animation starts, since BarAnimation counts on from this member.
    currentframe = 0;
    // A second change while the bar still moves takes the bar over: two runs would share the
    // frame counter, finish in half the steps and could end on the older rate.
    if (bar_) StopCoroutine(bar_);
    bar_ = StartCoroutine(BarAnimation(m_Rate, rate->percent));
    // m_Rate still holds the old percent here. It is 0 on the first change, so filling the bar for
    // the first time sends no sparks.
    if (m_Rate > 0) MoveEffect();
    m_Rate = rate->percent;
    if (host::GameObject* effect = m_NewEffect.Get()) effect->SetActive(m_Rate > 99);
    host::UserLines::Say("main-line progress: " + std::to_string(m_Rate) + "% toward the companion island");
    if (m_Rate > 99) OpenEntrance();
}

// Takes a fraction: 0.35 fills 35 hundredths and shows "35%", and 1 or more shows kFull. Rounding
// keeps a float just below 35 from showing as 34.
void MainLineTaskProcess::SetBarValue(float value) {
    if (host::Image* bar = m_ImgBar.Get()) bar->fillAmount = std::clamp(value, 0.0f, 1.0f);
    if (host::Text* text = m_TxtRate.Get())
        text->text = value >= 1 ? std::string(kFull) : std::to_string(std::lround(value * 100)) + "%";
}

host::Task MainLineTaskProcess::BarAnimation(std::int32_t from, std::int32_t to) {
    // With 40 frames the loop takes 41 steps of 0.02 seconds, about 0.82 in all; the cap on t
    // keeps the extra step at the target.
    while (currentframe <= framecount) {
        co_await host::WaitForSeconds{kBarStep};
        ++currentframe;
        const float t = std::min(static_cast<float>(currentframe) / static_cast<float>(framecount), 1.0f);
        const float value = static_cast<float>(from) + static_cast<float>(to - from) * t;
        // Cutting to whole percents keeps fill and text in step: from 20 to 50, step 1 gives 20.75
        // and shows 20%, step 20 shows 35%, step 40 shows 50%.
        SetBarValue(std::trunc(value) / 100.0f);
    }
}

void MainLineTaskProcess::MoveEffect() {
    std::vector<host::Handle<MoveCurveScript>> sparks = m_CurvesScript;
    // The list is passed as a parameter because a coroutine keeps its parameters in its own frame;
    // a capture would die with the temporary lambda at the first wait.
    StartQuestRoutine([](std::vector<host::Handle<MoveCurveScript>> sparks) -> host::Task {
        for (const host::Handle<MoveCurveScript>& handle : sparks) {
            co_await host::WaitForSeconds{kSparkGap};
            // Looked up after the wait, since the spark may have been destroyed meanwhile. The
            // waits add up, so three sparks start about 0.2, 0.4 and 0.6 seconds in.
            MoveCurveScript* spark = handle.Get();
            if (!spark) continue;
            if (EffectController* effects = EffectController::instance())
                effects->playEffect(EffectController::EffectPathFolderUI, kSparkEffect,
                                    &spark->GetGameObject(), glm::vec3(0, 0, 0), true, 1);
            spark->Begin();
        }
    }(std::move(sparks)));
}

void MainLineTaskProcess::OnSparkArrived() {
    host::GameObject* glow = m_GoBarLight.Get();
    if (!glow) return;
    glow->SetActive(true);
    // An inactive component does not run the coroutine that would switch the light off, so it is
    // switched off here.
    if (!IsActiveAndEnabled()) return glow->SetActive(false);
    StartCoroutine([](host::Handle<host::GameObject> light) -> host::Task {
        co_await host::WaitForSeconds{kGlowSeconds};
        if (host::GameObject* shown = light.Get()) shown->SetActive(false);
    }(host::Handle<host::GameObject>(glow)));
}
