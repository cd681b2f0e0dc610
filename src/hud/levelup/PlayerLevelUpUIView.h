#pragma once

#include <functional>

#include "host/scene/Object.h"
#include "host/tween/Tween.h"
#include "ui/view/BaseUIView.h"

namespace host {
class CanvasGroup;
class Text;
}  // namespace host

// The level-up popup: the new level, faded in and, from 2 s on, faded out. Its opacity group is
// the screen's own canvas group.
class PlayerLevelUpUIView : public BaseUIView {
public:
    using delagateVoid = std::function<void()>;
    static constexpr const char* kType = "PlayerLevelUpUIView";
    static constexpr const char* PATH = "UI/PlayerLevelUpUI/PlayerLevelUpUIPrefab";
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kHideDelay = 2.0f;

    host::Handle<host::Text> levelText;
    // From a level-up until its popup is hidden; the quests hold their task-finished panel back.
    static inline bool S_ISACTIVE = false;

    void DeclareWidgets() override;
    void PlayUIShowAni() override;
    void setLevel(int level);
    void hideAnim(delagateVoid animFinish);

private:
    host::TweenHandle showFade_;
};
