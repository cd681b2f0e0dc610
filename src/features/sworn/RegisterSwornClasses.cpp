#include "features/sworn/RegisterSwornClasses.h"

#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "features/circle/CircleSeams.h"
#include "features/circle/messages/PersonalInfoVO.h"
#include "features/circle/personal/PersonalInfoSeams.h"
#include "features/circle/photo/PhotoSeams.h"
#include "features/friends/FriendsSeams.h"
#include "features/quests/NpcMenuSeams.h"
#include "features/sworn/SwornViews.h"
#include "features/sworn/formation/NewSwornMediator.h"
#include "features/sworn/formation/SwornNpcEntries.h"
#include "features/sworn/legacy/SwornMediator.h"
#include "features/sworn/legacy/SwornProxy.h"
#include "features/sworn/mentorship/AddressTool.h"
#include "features/sworn/mentorship/ResponseBody.h"
#include "features/sworn/mentorship/TeacherStudentMessage.h"
#include "features/sworn/mentorship/TeacherStudentProxy.h"
#include "features/sworn/mentorship/accept/TeacherStudentAcceptStudentMediator.h"
#include "features/sworn/mentorship/entry/TeacherStudentEntryMediator.h"
#include "features/sworn/mentorship/getteacher/TeacherStudentBeforeGetTeacherMediator.h"
#include "features/sworn/mentorship/info/TeacherStudentInfoMediator.h"
#include "features/sworn/mentorship/lesson/TeacherStudentGivePowerMediator.h"
#include "features/sworn/mentorship/qualification/TeacherStudentTeacherQualificationMedtor.h"
#include "features/sworn/mentorship/recommend/TeacherStudentRecommendMediator.h"
#include "features/sworn/mentorship/recommend/TeacherStudentRecommendStandAloneMediator.h"
#include "features/sworn/mentorship/setting/TeacherStudentSettingMediator.h"
#include "features/sworn/model/NewSwornProxy.h"
#include "features/sworn/model/SwornCommand.h"
#include "features/sworn/model/SwornMessage.h"
#include "features/sworn/panel/Panel_SwornMediator.h"
#include "host/scene/Component.h"
#include "role/RoleSeams.h"
#include "world/SceneSeams.h"

namespace {

// The NPC menu, the friends and the role model sit below the sworn groups and the mentorship,
// and ask them.
void InstallSwornSeams() {
    NpcMenuSeams& menu = NpcMenuSeams::Instance();
    menu.requestSwornGroupSearch = [] {
        if (NewSwornProxy* model = NewSwornProxy::Current()) model->RequestGroupSearch();
    };
    menu.formSworn = [] { return SwornNpcEntries::FormSworn(); };
    menu.addSwornMember = [] { return SwornNpcEntries::AddSwornMember(); };
    menu.manageSworn = [] { return SwornNpcEntries::ManageSworn(); };
    // The mentorship NPC's menu: binding or graduation once the team is a valid pair.
    menu.requestMentorMemberInfo = [] {
        if (TeacherStudentProxy* model = TeacherStudentProxy::Current()) model->requestMemberInfor();
    };
    menu.mentorTeamValidate = [](bool graduate) {
        TeacherStudentProxy* model = TeacherStudentProxy::Current();
        if (!model) return;
        model->teamValidate([model, graduate] {
            if (graduate)
                model->requestGraduate();
            else
                model->requestGetTeacher();
        });
    };
    FriendsSeams::Instance().IsSworn = [](std::int64_t roleId) { return SwornProxy::IsSworn(roleId); };
    // The photo mode keeps sworn brothers shown when its settings say so.
    PhotoSeams::Instance().isSworn = [](std::int64_t roleId) { return SwornProxy::IsSworn(roleId); };
    // The role model asks after every level update whether a teacher may now be taken.
    RoleSeams::Instance().checkOpenGetTeacher = [] {
        if (TeacherStudentProxy* model = TeacherStudentProxy::Current()) model->checkOpenGetTeacher();
    };
    // A walk to the followed player that ends beside him asks him for a lesson.
    SceneSeams::Instance().requestGivePower = [] {
        if (TeacherStudentProxy* model = TeacherStudentProxy::Current()) model->requestGivePower();
    };
    // Every personal card the circle reads refreshes that role's entry of the mentorship.
    CircleSeams::Instance().updateTSInfo = [](const PersonalInfoVO& record) {
        if (TeacherStudentProxy* model = TeacherStudentProxy::Current()) model->updateTSInfo(&record);
    };
    // The personal page's "locate me" asks the mentorship's IP-location client; the lookup runs on
    // the page, so a page closed before the answer hears nothing.
    PersonalInfoSeams::Instance().Request = [](host::Component& page, PersonalInfoSeams::Located located) {
        page.StartCoroutine(AddressTool::Instance().Request([located](const ResponseBody& answer) {
            if (!answer.content || !answer.content->address_detail || !located) return;
            located(answer.content->address_detail->province, answer.content->address_detail->city);
        }));
    };
}

}  // namespace

void RegisterSwornClasses(ClassCatalog& catalog) {
    catalog.AddProxy<NewSwornProxy>();
    catalog.AddProxy<SwornProxy>();
    catalog.AddProxy<TeacherStudentProxy>();
    catalog.AddMediator<NewSwornMediator>();
    catalog.AddMediator<Panel_SwornMediator>();
    catalog.AddMediator<SwornMediator>();
    catalog.AddMediator<TeacherStudentAcceptStudentMediator>();
    catalog.AddMediator<TeacherStudentGivePowerMediator>();
    catalog.AddMediator<TeacherStudentBeforeGetTeacherMediator>();
    catalog.AddMediator<TeacherStudentInfoMediator>();
    catalog.AddMediator<TeacherStudentEntryMediator>();
    catalog.AddMediator<TeacherStudentTeacherQualificationMedtor>();
    catalog.AddMediator<TeacherStudentRecommendMediator>();
    catalog.AddMediator<TeacherStudentRecommendStandAloneMediator>();
    catalog.AddMediator<TeacherStudentSettingMediator>();
    catalog.AddCommand<SwornCommand>();
    catalog.AddDecoders(&Message::SwornMessage::RegisterDecoders);
    catalog.AddDecoders(&Message::TeacherStudentMessage::RegisterDecoders);
    InstallSwornSeams();
    RegisterSwornViews();
}
