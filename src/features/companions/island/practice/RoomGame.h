#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"
#include "ui/view/OnceGuard.h"

struct KnightIslandRewardPo;
struct NewItemPo;
class RewardCell;
namespace host {
class Button;
class GameObject;
class Image;
}  // namespace host

// The track board of one chamber: 17 reward cells joined by 17 lit segments, the big reward and
// the jackpot button with the pool in digits. It draws where the marker stands, walks it point by
// point after a practice, claims the reward reached and tells the screen that the walk is over.
class RoomGame : public DeclaredView<RoomGame> {
public:
    static constexpr int kCells = 17;
    static constexpr std::int32_t kBigReward = 17;
    static constexpr float kStepSeconds = 0.5f;
    static constexpr float kBigRewardWait = 1.0f;
    static constexpr float kDigitSpacing = 18;

    std::vector<RewardCell*> rewardCellList;
    std::vector<host::GameObject*> LineLight;
    host::Image* BigRewardIcon = nullptr;
    host::GameObject* BigRewardSelect = nullptr;
    host::GameObject* BigRewardEffect = nullptr;
    host::Button* BigRewardBtn = nullptr;
    host::Button* JackpotBtn = nullptr;
    host::Image* num = nullptr;
    glm::vec2 anchoredPosition{0, 0};
    std::int32_t nowPointIndex = -1;
    std::int32_t StartIndex = 0;
    std::int32_t EndIndex = 0;
    const NewItemPo* BigRewardPo = nullptr;

    static auto Widgets() {
        using V = RoomGame;
        return std::array{
            Widget<&V::BigRewardBtn>("Reward/BigRewardCell/RewardButton"),
            Widget<&V::BigRewardIcon>("Reward/BigRewardCell/RewardButton/Icon"),
            ObjectAt<&V::BigRewardSelect>("Reward/BigRewardCell/RewardButton/Select"),
            ObjectAt<&V::BigRewardEffect>("Reward/BigRewardCell/RewardButton/Effect"),
            Widget<&V::JackpotBtn>("Reward/BigRewardCell/JackpotBtn"),
            Widget<&V::num>("Reward/BigRewardCell/JackpotBtn/num"),
        };
    }
    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }

    // Finds the cells and segments and wires the buttons; once.
    void BindParts();

    void InitRoom(const std::vector<KnightIslandRewardPo>& rows);
    void UpdateRoom(std::int32_t pointIndex);
    void PreUpdateRoom(std::int32_t pointIndex);
    void UpdateJackPot(std::int32_t SurplusRewardNum);
    void SelectRewardCell(std::int32_t index);
    void EffectRewardCell(std::int32_t index);
    void updateLine();

    // Whether a walk or the wait at the big reward is under way.
    bool Walking() const { return walking_; }

private:
    // One step of the walk; true once the marker has arrived.
    bool WalkStep();
    void Arrive();
    void EndPractice();
    void CancelSteps();
    void Light(std::int32_t segment, bool on);

    OnceGuard bound_;
    bool walking_ = false;
    // Bumped by every cancellation: a pending step of an older walk finds it changed and ends.
    unsigned walk_ = 0;
};
