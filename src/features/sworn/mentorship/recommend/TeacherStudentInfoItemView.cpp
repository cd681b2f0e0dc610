/*
 * Fills one candidate cell from a record and adds the gender in a separate step. showItem keeps
 * the record and rewrites the texts, the sprites and the button's callback, but leaves the gender
 * alone. updateItemGender matches by the name on display, so it takes effect only once showItem
 * has put that name there.
 */
#include "features/sworn/mentorship/recommend/TeacherStudentInfoItemView.h"

#include <cmath>
#include <string>

#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RichText.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"

namespace {

// The server reports whole kilometres; a fraction, should one come, is kept.
std::string Distance(float km) {
    // Exactly -1 stands for a distance that is not shared; it must be tested before the
    // whole-number case, which would print it as "-1km".
    if (km == -1.0f) return "未开启";
    if (std::floor(km) == km) return std::to_string(static_cast<long long>(km)) + "km";
    // to_string writes six decimals: 2.5 becomes "2.500000", loses its trailing zeros and reads
    // "2.5km".
    std::string text = std::to_string(km);
    while (!text.empty() && text.back() == '0') text.pop_back();
    return text + "km";
}

}  // namespace

void TeacherStudentInfoItemView::showItem(const TeacherStudentInfoRef& record) {
    Bind();
    record_ = record;
    // A null record still replaces the old one, so an earlier button callback finds nothing to
    // report, while the widgets stay as they were.
    if (!record) return;
    pic->sprite = {"SpriteSheet/bust_ui", "clan_" + std::to_string(record->clan)};
    txtName->SetMarkup(host::Markup::Escape(record->name));
    txtLv->text = std::to_string(record->lv) + "级";
    clan->sprite = {"SpriteSheet/main_ui", "Career_" + std::to_string(record->clan)};
    txtDis->text = Distance(record->distance);
    txtAnnouncement->SetMarkup(host::Markup::Escape(record->announcement));
    // Bound anew with each record: one click is one callback, however often the cell is filled.
    BindButton(btnConnect, host::Handle<TeacherStudentInfoItemView>(this),
               [](TeacherStudentInfoItemView& cell) {
                   if (cell.onInfoItemClick && cell.record_) cell.onInfoItemClick(*cell.record_);
               });
}

void TeacherStudentInfoItemView::updateItemGender(const TeacherStudentInfoVO& record) {
    Bind();
    if (txtName->text != host::RichText::Escape(record.name)) return;
    if (record.gender == 0) {
        gender->GetGameObject().SetActive(false);
        txtGender->text = "保密";
        return;
    }
    gender->GetGameObject().SetActive(true);
    // 0 has returned above, 1 is male, and any other value is drawn as female.
    const bool male = record.gender == 1;
    gender->sprite = {"SpriteSheet/teacher_student", male ? "sign_male" : "sign_female"};
    txtGender->text = male ? "男生" : "女生";
}
