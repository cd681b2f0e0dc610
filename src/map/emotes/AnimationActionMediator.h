#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"
#include "map/emotes/ActionPo.h"

class AnimationActionView;

// The emote panel and the playing of a social action by the hero, sent to the server (18422).
class AnimationActionMediator : public host::TableMediator<AnimationActionMediator> {
public:
    static constexpr const char* NAME = "AnimationActionMediator";
    static constexpr const char* kPath = "UI/AnimationAction/AnimationActionView";
    // Presses closer together than this play only the first.
    static constexpr double kPressSeconds = 0.4;
    static constexpr float kPlayDelay = 0.1f;
    static constexpr int kPlayAnimationStatus = 6;

    AnimationActionMediator();
    ~AnimationActionMediator() override;
    static host::InterestTable<AnimationActionMediator> Interests();
    static AnimationActionMediator* Current();

    AnimationActionView* View() const { return view_.Get(); }

    std::int32_t currActionType = 1;
    std::optional<ActionPo> currActionPo;
    double playTime = -1e9;

    void showActionList();
    void onCloseClick();
    void onPlayActionClick(std::int32_t id);

private:
    void OnOpen();
    void OnClose();
    void OnPlay(std::int32_t id);
    void showView(AnimationActionView& view);
    void Play();

    host::Handle<AnimationActionView> view_;
    std::shared_ptr<AnimationActionMediator*> self_;
};
