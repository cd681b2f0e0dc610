/*
 * Connects the cutscene code to the rest of the program at start-up. It files the proxy and
 * mediators in the class catalog, registers the components and clip type that templates and
 * timelines name, and fills the seams with small functions that lead to StoryMgr or
 * StoryController. The seams must be filled before world or gather code calls through them.
 */
#include "camera/story/RegisterStory.h"

#include <ostream>

#include "camera/CameraDump.h"
#include "camera/story/BossShowMediator.h"
#include "camera/story/CameraMoveLook.h"
#include "camera/story/DarkViewMediator.h"
#include "camera/story/QTETimelineBehaviour.h"
#include "camera/story/StoryController.h"
#include "camera/story/StoryMgr.h"
#include "camera/story/StoryScreens.h"
#include "camera/story/StoryValues.h"
#include "camera/story/StoryViewMediator.h"
#include "camera/story/StoryViewProxy.h"
#include "camera/story/UIStoryQTEMediator.h"
#include "core/facade/ClassCatalog.h"
#include "core/facts/SharedFactsSeams.h"
#include "host/timeline/CameraPathAnimator.h"
#include "host/timeline/PlayableDirector.h"
#include "world/NpcSeams.h"
#include "world/SceneSeams.h"
#include "world/WorldSeams.h"
#include "world/gather/GatherSeams.h"

namespace {

void FillStorySeams() {
    // The functions read the flags when they are called, so callers see the present state and not
    // the one at registration.
    SharedFactsSeams::Instance().isPlayingCG = [] { return StoryMgr::isPlayingCG; };
    NpcSeams::Instance().isPauseCG = [] { return StoryMgr::isPauseCG; };
    // The controller is looked up on each call because it may not exist; the request is then
    // dropped.
    WorldSeams::Instance().playCameraPath = [](const std::string& name) {
        if (StoryController* controller = StoryController::instance()) controller->playCameraPath(name);
    };
    SceneSeams& scene = SceneSeams::Instance();
    scene.setPlayingCG = [](bool playing) { StoryMgr::isPlayingCG = playing; };
    scene.showStory = [](std::int32_t storyId) { StoryMgr::showStory(storyId, 0); };
    scene.stopStory = [] {
        if (StoryController* controller = StoryController::instance()) controller->stopStory();
    };
    scene.loadStoryTriggers = [](std::int32_t storyId) {
        if (StoryController* controller = StoryController::instance())
            controller->loadSceneStoryTrigger(storyId);
    };
    scene.playBossShow = &StoryController::playBossShow;
    // Gives null both without a controller and when its root handle is empty, so callers have to
    // test the result.
    scene.storyRoot = []() -> host::GameObject* {
        StoryController* controller = StoryController::instance();
        return controller ? controller->storyRoot.Get() : nullptr;
    };
    GatherSeams& gather = GatherSeams::Instance();
    gather.setStoryWeaponResId = [](std::int32_t weaponResId) { StoryMgr::weaponResId = weaponResId; };
    gather.playStoryActionGroup = [](std::int32_t storyId, const std::string& group) {
        StoryController* controller = StoryController::instance();
        // Three cases: without a controller the story is started with the group as its second
        // argument; with an idle controller the group is loaded into it; with actions still in the
        // list the request is ignored, so a running cutscene is not disturbed. The storyId counts
        // just in the first case.
        if (!controller) {
            StoryMgr::showStory(storyId, StoryValues::ToInt(group));
        } else if (controller->storyActionList.empty()) {
            controller->loadTriggerStoryAction(StoryValues::ToInt(group), true);
        }
    };
}

}  // namespace

void RegisterStoryClasses(ClassCatalog& catalog) {
    catalog.AddProxy<StoryViewProxy>();
    catalog.AddMediator<StoryViewMediator>();
    catalog.AddMediator<UIStoryQTEMediator>();
    catalog.AddMediator<BossShowMediator>();
    catalog.AddMediator<DarkViewMediator>();
    RegisterStoryScreens();
    host::PlayableDirector::RegisterTemplateComponent();
    host::CameraPathAnimator::RegisterTemplateComponent();
    CameraViewChange::RegisterTemplateComponent();
    QTETimelineBehaviour::RegisterClipType();
    FillStorySeams();
    // The writer looks for the controller at dump time and says so when there is none, so the
    // section is not left blank.
    CameraDump::AddWriter("cutscene", [](std::ostream& out) {
        if (const StoryController* controller = StoryController::instance())
            controller->WriteState(out);
        else
            out << "  no cutscene controller\n";
    });
}
