/*
 * Runs the school challenge screen: opening builds the rows for three grades and asks for the
 * challenge data, and each update refills them from the proxy. Grades are numbered 3 chiefs, 2
 * teachers and 1 grand master, and they unlock in that order, each by gold in the one before. The
 * rows must exist before a grade is selected or an update drawn, and the update must go from
 * chiefs to grand master, because each step uses the medal just worked out.
 */
#include "features/dungeons/school/SchoolChallengeMediator.h"

#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "features/dungeons/school/SchoolChallengeGradeItemView.h"
#include "features/dungeons/school/SchoolChallengeItemView.h"
#include "features/dungeons/school/SchoolChallengeProxy.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "role/screens/ScreenParts.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"

namespace {

using N = NotificationConstant;

// Joined directly with the template's name, so the slash at the end is needed.
constexpr const char* kRowFolder = "UI/QOVActivity/ActivitySchoolChallenge/";

// A row from its template (synchronously), under the container at scale 1 with its name; a row
// without a template is built from its parts' paths, the index-th below the one before it.
host::GameObject& MakeRow(const std::string& templateName, host::GameObject& parent, const std::string& name,
                          int index) {
    host::GameObject* row = nullptr;
    if (const auto found = UIViewLoader::FindTemplate(kRowFolder + templateName)) row = &found->Instantiate(&parent);
    if (!row) {
        row = &screen_parts::Object(parent, name);
        if (auto* rect = row->GetComponent<host::RectTransform>()) {
            rect->SetSizeDelta({600, 70});
            // Rows without a template stand 80 units apart: index 0 at y 200, 1 at 120, 2 at 40.
            rect->SetAnchoredPosition({0, 200.0f - 80.0f * static_cast<float>(index)});
        }
    }
    row->SetName(name);
    row->GetTransform().SetLocalScale(glm::vec3(1));
    return *row;
}

// Chiefs of these schools cannot be challenged.
bool Unchallengeable(std::int32_t clan) { return clan == 0 || clan == 2 || clan == 3; }

}  // namespace

SchoolChallengeMediator::SchoolChallengeMediator()
    : TableMediator(NAME), self_(std::make_shared<SchoolChallengeMediator*>(this)) {
    // May leave schoolProxy null when no facade or proxy is there yet; School() covers that case.
    if (host::Facade* facade = host::Facade::Current()) schoolProxy = facade->RetrieveProxy<SchoolChallengeProxy>();
    UIViewLoader::RegisterView<SchoolChallengeView>(SchoolChallengeView::kAssetName, {SchoolChallengeView::kAssetName});
}

// The toggle listeners hold a weak pointer to this cell and test its content too, so one that has
// already locked it still reads null.
SchoolChallengeMediator::~SchoolChallengeMediator() { *self_ = nullptr; }

// The close entry is also used by an opponent row, which sends that notification when a fight
// starts.
host::InterestTable<SchoolChallengeMediator> SchoolChallengeMediator::Interests() {
    using M = SchoolChallengeMediator;
    return {
        {N::UI_ACTIVITY_SCHOOL_CHALLENGE_OPEN, &M::OnOpen},
        {N::UI_ACTIVITY_SCHOOL_CHALLENGE_UPDATE, &M::OnUpdate},
        {N::UI_ACTIVITY_SCHOOL_CHALLENGE_CLOSE, &M::OnClose},
    };
}

// Prefers the proxy found at construction and otherwise asks for the current one at each call, so
// a proxy made later is still found. The result can be null and callers check it.
SchoolChallengeProxy* SchoolChallengeMediator::School() const {
    return schoolProxy ? schoolProxy : SchoolChallengeProxy::Current();
}

SchoolChallengeGradeItemView* SchoolChallengeMediator::GradeRow(std::int32_t grade) const {
    // Grades 1 to 3 map to slots 0 to 2. Any other number gives null, as does a slot not filled
    // yet.
    return grade >= 1 && grade <= 3 ? grades_[static_cast<std::size_t>(grade - 1)].Get() : nullptr;
}

void SchoolChallengeMediator::OnOpen() {
    OpenScreenFor<SchoolChallengeView>(self_, SchoolChallengeView::kPath,
                                       {CanvasLayerOption::Game, true, true, false},
                                       &SchoolChallengeMediator::Init);
}

