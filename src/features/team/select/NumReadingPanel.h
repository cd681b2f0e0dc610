#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/scene/Task.h"

class LevelNumberData;
class Picker;
class TeamTargetVO;
namespace host {
class Button;
class GameObject;
}  // namespace host

// The two level wheels of the target screen. Each wheel reports the level under its pin every
// frame; the panel hands on the two levels in ascending order. A tap on the background closes it.
class NumReadingPanel : public host::Component {
public:
    static constexpr const char* kPath = "UI/TeamUI/numselect";
    // Empty entries before the first and after the last level, so that both reach the pin.
    static constexpr int kPadding = 3;

    std::function<void(std::int32_t min, std::int32_t max)> OnUpdateLevelRangeHandler;
    host::Handle<host::Button> m_GoBg;
    host::Handle<Picker> m_NumMinReader;
    host::Handle<Picker> m_NumMaxReader;
    std::int32_t m_MinLevel = 0;
    std::int32_t m_MaxLevel = 100;

    // The panel under the parent, its wheels built where the layout has none.
    static NumReadingPanel& Create(host::GameObject& parent);

    // Fills the minimum wheel at the end of this frame and the maximum one at the end of the next,
    // each at the target's end of its show range.
    void SetInitData(const TeamTargetVO& target);
    static std::vector<std::shared_ptr<LevelNumberData>> GetNs(std::int32_t min, std::int32_t max);
    static std::shared_ptr<LevelNumberData> GetLevelNumDataByValue(
        std::int32_t value, const std::vector<std::shared_ptr<LevelNumberData>>& list);

private:
    void Bind();
    void OnWheel(bool minimum, std::int32_t index);
    host::Task Fill(std::int32_t min, std::int32_t max);
    static void Load(Picker& wheel, const std::vector<std::shared_ptr<LevelNumberData>>& list,
                     std::int32_t at);

    host::Coroutine fill_;
};
