#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/records/NewbiePo.h"
#include "host/scene/Object.h"
#include "host/tween/Tween.h"
#include "settings/novice/NoviceConstants.h"
#include "ui/view/DeclaredView.h"

class GuideHighlightMask;
class NoviceFocusEffect;
class Timer;
namespace host {
class GameObject;
class Text;
}  // namespace host

// The guide's overlay: it finds the control a step points at, darkens the rest of the screen with
// the spotlight mask so that only the control takes touches, shows the step's message beside it,
// and reports the step finished when the player uses the control, skips it by tapping elsewhere,
// or, for a step without a mask, after 3 seconds.
class NoviceView : public DeclaredView<NoviceView> {
public:
    static constexpr const char* kAssetName = "NoviceView";
    static constexpr const char* kMessageBoxPath = "UI/NoviceView/NoviceMessageBox";
    static constexpr const char* kVoiceFolder = "Assets/Kelvast/Audio/Voice/";
    static constexpr const char* kSkipTip = "再次点击任意位置关闭该引导";
    static constexpr std::int32_t ClickMax = 3;
    static constexpr std::int32_t NoviceTime = 3;

    using Clicked =
        std::function<void(std::int32_t group, std::int32_t step, std::int32_t id, std::int32_t jumpOver)>;
    using Doing = std::function<void(bool)>;

    static std::array<WidgetRow<NoviceView>, 0> Widgets() { return {}; }

    // Shows a step; ignored while one is on screen. The step loads at the end of the frame.
    void StartDoNovice(const NewbiePo& np);
    // Finishes the current step: every finishing event ends here.
    void ResetLayer();
    // A press on the mask, outside the target: a tap counted towards skipping.
    void OnClickBtnMask();

    // The zones of the root canvas, taken at each step start.
    void ResetValue();
    NoviceDirection CheckTargetArea();
    void SetMessagePos();
    // The shift that brings a box of the background's size centred on pos back inside the canvas.
    glm::vec3 CheckMsgIsOutScreen(const glm::vec3& pos);
    void DoBgTweener(bool open);
    void CreateMessageBox();

    // The parts of a `dubbing` or `effResId` text that are safe to use: a plain file name, and
    // decimal resource ids (the others are logged and dropped).
    static bool IsPlainFileName(const std::string& name);
    static std::vector<std::int32_t> ParseEffectIdList(const std::string& effResId);

    void FixedUpdate() override;

    std::optional<NewbiePo> m_np;
    std::string m_path;
    host::Handle<host::GameObject> m_selectedObj;
    std::int32_t m_targetType = 0;
    Clicked m_actClicked;
    Doing m_isDoingAct;
    bool m_isDoing = false;
    std::int32_t m_jumpOver = 0;
    bool m_showMask = true;
    std::int32_t ClickCount = 0;
    std::shared_ptr<Timer> m_timerCounter;
    host::Handle<host::GameObject> m_mask;
    host::Handle<GuideHighlightMask> m_ghm;
    host::Handle<NoviceFocusEffect> m_focus;
    host::Handle<host::GameObject> m_bigMask;
    host::Handle<host::GameObject> m_messageBox;
    host::Handle<host::GameObject> m_messageBg;
    host::Handle<host::Text> m_msgText;
    host::Handle<host::GameObject> m_jiantou;
    host::Handle<host::GameObject> m_girl;
    glm::vec3 m_textLeftPos{-50, 0, 0};
    glm::vec3 m_textRightPos{50, 0, 0};
    glm::vec3 m_girlLeftPos{-130, 20, 0};
    glm::vec3 m_girlRightPos{130, 20, 0};
    glm::vec3 m_girlLeftEula{0, 180, 0};
    glm::vec3 m_girlRightEula{0, 0, 0};
    glm::vec2 m_targetPos{0, 0};
    float V0 = 0, V1 = 0, V2 = 0, V3 = 0, H0 = 0, H1 = 0, H2 = 0;
    std::array<glm::vec3, 4> rootCanvasWorld4Corner{};
    glm::vec3 newPos{0, 0, 0};
    host::TweenHandle m_bgT;
    host::TweenHandle m_girlT;
    std::vector<host::Handle<host::GameObject>> m_effctsDic;

    // Whether the auto-finish timer of a step without a mask is running.
    bool TimerRunning() const;

protected:
    void OnDestroy() override;

private:
    void FindMasks();
    void LoadStep(const NewbiePo& np);
    void AbandonStep(const std::string& why);
    void ResetMask();
    bool MaskShownFor(const NewbiePo& np) const;
    void ParseEffectIds(const std::string& effResId);
    void DestroyEffects();
    void DoTimeCounter();
    void StopTimeCounter();
    void CreateTargetListener();
    void RemoveListener();
    void SetClickCount();
    void GenerateClickedCount();
    void PlayDubbing(const std::string& dubbing);

    // How to take the finishing listener off the target again.
    std::function<void()> removeListener_;
};