void SchoolChallengeMediator::Init(SchoolChallengeView& view) {
    // Has to be set before BuildRows: selecting the first grade there leads to SelectGrade, which
    // does nothing without a view.
    view_ = &view;
    view.DeclareWidgets();
    using M = SchoolChallengeMediator;
    BindClick(view.CloseBtn, self_, &M::OnClose);
    BindClick(view.ShopBtn, self_, [](M& m) { m.SendNotification(N::SHOPVIEW_OPEN, std::int32_t{4}); });
    BindClick(view.SpriteBtn, self_, [](M& m) {
        // std::any gives a value back only under its exact type, so the number and the text are
        // wrapped as std::int32_t and std::string, not left as an int of unstated width and a
        // character pointer.
        m.SendNotification(N::ELFVIEW_OPEN, std::vector<std::any>{std::int32_t{1}, std::string("师门挑战")});
    });
    BindClick(view.RankBtn, self_, [](M& m) {
        // The rank list follows the selected grade, since SelectGrade keeps m_currentIndex up to
        // date.
        if (const SchoolChallengeProxy* school = m.School())
            m.SendNotification(N::OPEN_RANKBYRANKID, school->m_currentIndex);
    });
    BindClick(view.TreasureBox2Btn, self_, [](M& m) { m.OnBox(0); });
    BindClick(view.TreasureBox4Btn, self_, [](M& m) { m.OnBox(1); });
    BindClick(view.TreasureBox6Btn, self_, [](M& m) { m.OnBox(2); });
    BuildRows(view);
    const SchoolChallengeProxy* school = School();
    view.SetRewardButtonStatus(school ? school->m_schoolFirstChallengeVO.m_reward : std::string());
    host::UserLines::Say("on screen: the school challenge");
    // Asked for last, when the rows and buttons are ready to show the answer; without a proxy the
    // screen opens with its starting state.
    if (school) school->RequestChallengeInfo();
}

// Builds three grade rows and the opponent rows of each list. Selecting the chiefs must stay the
// last step: it fires a toggle listener that switches the lists, and by then each row is bound and
// stored.
void SchoolChallengeMediator::BuildRows(SchoolChallengeView& view) {
    host::GameObject& gradeContainer = view.GradeContent->GetGameObject();
    for (std::int32_t grade : {1, 2, 3}) {
        host::GameObject& object =
            MakeRow("ChallengeGradeItem", gradeContainer, "ChallengeGradeItem" + std::to_string(grade), grade - 1);
        SchoolChallengeGradeItemView& row = object.GetOrAddComponent<SchoolChallengeGradeItemView>();
        row.SetItem(grade, *view.GradeContent,
                    [self = std::weak_ptr<SchoolChallengeMediator*>(self_), grade](bool on) {
                        // The toggle can outlive the mediator, so the listener holds self_ weakly
                        // and calls SelectGrade only if the cell and the mediator in it are both
                        // still there.
                        if (const auto alive = self.lock(); alive && *alive) (*alive)->SelectGrade(grade, on);
                    });
        grades_[static_cast<std::size_t>(grade - 1)] = &row;
    }
    for (std::size_t i = 0; i < kChiefRows; ++i) {
        host::GameObject& object =
            MakeRow("FirstItem", view.ContentFirst->GetGameObject(), "FirstItem" + std::to_string(i + 1),
                    static_cast<int>(i));
        SchoolChallengeItemView& row = object.GetOrAddComponent<SchoolChallengeItemView>();
        row.Bind(false);
        // No opponent to challenge until the answer names one.
        row.SetFace(false);
        chiefs_[i] = &row;
    }
    for (std::size_t i = 0; i < kTeacherRows; ++i) {
        host::GameObject& object =
            MakeRow("TeacherItem", view.ContentTeacher->GetGameObject(), "TeacherItem" + std::to_string(i + 1),
                    static_cast<int>(i));
        SchoolChallengeItemView& row = object.GetOrAddComponent<SchoolChallengeItemView>();
        row.Bind(false);
        row.SetFace(false);
        teachers_[i] = &row;
    }
    host::GameObject& object = MakeRow("ProfessionItem", view.ContentProfession->GetGameObject(), "ProfessionItem", 0);
    SchoolChallengeItemView& row = object.GetOrAddComponent<SchoolChallengeItemView>();
    // The flag makes this the one row with the skill-book reward; it counts only on the first
    // Bind.
    row.Bind(true);
    row.SetFace(false);
    profession_ = &row;
    // The chiefs' grade, set up last, starts selected.
    grades_[2]->tog_change->SetIsOn(true);
}

void SchoolChallengeMediator::SelectGrade(std::int32_t grade, bool on) {
    SchoolChallengeView* view = View();
    if (!view) return;
    // Ordered by grade, so that grade g is at g - 1. Selecting grade 3 shows First and hides
    // Profession and Teacher.
    host::Image* lists[] = {view->Profession, view->Teacher, view->First};
    for (std::int32_t g = 1; g <= 3; ++g) SetShown(lists[g - 1], g == grade ? on : !on);
    if (SchoolChallengeProxy* school = School())
        school->m_currentIndex = grade == 3   ? SchoolChallengeProxy::kChiefRank
                                 : grade == 2 ? SchoolChallengeProxy::kTeacherRank
                                              : SchoolChallengeProxy::kProfessionRank;
}

