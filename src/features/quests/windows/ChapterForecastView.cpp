/*
 * Plays a title effect over hidden canvas layers and closes when its animation has ended.
 * ShowChapterForecastView loads the view and calls Init, which finds the subtitle row, requests
 * the effect and registers UpdateChapterForecast with the main loop; the task row is recorded and
 * the layers are hidden after that. Each frame then checks the animator in ani or the failed_ flag
 * until Close reverses the setup. go and nowTask are static, so a later forecast overwrites them.
 */
#include "features/quests/windows/ChapterForecastView.h"

#include <exception>
#include <memory>

#include "assets/AssetBundleManager.h"
#include "assets/ResourcesMgr.h"
#include "assets/UIDepth.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/loop/MainLoop.h"
#include "features/quests/windows/ChapterForecastView_2.h"
#include "features/quests/windows/ChapterForecastView_3.h"
#include "host/anim/Animator.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Template.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

using N = NotificationConstant;

host::Handle<host::GameObject> ChapterForecastView::go;
std::optional<NewTaskPo> ChapterForecastView::nowTask;

namespace {

constexpr CanvasLayerOption kHiddenLayers[] = {CanvasLayerOption::Dynamic, CanvasLayerOption::Game,
                                               CanvasLayerOption::System};

void ShowLayers(bool shown) {
    for (const CanvasLayerOption layer : kHiddenLayers)
        if (host::Canvas* canvas = UIManager::GetCanvasLayer(layer)) canvas->SetEnabled(shown);
}

}  // namespace

void ChapterForecastView::Register() {
    UIViewLoader::RegisterView<ChapterForecastView>(kAssetName, {kAssetName});
    // The fixed-timing pair joins as template components only: its host screen is a layout's.
    UIViewLoader::RegisterView<ChapterForecastView_2>("ChapterForecastView_2");
    UIViewLoader::RegisterView<ChapterForecastView_3>("ChapterForecastView_3");
}

void ChapterForecastView::ShowChapterForecastView(std::int32_t noticeID, std::int32_t taskID) {
    UIManager::ShowUIAsync(
        kUIPath, CanvasLayerOption::Overlay, true, true, false, [noticeID, taskID](BaseUIView& loaded) {
            auto* view = dynamic_cast<ChapterForecastView*>(&loaded);
            // Nothing has been hidden or announced at this point, so returning here leaves no
            // state to restore.
            if (!view) {
                host::Log::Error("预设不存在 请检查预设！");
                return;
            }
            go = &view->GetGameObject();
            host::UserLines::Say(std::string("chapter: ") + kUIPath + " opens notice " +
                                 std::to_string(noticeID) + " of task " + std::to_string(taskID));
            view->Init(noticeID, taskID);
            const NewTaskPo* row = StaticDataManager::Instance().GetStaticData<NewTaskPo>(taskID);
            nowTask = row ? std::optional<NewTaskPo>(*row) : std::nullopt;
            // The notification is sent at one of two moments: here for isNoticeAuto 1, in Close
            // for 0. With another value, or with no row for the task, neither place sends it.
            if (nowTask && nowTask->isNoticeAuto == 1)
                NotifyFacade(N::CLOSE_CHAPTER_PANEL_FROMTASKEND, taskID);
            ShowLayers(false);
            NotifyFacade(N::OPEN_NPCDIALOGPANEL_STATE, true);
            NotifyFacade(N::CHAPTER_FORCAST_LOADED);
        });
}

// failed_ is cleared before SetData, which can set it again straight away. Calling Init again
// while the forecast plays changes the ids but keeps the one loop registration.
void ChapterForecastView::Init(std::int32_t id, std::int32_t task) {
    curID = id;
    taskID = task;
    failed_ = false;
    SetData();
    if (!registered_) {
        registered_ = true;
        MainLoop::RegisterLoopTarget(MainLoop::Bind(this, &ChapterForecastView::UpdateChapterForecast));
    }
}

