#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "host/scene/Component.h"
#include "ui/view/DeclaredCell.h"

struct SchoolChallengeVO;
namespace host {
class Button;
class GameObject;
class Image;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace host

// One grade row of the school challenge: its icon, medal and text, locked or unlocked with the
// pass count or the total time, its toggle that selects the grade's opponent list, and its help
// tip with the medal limits.
class SchoolChallengeGradeItemView : public DeclaredCell<SchoolChallengeGradeItemView> {
public:
    static constexpr const char* kSheet = "activity_school_challenge";

    host::Image* img_grade = nullptr;
    host::Image* img_medal = nullptr;
    host::Text* txt_grade = nullptr;
    host::GameObject* locked = nullptr;
    host::GameObject* unlock = nullptr;
    host::GameObject* pass = nullptr;
    host::GameObject* unPass = nullptr;
    host::Text* txt_passNum = nullptr;
    host::Text* txt_unPassNum = nullptr;
    host::Toggle* tog_change = nullptr;
    host::Image* img_toggleBg = nullptr;
    host::Button* btn_describe = nullptr;
    host::GameObject* helpTip = nullptr;
    host::Button* btn_helpClose = nullptr;
    host::Text* txt_tipTitle = nullptr;
    host::Text* txt_tipGold = nullptr;
    host::Text* txt_tipSilver = nullptr;
    host::Text* txt_tipCopper = nullptr;

    static auto Widgets() {
        return std::array{
            Widget<&SchoolChallengeGradeItemView::img_grade>("Left"),
            Widget<&SchoolChallengeGradeItemView::img_medal>("Left/Image"),
            Widget<&SchoolChallengeGradeItemView::txt_grade>("Left/Text"),
            ObjectAt<&SchoolChallengeGradeItemView::locked>("Right/Locked"),
            ObjectAt<&SchoolChallengeGradeItemView::unlock>("Right/Unlock"),
            ObjectAt<&SchoolChallengeGradeItemView::pass>("Right/Unlock/Pass"),
            ObjectAt<&SchoolChallengeGradeItemView::unPass>("Right/Unlock/UnPass"),
            Widget<&SchoolChallengeGradeItemView::txt_passNum>("Right/Unlock/Pass/Num"),
            Widget<&SchoolChallengeGradeItemView::txt_unPassNum>("Right/Unlock/UnPass/Num"),
            Widget<&SchoolChallengeGradeItemView::tog_change>("ChangeTipBtn"),
            Widget<&SchoolChallengeGradeItemView::img_toggleBg>("ChangeTipBtn"),
            Widget<&SchoolChallengeGradeItemView::btn_describe>("DescribeBtn"),
            ObjectAt<&SchoolChallengeGradeItemView::helpTip>("HelpTip"),
            Widget<&SchoolChallengeGradeItemView::btn_helpClose>("HelpTip/Image"),
            Widget<&SchoolChallengeGradeItemView::txt_tipTitle>("HelpTip/Content/Title"),
            Widget<&SchoolChallengeGradeItemView::txt_tipGold>("HelpTip/Content/GoldenMedal"),
            Widget<&SchoolChallengeGradeItemView::txt_tipSilver>("HelpTip/Content/SilverMedal"),
            Widget<&SchoolChallengeGradeItemView::txt_tipCopper>("HelpTip/Content/CopperMedal"),
        };
    }

    // Sets the row up for its grade (3 chiefs, 2 teachers, 1 grand master) in the group; the
    // handler hears the toggle's changes.
    void SetItem(std::int32_t index, host::ToggleGroup& group, std::function<void(bool on)> onChange);
    // Unlocked, with the pass count or (all beaten) the total time and its medal; the title when
    // not all are beaten.
    void ShowProgress(const SchoolChallengeVO& grade, const std::string& unfinishedTitle);
    void SetMedalTime(std::int32_t totalTime);
    void OpenHelpTip();
    void CloseHelpTip();

    std::int32_t grade = 0;
    std::int32_t passTotal = 0;
    std::string title;
    bool holdsGold = false;
    bool tipMoved = false;

protected:
    // Hides the help tip and binds its open and close buttons.
    void OnBound() override;
};
