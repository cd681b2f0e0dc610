#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "host/widgets/Graphic.h"
#include "settings/focus/FocusParam.h"
#include "ui/view/DeclaredView.h"

class Timer;
namespace host {
class RectTransform;
}

// The focus-monster hint's screen: it moves its "Target" marker over one monster at a time and
// puts the guide's spotlight ("Mask") on it, waiting the monster's delay first when it has one.
// One highlight runs at a time; the next starts when the spotlight's fade has ended.
class FocusMonster : public DeclaredView<FocusMonster> {
public:
    static constexpr const char* kAssetName = "MonsterFocus";

    // The guide's spotlight on the mask object: its highlight mask, which lets presses inside the
    // target's rectangle through, and its focus effect, which shrinks a circle onto the target,
    // fades out and then calls back. The guide's screens supply them; while an entry is empty the
    // mask only darkens and no fade ends a highlight.
    struct Spotlight {
        std::function<void(host::GameObject& mask, host::RectTransform* target)> setArrow;
        std::function<void(host::GameObject& mask, host::GameObject& target)> resetValue;
        std::function<void(host::GameObject& mask, std::function<void()> done)> setDone;
    };
    static void UseSpotlight(Spotlight spotlight);
    static void ResetForTests();

    // The UI box a highlighted monster must stand in: -550 < x < 550, -300 < y < 270.
    static bool InFocusArea(const glm::vec3& uiPos);

    host::Image* Target = nullptr;
    static auto Widgets() { return std::array{Widget<&FocusMonster::Target>("Target")}; }

    // The children found and the spotlight's fade bound to Done.
    void Init();
    // Takes the first entry of the list not yet done, unless a highlight runs: after its delay
    // (a one-shot timer) or at once, it is highlighted when its position is in the focus area.
    void CheckMonster(std::vector<FocusParam>& list);
    // The monster's position in UI coordinates; when it is in the focus area the marker moves
    // there and true comes back.
    bool CheckPos(const glm::vec3& worldPos);
    void DoFocus(FocusParam& param);
    // The spotlight's fade ended: the mask hidden and cleared, the next highlight allowed.
    void Done();

    bool HighlightRunning() const { return !m_isDoneOne; }
    host::Graphic* Mask() const { return m_mask; }
    const std::shared_ptr<Timer>& DelayTimer() const { return m_timer; }

    // Black at alpha 0.4.
    glm::vec4 m_maskColor{0, 0, 0, 0.4f};

protected:
    void OnDestroy() override;

private:
    void StopTimer();
    // The timer's end: the entry highlighted when its monster stands in the focus area.
    void OnDelayEnded(std::size_t index);

    host::Graphic* m_mask = nullptr;
    std::vector<FocusParam>* m_list = nullptr;
    bool m_isDoneOne = true;
    std::shared_ptr<Timer> m_timer;
};