// Refills the rows in unlock order. With the chiefs beaten in 1700 seconds (gold) and the teachers
// in 1000 (silver), the teachers' rows can be challenged while the grand master stays locked. A
// locked grade skips ShowProgress and so keeps the title from SetItem that says how to unlock it.
void SchoolChallengeMediator::OnUpdate() {
    SchoolChallengeView* view = View();
    const SchoolChallengeProxy* school = School();
    if (!view || !school) return;
    view->SetRewardButtonStatus(school->m_schoolFirstChallengeVO.m_reward);

    const SchoolChallengeVO& chiefs = school->m_schoolFirstChallengeVO;
    // Stops at the shorter of the answer and the built rows, so extra opponents are left out and
    // unfilled rows keep the face they have.
    for (std::size_t i = 0; i < chiefs.m_currentGradeRoleInfo.size() && i < kChiefRows; ++i) {
        SchoolChallengeItemView* row = ChiefRow(i);
        if (!row) continue;
        const ChallengeRoleInfo& role = chiefs.m_currentGradeRoleInfo[i];
        row->SetItem(role);
        // Chiefs need no medal to be open; only the school decides here.
        row->SetFace(!Unchallengeable(role.clan));
    }
    SchoolChallengeGradeItemView* chief = GradeRow(3);
    if (chief) {
        // Updates holdsGold and title, so it must run before both are read below.
        chief->ShowProgress(chiefs, "战胜全部首席可获得铜牌");
        view->FirstTitle->text = chief->title;
    }
    // A missing chief row counts as no gold, which keeps both later grades closed.
    const bool chiefGold = chief && chief->holdsGold;

    const SchoolChallengeVO& teachers = school->m_schoolTeacherChallengeVO;
    for (std::size_t i = 0; i < teachers.m_currentGradeRoleInfo.size() && i < kTeacherRows; ++i) {
        SchoolChallengeItemView* row = TeacherRow(i);
        if (!row) continue;
        row->SetItem(teachers.m_currentGradeRoleInfo[i]);
        row->SetFace(chiefGold);
    }
    SchoolChallengeGradeItemView* teacher = GradeRow(2);
    if (teacher) {
        if (chiefGold) teacher->ShowProgress(teachers, "战胜全部导师可获得铜牌");
        view->TeacherTitle->text = teacher->title;
    }
    // The teacher row's flag is worked out only when the chiefs hold gold, so chiefGold is tested
    // again here and an older flag cannot open the last grade by itself.
    const bool teacherGold = chiefGold && teacher && teacher->holdsGold;

    const SchoolChallengeVO& master = school->m_schoolProfessionChallengeVO;
    // The list must hold an entry before front() may be called; with none, the row stays as it
    // was.
    if (SchoolChallengeItemView* row = ProfessionRow(); row && !master.m_currentGradeRoleInfo.empty()) {
        row->SetItem(master.m_currentGradeRoleInfo.front());
        row->SetFace(teacherGold);
    }
    if (SchoolChallengeGradeItemView* profession = GradeRow(1)) {
        if (teacherGold) profession->ShowProgress(master, "战胜宗师可获得铜牌");
        view->ProfessionTitle->text = profession->title;
    }
    Report(*school);
}

// Logs what the rows now show, read back from the widgets and not from the proxy, so it has to run
// after they are filled. A finished grade gives its time and medal, such as 28:20 for 1700
// seconds, an unfinished one its count, such as 1/3, and a closed one "locked".
void SchoolChallengeMediator::Report(const SchoolChallengeProxy& school) {
    std::string line;
    for (std::int32_t grade : {3, 2, 1}) {
        const SchoolChallengeGradeItemView* row = GradeRow(grade);
        // A missing row is left out of the line altogether.
        if (!row) continue;
        const bool open = row->unlock->ActiveSelf() && !row->locked->ActiveSelf();
        line += (line.empty() ? "" : "; ") + row->txt_grade->text + " " +
                (!open                    ? std::string("locked")
                 : row->pass->ActiveSelf() ? row->txt_passNum->text + " " + row->img_medal->sprite.name
                                           : row->txt_unPassNum->text + " " + row->img_medal->sprite.name);
    }
    const std::string& boxes = school.m_schoolFirstChallengeVO.m_reward;
    host::UserLines::Say("on screen: school challenge: " + line + "; boxes taken: " +
                         (boxes.empty() ? std::string("none") : boxes));
}

// The box number is used directly as an index into the rules, so it must be 0 to 2, as the three
// buttons pass it. Only beaten chiefs count, not the other grades.
void SchoolChallengeMediator::OnBox(std::int32_t box) {
    const SchoolChallengeProxy* school = School();
    if (!school) return;
    const std::int32_t beaten = school->m_schoolFirstChallengeVO.m_currentPass();
    struct Rule {
        std::int32_t fewest;
        const char* tip;
    };
    // The needed wins are 1, 2 and 4, which the button names do not follow; each tip states its
    // own number and has to change with it.
    constexpr Rule rules[] = {{1, "通一关才可领取"}, {2, "通二关才可领取"}, {4, "通四关才可领取"}};
    const Rule& rule = rules[box];
    // With 3 chiefs beaten, box 2 needs 4, so the player gets the tip and no request is sent.
    if (beaten < rule.fewest) return PopTips::ShowPopTips(rule.tip);
    school->RequestReward(box);
}

// Reached from the close button and from the close notification; a second call finds no view and
// returns.
void SchoolChallengeMediator::OnClose() {
    SchoolChallengeView* view = View();
    if (!view) return;
    // Cleared before hiding, so later updates and toggle changes return early; the local pointer
    // still gives the asset name.
    view_.Reset();
    UIManager::HideUI(view->uiAssetName(), true, true);
}
