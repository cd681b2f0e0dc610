/*
 * Holds the bound widgets of a separate screen and leaves the drawing to a
 * TeacherStudentRecommendList. Prepare has to run before the show methods, because it fills the
 * widget pointers and passes the item root and the empty text on to the list. Records and gender
 * updates then go through the list member, while the NPC button and the city go to static
 * functions of the list class, called with this view's own buttons.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "features/sworn/mentorship/recommend/TeacherStudentRecommendList.h"
#include "ui/view/CellWidget.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class GameObject;
class Text;
}  // namespace host

// The recommendations as a screen of their own, opened from the info panel and the tab.
class TeacherStudentRecommendStandAloneView : public DeclaredView<TeacherStudentRecommendStandAloneView> {
public:
    static constexpr const char* kAssetName = "TSRecommendStandAloneTemplate";
    static constexpr const char* kPath = "UI/TeacherStudent/TSRecommendStandAloneTemplate";

    host::Button* btnGPS = nullptr;
    host::Button* btnChangeGroup = nullptr;
    host::Button* btnGoToNPC = nullptr;
    host::Button* btnClose = nullptr;
    host::GameObject* itemRoot = nullptr;
    host::Text* txtEmpty = nullptr;
    TeacherStudentRecommendList list;

    // Pairs each pointer field with its path in the template; a field left out here would stay
    // null.
    static auto Widgets() {
        using V = TeacherStudentRecommendStandAloneView;
        return std::array{
            Widget<&V::btnGPS>("BtnGPS"),         Widget<&V::btnChangeGroup>("BtnChangeGroup"),
            Widget<&V::btnGoToNPC>("BtnGoToNPC"), Widget<&V::btnClose>("CommonTitle/BtnClose/Close"),
            ObjectAt<&V::itemRoot>("ItemRoot"),   Widget<&V::txtEmpty>("TxtEmpty"),
        };
    }
    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }

    // Binds the widgets and takes the cell template; idempotent.
    void Prepare() {
        // Has to come first: before the first binding itemRoot and txtEmpty are null, and the list
        // would be given those nulls.
        DeclareWidgets();
        list.itemRoot = itemRoot;
        list.txtEmpty = txtEmpty;
        list.LoadTemplate();
    }
    void showRecommend(const std::vector<TeacherStudentInfoRef>* records) { list.showRecommend(records); }
    void updateGender(const TeacherStudentInfoVO& record) { list.updateGender(record); }
    void showGoToNPC(bool teacherSide) { TeacherStudentRecommendList::showGoToNPC(btnGoToNPC, teacherSide); }
    void showCity(const std::string& city) { TeacherStudentRecommendList::showCity(btnGPS, city); }
};
