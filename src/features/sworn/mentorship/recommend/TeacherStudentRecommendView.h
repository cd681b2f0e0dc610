/*
 * Shows recommendations inside a cell of a larger panel, using the same
 * TeacherStudentRecommendList as the standalone screen. Here no caller has to prepare anything:
 * OnBound hands the bound root and empty text to the list and loads its template. The show methods
 * pass their arguments on unchanged and rely on that having happened.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "features/sworn/mentorship/recommend/TeacherStudentRecommendList.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class Button;
class GameObject;
class Text;
}  // namespace host

// The recommendations panel of the mentorship tab: up to three candidates, another batch, the
// walk to the mentorship NPC, sharing the location and the teamed student's binding.
class TeacherStudentRecommendView : public DeclaredCell<TeacherStudentRecommendView> {
public:
    host::Button* btnGPS = nullptr;
    host::Button* btnChangeGroup = nullptr;
    host::Button* btnGoToNPC = nullptr;
    host::GameObject* itemRoot = nullptr;
    host::Button* btnTest = nullptr;
    host::Text* txtEmpty = nullptr;
    TeacherStudentRecommendList list;

    static auto Widgets() {
        using V = TeacherStudentRecommendView;
        // ItemRoot is bound with ObjectAt because its field is a plain GameObject; the other
        // entries name a widget type.
        return std::array{
            Widget<&V::btnGPS>("BtnGPS"),         Widget<&V::btnChangeGroup>("BtnChangeGroup"),
            Widget<&V::btnGoToNPC>("BtnGoToNPC"), ObjectAt<&V::itemRoot>("ItemRoot"),
            Widget<&V::btnTest>("BtnTest"),       Widget<&V::txtEmpty>("TxtEmpty"),
        };
    }

    void showRecommend(const std::vector<TeacherStudentInfoRef>* records) { list.showRecommend(records); }
    void updateGender(const TeacherStudentInfoVO& record) { list.updateGender(record); }
    void showGoToNPC(bool teacherSide) { TeacherStudentRecommendList::showGoToNPC(btnGoToNPC, teacherSide); }
    void showCity(const std::string& city) { TeacherStudentRecommendList::showCity(btnGPS, city); }

protected:
    // Copies the pointers before LoadTemplate, so the list already has its root when it takes the
    // template.
    void OnBound() override {
        list.itemRoot = itemRoot;
        list.txtEmpty = txtEmpty;
        list.LoadTemplate();
    }
};
