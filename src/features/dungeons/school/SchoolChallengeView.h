/*
 * Declares the widgets of the school challenge screen and where each lies in the scene. Widgets
 * pairs every pointer member with a path; DeclareWidgets, which SetRewardButtonStatus calls before
 * it touches a button or image, fills the pointers from that table. A new widget therefore needs
 * both a member and a row.
 */
#pragma once

#include <array>
#include <string>

#include "ui/view/DeclaredView.h"

namespace host {
// Forward declarations are enough here, as the view holds only pointers; code that uses a widget's
// members includes the widget headers itself.
class Button;
class Image;
class Text;
class ToggleGroup;
}  // namespace host

// The school challenge screen: the three grades' opponent lists with their titles, the grade rows,
// the three treasure boxes, and the assistant, shop, leaderboard and close buttons.
class SchoolChallengeView : public DeclaredView<SchoolChallengeView> {
public:
    static constexpr const char* kAssetName = "SchoolChallenge";
    // The path's last segment is the same name as kAssetName.
    static constexpr const char* kPath = "UI/QOVActivity/ActivitySchoolChallenge/SchoolChallenge";

    // The pointers start out null and must not be used before the widgets are declared.
    host::Button* SpriteBtn = nullptr;
    host::Button* ShopBtn = nullptr;
    host::Button* RankBtn = nullptr;
    host::Button* CloseBtn = nullptr;
    // One panel for each grade; by their paths, the grade's title and content lie beneath it.
    host::Image* First = nullptr;
    host::Image* Teacher = nullptr;
    host::Image* Profession = nullptr;
    host::Text* FirstTitle = nullptr;
    host::Text* TeacherTitle = nullptr;
    host::Text* ProfessionTitle = nullptr;
    host::Image* ContentFirst = nullptr;
    host::Image* ContentTeacher = nullptr;
    host::Image* ContentProfession = nullptr;
    // The numbers in these names are not the box numbers of the protocol: 2, 4 and 6 stand for
    // boxes 0, 1 and 2.
    host::Button* TreasureBox2Btn = nullptr;
    host::Button* TreasureBox4Btn = nullptr;
    host::Button* TreasureBox6Btn = nullptr;
    // Each image has the same path as its button, so changing its sprite changes the picture on
    // the button itself.
    host::Image* TreasureBox2Img = nullptr;
    host::Image* TreasureBox4Img = nullptr;
    host::Image* TreasureBox6Img = nullptr;
    host::ToggleGroup* GradeContent = nullptr;

    static auto Widgets() {
        using V = SchoolChallengeView;
        // The array's size is deduced from the rows, so adding or removing one needs no count
        // changed.
        return std::array{
            Widget<&V::SpriteBtn>("LeftBottom/SpriteBtn"),
            Widget<&V::ShopBtn>("LeftBottom/ShopBtn"),
            Widget<&V::RankBtn>("LeftBottom/RankBtn"),
            Widget<&V::CloseBtn>("CommonTitle/BtnClose/Close"),
            Widget<&V::First>("Right/First"),
            Widget<&V::Teacher>("Right/Teacher"),
            Widget<&V::Profession>("Right/Profession"),
            Widget<&V::FirstTitle>("Right/First/Title"),
            Widget<&V::TeacherTitle>("Right/Teacher/Title"),
            Widget<&V::ProfessionTitle>("Right/Profession/Title"),
            Widget<&V::ContentFirst>("Right/First/ContentFirst"),
            Widget<&V::ContentTeacher>("Right/Teacher/ContentTeacher"),
            Widget<&V::ContentProfession>("Right/Profession/ContentProfession"),
            Widget<&V::TreasureBox2Btn>("ChallengeReward/TreasureBox2Btn"),
            Widget<&V::TreasureBox4Btn>("ChallengeReward/TreasureBox4Btn"),
            Widget<&V::TreasureBox6Btn>("ChallengeReward/TreasureBox6Btn"),
            Widget<&V::TreasureBox2Img>("ChallengeReward/TreasureBox2Btn"),
            Widget<&V::TreasureBox4Img>("ChallengeReward/TreasureBox4Btn"),
            Widget<&V::TreasureBox6Img>("ChallengeReward/TreasureBox6Btn"),
            Widget<&V::GradeContent>("ChallengeGrade/Content"),
        };
    }

    // Every box clickable and closed, then those the text lists ("0" box 2, "1" box 4, "2" box 6) open.
    void SetRewardButtonStatus(const std::string& reward);
};