void ChapterForecastView::SetData() {
    mSubtitlesPo.reset();
    // The loop does not stop at a match, so if two rows share the id the last one is used.
    for (const SubtitlesPo& row : StaticDataManager::Instance().GetStaticData<SubtitlesPo>())
        if (row.id == curID) mSubtitlesPo = row;
    if (!mSubtitlesPo) return Fail("notice " + std::to_string(curID) + " has no subtitle row");
    if (mSubtitlesPo->Effect.empty())
        return Fail("subtitle " + std::to_string(curID) + " names no title effect");
    const std::string effect = mSubtitlesPo->Effect;
    host::Handle<ChapterForecastView> self(this);
    ResourcesMgr::getInstance().loadTemplateAsync(
        kEffectFolder, AssetType::Prefab, effect, kEffectBundlePrefix, [self, effect](AssetObject loaded) {
            // The view may be gone by the time the effect arrives; the handle then gives null and
            // the result is dropped.
            ChapterForecastView* view = self.Get();
            if (!view) return;
            std::shared_ptr<const host::Template> parsed;
            // Parse can throw on bad text. That case and an empty load both leave parsed null and
            // end in the same Fail.
            try {
                if (loaded) parsed = host::Template::Parse(loaded->text);
            } catch (const std::exception&) {
                parsed.reset();
            }
            if (!parsed) return view->Fail("title effect " + effect + " did not load");
            view->OnEffectLoaded(*parsed);
        });
}

void ChapterForecastView::OnEffectLoaded(const host::Template& effect) {
    host::GameObject& made = effect.Instantiate(&GetGameObject());
    made.GetTransform().SetLocalPosition({0, -21, 0});
    made.AddComponent<UIDepth>();
    made.SetActive(true);
    host::GameObject* child = made.FindChild(kAnimatorChild);
    host::Animator* animator = child ? child->GetComponent<host::Animator>() : nullptr;
    if (!animator) return Fail("title effect " + made.Name() + " has no animator on its child \"02\"");
    ani = animator;
    host::UserLines::Say("chapter: title effect " + made.Name() + " plays");
}

// Sets a flag instead of calling Close, because SetData can fail inside Init, before
// ShowChapterForecastView hides the layers. A close at that moment would show the layers first,
// and the code after Init would then hide them with nothing left to bring them back.
void ChapterForecastView::Fail(const std::string& why) {
    // Nothing would end the forecast: it closes on its next frame as at the end.
    host::Log::Warning("ChapterForecastView: " + why + "; the forecast closes at once");
    failed_ = true;
}

void ChapterForecastView::UpdateChapterForecast() {
    if (!failed_) {
        host::Animator* animator = ani.Get();
        // ani stays empty until the effect has loaded, and the forecast simply waits for it.
        if (!animator) return;
        const float played = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
        // normalizedTime reaches 1 at the end of the first pass. At 0.4 an active view keeps
        // playing, while an inactive one closes at once.
        if (played < 1 && GetGameObject().ActiveInHierarchy()) return;
    }
    Close(true);
}

// registered_ lets the body run once per forecast. It is cleared before HideUI, so if hiding
// destroys the view, the Close(false) from OnDestroy returns at once and the notifications are not
// sent twice.
void ChapterForecastView::Close(bool hideView) {
    if (!registered_) return;
    registered_ = false;
    // Has to bind the same object and method as the registration in Init, since that pair is what
    // identifies the callback.
    MainLoop::UnregisterLoopTarget(MainLoop::Bind(this, &ChapterForecastView::UpdateChapterForecast));
    if (hideView) UIManager::HideUI(uiAssetName(), true, true);
    host::UserLines::Say(std::string("chapter: ") + kUIPath + " closes");
    NotifyFacade(N::OPEN_NPCDIALOGPANEL_STATE, false);
    ShowLayers(true);
    if (nowTask && nowTask->isNoticeAuto == 0) NotifyFacade(N::CLOSE_CHAPTER_PANEL_FROMTASKEND, taskID);
}

void ChapterForecastView::OnDestroy() {
    // Destroyed by someone else while it plays: the layers come back and the task goes on all the
    // same, and the frame callback must not outlive the view.
    Close(false);
    BaseUIView::OnDestroy();
}
