/*
 * A cell of the candidate list, whose widget pointers are tied to the children of its template by
 * Widgets(). The owner fills it with showItem and sets onInfoItemClick; a press of the button then
 * passes the kept record to that callback. The gender is not part of showItem and comes through
 * updateItemGender.
 */
#pragma once

#include <array>
#include <functional>

#include "features/sworn/mentorship/TeacherStudentInfoVO.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class Button;
class Image;
class Text;
}  // namespace host

// One recommended partner: bust, name, level, clan, gender, distance and announcement, and the
// button that contacts him.
class TeacherStudentInfoItemView : public DeclaredCell<TeacherStudentInfoItemView> {
public:
    static constexpr const char* kTemplate = "UI/TeacherStudent/TSInfoItemTemplate";
    using OnInfoItemClick = std::function<void(const TeacherStudentInfoVO&)>;

    host::Image* pic = nullptr;
    host::Text* txtName = nullptr;
    host::Text* txtLv = nullptr;
    host::Image* clan = nullptr;
    host::Image* gender = nullptr;
    host::Text* txtGender = nullptr;
    host::Text* txtDis = nullptr;
    host::Text* txtAnnouncement = nullptr;
    host::Button* btnConnect = nullptr;
    // Set by the owner after the cell is made; while it is empty, a click does nothing.
    OnInfoItemClick onInfoItemClick;

    // The strings are the children's paths in the template, so a child renamed there must be
    // renamed here too.
    static auto Widgets() {
        using V = TeacherStudentInfoItemView;
        return std::array{
            Widget<&V::pic>("Pic"),
            Widget<&V::txtName>("TxtName"),
            Widget<&V::txtLv>("TxtLv"),
            Widget<&V::clan>("Clan"),
            Widget<&V::gender>("Gender"),
            Widget<&V::txtGender>("TxtGender"),
            Widget<&V::txtDis>("TxtDis"),
            Widget<&V::txtAnnouncement>("TxtAnnouncement"),
            Widget<&V::btnConnect>("BtnConnect"),
        };
    }

    void showItem(const TeacherStudentInfoRef& record);
    // Only the cell showing the record's name takes its gender.
    void updateItemGender(const TeacherStudentInfoVO& record);
    const TeacherStudentInfoRef& record() const { return record_; }

private:
    // Replaced by each showItem, even by a null record; the button's callback reads it at the
    // moment of the click.
    TeacherStudentInfoRef record_;
};
