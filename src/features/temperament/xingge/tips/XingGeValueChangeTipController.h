#pragma once

#include <vector>

#include "features/temperament/xingge/tips/XingGeValueChangeData.h"
#include "host/scene/Object.h"

class UnlockBuffView;
class XingGeValueChangeView;
namespace host {
class GameObject;
}  // namespace host

// The temperament tips above every screen, one after another: a value tip per trait change and an
// unlock tip per new buff, each kind queued up to 20 deep and started by a per-frame pump a pause
// apart. Value tips hold back while an unlock tip is on screen; an unlock tip starts only once
// every value tip has faded. One queue per process, kept across logouts.
class XingGeValueChangeTipController {
public:
    static constexpr std::size_t kMostWaiting = 20;
    static constexpr const char* kContainerName = "XingGeValueChangeTipController";
    static constexpr float kDefaultAnimationTime = 5;

    struct PopObj {
        host::Handle<host::GameObject> obj;
        double initTime = 0;
    };

    static void ShowValueChange(const XingGeValueChangeData& data);
    static void ShowNewBuff(const XingGeValueChangeData& data);
    // One frame of the queue.
    static void Pump();
    // Shows one tip at once.
    static void PopValueChangeTips(const XingGeValueChangeData& data);

    // What a test or the dump reads.
    static const std::vector<XingGeValueChangeData>& WaitingValues() { return m_popList; }
    static const std::vector<XingGeValueChangeData>& WaitingBuffs() { return m_buffList; }
    static const std::vector<PopObj>& ValueTipsShown() { return poptipList; }
    static UnlockBuffView* UnlockTipShown() { return nowUnLockBuffTip.Get(); }
    static int PopCD() { return m_popCD; }
    static float AnimationTime() { return animationTime; }
    static void ResetForTests();

private:
    static void RegisterPump();
    static void Prepare();
    static int PauseFrames();

    static inline host::Handle<host::GameObject> Controller;
    static inline host::Handle<XingGeValueChangeView> PopTemplate;
    static inline host::Handle<UnlockBuffView> BuffTemplate;
    static inline std::vector<PopObj> poptipList;
    static inline std::vector<XingGeValueChangeData> m_popList;
    static inline host::Handle<UnlockBuffView> nowUnLockBuffTip;
    static inline std::vector<XingGeValueChangeData> m_buffList;
    static inline int m_popCD = 0;
    static inline float animationTime = kDefaultAnimationTime;
};
