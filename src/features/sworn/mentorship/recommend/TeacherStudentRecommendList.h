#pragma once

#include <memory>
#include <string>
#include <vector>

#include "features/sworn/mentorship/TeacherStudentInfoVO.h"
#include "host/scene/Object.h"

class TeacherStudentInfoItemView;
namespace host {
class Button;
class GameObject;
class Template;
class Text;
}  // namespace host

// The candidate cells both recommendation screens draw: the panel of the mentorship tab and the
// stand-alone screen hold one each.
struct TeacherStudentRecommendList {
    static constexpr std::size_t kShown = 3;

    host::GameObject* itemRoot = nullptr;
    host::Text* txtEmpty = nullptr;
    std::shared_ptr<const host::Template> itemTemplate;
    std::vector<host::Handle<TeacherStudentInfoItemView>> listInfoItem;

    // The cell template, loaded the first time.
    void LoadTemplate();
    // At most three of the candidates, drawn at random, each in a new cell; none shows the empty
    // text.
    void showRecommend(const std::vector<TeacherStudentInfoRef>* list);
    void updateGender(const TeacherStudentInfoVO& record);
    static void showGoToNPC(host::Button* btnGoToNPC, bool teacherSide);
    static void showCity(host::Button* btnGPS, const std::string& city);
};
