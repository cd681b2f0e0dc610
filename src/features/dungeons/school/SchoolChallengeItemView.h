#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "host/scene/Component.h"
#include "ui/view/DeclaredCell.h"

struct ChallengeRoleInfo;
namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

// One opponent row of the school challenge: the challenge face (school, head, name, finish time and
// the challenge button) or the not-challenge face (the grand master's row carries the skill-book
// reward there).
class SchoolChallengeItemView : public DeclaredCell<SchoolChallengeItemView> {
public:
    // The grand master's reward, a skill book.
    static constexpr std::int32_t kRewardItem = 103016;

    host::GameObject* canChallenge = nullptr;
    host::GameObject* notChallenge = nullptr;
    host::Image* img_job = nullptr;
    host::Image* img_head = nullptr;
    host::Text* txt_name = nullptr;
    host::Text* txt_time = nullptr;
    host::Button* btn_challenge = nullptr;
    host::Text* txt_challenge = nullptr;
    // The grand master's row only.
    host::Button* btn_reward = nullptr;
    host::Image* img_rewardItem = nullptr;

    static auto Widgets() {
        return std::array{
            ObjectAt<&SchoolChallengeItemView::canChallenge>("CanChallenge"),
            ObjectAt<&SchoolChallengeItemView::notChallenge>("NotChallenge"),
            Widget<&SchoolChallengeItemView::img_job>("CanChallenge/Up/Job"),
            Widget<&SchoolChallengeItemView::img_head>("CanChallenge/Up/Head"),
            Widget<&SchoolChallengeItemView::txt_name>("CanChallenge/Up/Name"),
            Widget<&SchoolChallengeItemView::txt_time>("CanChallenge/Down/Time"),
            Widget<&SchoolChallengeItemView::btn_challenge>("CanChallenge/Down/Image"),
            Widget<&SchoolChallengeItemView::txt_challenge>("CanChallenge/Down/Image/Text"),
        };
    }

    // The grand master's row (profession) also builds and wires its reward; the first call decides.
    void Bind(bool profession);
    void SetFace(bool challenge);
    // The opponent's name and dungeon, then the time, the button text and the school's icons.
    void SetItem(const ChallengeRoleInfo& role);
    void SetTime(std::int32_t seconds);
    void SetTime(const std::string& text);
    void GoToFight();

    // Seconds as mm:ss, the minutes running past 99 when they must.
    static std::string TimeText(std::int32_t seconds);

    std::int32_t raidId = 0;

protected:
    void OnBound() override;

private:
    bool profession_ = false;
};
