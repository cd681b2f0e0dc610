#pragma once

#include <any>
#include <cstdint>
#include <deque>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "core/records/StoryActionPo.h"
#include "core/records/StoryTriggerPo.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {
class GameObject;
}
class MsgArgs;

// The cutscene controller on the main camera's object: arms the triggers of the scene's story,
// fires them, plays an action group step by step with its waits, and restores the world when the
// group ends or is skipped.
class StoryController : public host::Component {
public:
    static constexpr double kCheckInterval = 0.5;

    // The live controller, or nullptr.
    static StoryController* instance();

    std::int32_t storyId = 0;
    std::int32_t actionGroup = 0;
    std::int32_t storyActionId = 0;
    std::int32_t showBossId = 0;
    std::vector<StoryTriggerPo> triggerList;
    std::vector<StoryTriggerPo> storyTriggerList;
    std::optional<StoryTriggerPo> currStoryTriggerPo;
    std::vector<StoryActionPo> actionList;
    std::deque<std::vector<StoryActionPo>> storyActionList;
    double checkTime = kCheckInterval;
    host::Handle<host::GameObject> storyRoot;
    host::Handle<host::GameObject> cameraPath;
    host::Handle<host::GameObject> cameraMotionPath;
    // A motion path that starts once the story role of its cg id has loaded.
    struct MotionPath {
        std::string cgId, objName, time;
    };
    std::optional<MotionPath> currMotionPath;

    void loadSceneStoryTrigger(std::int32_t id);
    // The armed triggers tested in order; the first that fires starts its group. `pair` is the
    // (kind, value) an event reports, none for the periodic check.
    void checkcConditions(std::optional<std::pair<std::int32_t, std::int32_t>> pair);
    void loadTriggerStoryAction(std::int32_t group, bool showUI);
    void playStoryAction();
    // Skips the running group: only its last queued step runs, then it ends.
    void stopStory();
    void onDelayAction(float time);
    void DelayToInvokeDo(std::function<void()> action, float delaySeconds);
    void excuteAction(const StoryActionPo& row, float time);

    void playCameraPath(const std::string& cameraPathName);
    void playCameraMotionPath(const std::string& objName, float time);
    void playTimeline(const std::string& timelineName);

    // A boss close-up is not shown after a pause of the application this long or longer.
    static constexpr float kLongPauseSeconds = 30;
    // The close-up of a dungeon boss: only in a dungeon, not during or right after a long pause,
    // and not while a cutscene's steps are queued.
    static void playBossShow(std::int32_t bossId);
    static void clearStoryRoot(host::GameObject* obj);

    // A group plays: between its start and its end sequence.
    bool Playing() const { return playing_; }
    host::GameObject* Timeline() const { return timeline_.Get(); }
    // What the running group waits for: "none", "time", "event" or "timeline".
    const std::string& Waiting() const { return waiting_; }
    // The step of the running group played last, counted from 1; 0 before its first.
    int Step() const { return step_; }
    // The cutscene as the camera dump tells it: the group, its step and what it waits for.
    void WriteState(std::ostream& out) const;

    // The handlers of the string-keyed bus.
    void onStoryNext(const std::any& sender, const MsgArgs* e);
    void OnStoryTalkFinished(const std::any& sender, const MsgArgs* e);
    void onStoryQTE(const std::any& sender, const MsgArgs* e);
    void onStoryResume(const std::any& sender, const MsgArgs* e);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void endGroup();
    void doPlayTimeline(const std::string& timelineName);
    bool firesHpUnder(const StoryTriggerPo& row) const;
    bool firesMovePostion(const StoryTriggerPo& row) const;

    bool playing_ = false;
    // Counts the groups started: a timed wait of an earlier group, ended or skipped, is dropped.
    int run_ = 0;
    bool talkRegistered_ = false;
    bool cameraPathMissing_ = false;
    std::string waiting_ = "none";
    int step_ = 0;
    host::Handle<host::GameObject> timeline_;
};
