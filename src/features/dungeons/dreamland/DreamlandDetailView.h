#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host/scene/Component.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
class Toggle;
}  // namespace host
struct ArmoryPo;
struct DreamlandOfHeavenlyHostVO;

// The detail of one dreamland challenge: its text, up to three difficulty toggles with their
// recommended power and preview rewards, and the two ways in: finding a team for the
// difficulty's target, or, as captain, asking the team into its dungeon.
class DreamlandDetailView : public host::Component {
public:
    static constexpr std::int32_t kDifficulties = 3;

    std::int32_t m_needLevel = 0;
    std::int32_t m_dungeonId = 0;
    std::int32_t m_targetId = 0;
    std::int32_t m_id1 = 0;
    std::int32_t m_id2 = 0;
    std::int32_t m_id3 = 0;
    std::vector<std::int32_t> m_dungeonIdList;
    std::vector<std::string> m_rewardList;
    std::vector<std::int32_t> m_targetIdList;
    std::function<void(std::int32_t itemId)> onItemClick;

    host::Text* Title = nullptr;
    host::Text* Description = nullptr;
    host::Button* Close = nullptr;
    std::array<host::Toggle*, kDifficulties> toggles{};
    std::array<host::Image*, kDifficulties> locks{};
    std::array<host::Text*, kDifficulties> fights{};
    std::array<host::GameObject*, kDifficulties> fgs{};
    std::array<host::Image*, kDifficulties> frames{};
    std::array<host::Image*, kDifficulties> icons{};
    host::Button* TeamPlatform = nullptr;
    host::Button* Enter = nullptr;

    // Finds the parts (building the missing ones) and binds the buttons and toggles; once.
    void Init();
    // Fills the detail from the row and its record and selects the hardest difficulty shown.
    void Open(const ArmoryPo& row, const DreamlandOfHeavenlyHostVO& record);
    // The toggle of difficulty k (0 easy, 1 normal, 2 hell) turned on.
    void SelectDifficulty(std::int32_t k);
    void OnTeamPlatform();
    void OnEnter();
    // The shown difficulty toggles, counted up to the first hidden one.
    std::int32_t ShownDifficulties() const;

private:
    void ShowRewards(const std::string& rewards);
    void ApplyLevelLock();
    void Hide();

    bool inited_ = false;
};
