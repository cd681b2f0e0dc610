/*
 * Runs the genre page: the list of the career's genres, the skill rows of the selected one and the
 * detail beside them. OnEnable selects the active genre and subscribes to skillViewVoUpdate, which
 * redraws through SkillGenresListView. That redraw and a tap on an entry both lead to
 * UpdateSkillListAndRightDetailView, which builds a genre's rows once and later only toggles and
 * refreshes them. curSelectedGenreId is the genre being looked at, while ActiveGenre is the one in
 * force. Selecting a skill cell fills the shared SkillIconTip, from which OnBreachSucceed takes
 * its skill.
 */
#include "features/skills/window/genre/SkillGenreView.h"

#include <algorithm>
#include <any>
#include <map>
#include <string>
#include <vector>

#include "camera/EffectController.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewClanType.h"
#include "core/records/NewLvConfigPo.h"
#include "core/records/SchoolSkillPo.h"
#include "features/skills/PassiveSkillPo.h"
#include "features/skills/SkillProxy.h"
#include "features/skills/window/SkillTemplate.h"
#include "features/skills/window/SkillWindowHooks.h"
#include "features/skills/window/genre/LvSkillGridItemView.h"
#include "features/skills/window/genre/RechargeSchoolPointsView.h"
#include "features/skills/window/genre/SkillBreachView.h"
#include "features/skills/window/genre/SkillGenreGridItemView.h"
#include "features/skills/window/genre/SkillGridItemView.h"
#include "features/skills/window/genre/SkillIconTip.h"
#include "features/skills/window/genre/WhatNeedGetView.h"
#include "host/scene/GameObject.h"
#include "role/RoleInfoProxy.h"
#include "ui/operation/GeneralOperationBox.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/tips/PopTips.h"
#include "util/string/StringUtil.h"
#include "world/characters/CharacterFms.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;

// Null while there is no role proxy; RoleLevel then gives 0 and CareerGenres an empty list.
RoleBaseInfoVO* Role() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role ? &role->roleBaseInfo() : nullptr;
}

std::int32_t RoleLevel() {
    const RoleBaseInfoVO* role = Role();
    return role ? role->level : 0;
}

std::int32_t ActiveGenre() {
    const SkillProxy* skills = SkillProxy::Current();
    return skills ? skills->genreSkillsVO.curGenreId : 0;
}

// The passive skills' descriptions of the genre, joined by "\n".
std::string PassiveLines(const SchoolPo& genre) {
    std::string lines;
    if (genre.passiveSkill.empty()) return lines;
    StaticDataManager& tables = StaticDataManager::Instance();
    bool first = true;
    for (const std::string& id : StringUtil::Split(genre.passiveSkill, '|')) {
        const std::optional<std::int32_t> passiveId = StringUtil::TryParseInt(id);
        const PassiveSkillPo* passive =
            passiveId ? tables.GetStaticData<PassiveSkillPo>(*passiveId) : nullptr;
        // An id that does not parse or has no row is skipped. As first is cleared only after a
        // line is written, "101|x|102" with rows for 101 and 102 gives two lines with no blank one
        // between them.
        if (!passive) continue;
        if (!first) lines += "\n";
        lines += passive->descrip;
        first = false;
    }
    return lines;
}

void Novice(std::int32_t trigger) { NotifyFacade(N::START_DO_NOVICE, trigger); }

// Routes a tap on the control to a method of the view. A null control is passed over, and the
// handle makes a tap after the view's destruction do nothing.
template <class Control>
void Bind(Control* control, host::Handle<SkillGenreView> self, void (SkillGenreView::*action)()) {
    if (!control) return;
    PointerClickListener::Get(control->GetGameObject()).onClick = [self, action](host::GameObject*) {
        if (self) (self.Get()->*action)();
    };
}

}  // namespace

void SkillGenreView::ResetForTests() {
    lvSkillGridItemViewList.clear();
    skillIconTip = {};
    curSelectedSkillGridItemView = {};
    curSelectedSkillId = 0;
}

// Copies the rows whose career equals the role's clan, in table order, so callers may sort the
// result freely.
std::vector<SchoolPo> SkillGenreView::CareerGenres() {
    std::vector<SchoolPo> genres;
    const RoleBaseInfoVO* role = Role();
    if (!role) return genres;
    for (const SchoolPo& row : StaticDataManager::Instance().GetStaticData<SchoolPo>())
        if (row.career == role->clan) genres.push_back(row);
    return genres;
}

std::int32_t SkillGenreView::UnlockLevel() {
    const std::vector<SchoolPo> genres = CareerGenres();
    std::int32_t least = 0;
    // The test for index 0 seeds the minimum, so the starting 0 cannot win over real levels: 40
    // and 30 give 30. The result is 0 only when there are no genres or a row itself holds 0 or
    // less.
    for (std::size_t i = 0; i < genres.size(); ++i)
        if (i == 0 || genres[i].unlockLv < least) least = genres[i].unlockLv;
    return least;
}

// Finds the nearest level above the role's that awards points, and falls back to the text for the
// highest level when there is none.
std::string SkillGenreView::NextAwardText(std::int32_t roleLevel) {
    std::vector<NewLvConfigPo>& levels = StaticDataManager::Instance().GetStaticData<NewLvConfigPo>();
    if (levels.empty()) return "当前已达最高级";
    // The id of the last row in table order bounds the search, while the map below puts the rows
    // in order of level.
    const std::int32_t last = levels.back().id;
    std::map<std::int32_t, std::int32_t> awards;
    for (const NewLvConfigPo& row : levels) awards[row.id] = row.awardSchoolPoint;
    // Through the table's levels above the role's: a level from the server may lie anywhere.
    for (auto found = awards.upper_bound(roleLevel); found != awards.end() && found->first <= last; ++found) {
        if (found->second >= 1)
            return "人物升至" + std::to_string(found->first) + "级可获得" + std::to_string(found->second) +
                   "点";
    }
    return "当前已达最高级";
}

std::string SkillGenreView::GenreEffectsText(const SchoolPo& genre) {
    return "<color=#17334b>流派激活效果</color>\n<color=#0052b2>" + PassiveLines(genre) + "</color>";
}

// Adds the views of the four sub-panels to their objects and then hides them. The accessors
// further down look these components up, so they must be added before a panel is opened.
void SkillGenreView::Awake() {
    DeclaredView::Awake();
    DeclareWidgets();
    host::Handle<SkillGenreView> self(this);
    rechargePanel->GetGameObject().GetOrAddComponent<RechargeSchoolPointsView>();
    resetPanel->GetGameObject().GetOrAddComponent<WhatNeedGetView>();
    // The handle is static because the page's hideTip callback reaches the tip without a view at
    // hand.
    skillIconTip = host::Handle<SkillIconTip>(&tipPanel->GetGameObject().GetOrAddComponent<SkillIconTip>());
    tipPanel->GetGameObject().GetOrAddComponent<SkillIconTipPointerHandler>();
    breachPanel->GetGameObject().GetOrAddComponent<SkillBreachView>();
    rechargePanel->GetGameObject().SetActive(false);
    resetPanel->GetGameObject().SetActive(false);
    tipPanel->GetGameObject().SetActive(false);
    breachPanel->GetGameObject().SetActive(false);
    Bind(btnAdd, self, &SkillGenreView::BtnShowRechargeGenreResPointView);
    Bind(btnReset, self, &SkillGenreView::BtnResetOnClick);
    Bind(btnActivated, self, &SkillGenreView::ChangeGenreOnClick);
    if (btnSprite)
        PointerClickListener::Get(btnSprite->GetGameObject()).onClick = [](host::GameObject*) {
            NotifyFacade(N::ELFVIEW_OPEN, std::vector<std::any>{std::int32_t{1}, std::string("流派")});
        };
}

void SkillGenreView::OnEnable() {
    curSelectedSkillGridItemView = {};
    // Each opening starts on the genre in force, whatever was selected before the page was closed.
    curSelectedGenreId = ActiveGenre();
    host::Handle<SkillGenreView> self(this);
    refreshToken_ = SkillWindowHooks::skillViewVoUpdate.Add([self] {
        if (self) self->SkillGenresListView();
    });
    // The role's pictures are needed only on the lock face, so they are loaded at the first enable
    // that finds it visible, and at most once per view.
    if (!bustShown_ && lockPanel && lockPanel->GetGameObject().ActiveInHierarchy()) {
        bustShown_ = true;
        imgBust->sprite = NewClanType::GetCurRoleBust().value_or(host::Sprite{});
        imgBustName->sprite = NewClanType::GetCurRoleCareerNameIcon().value_or(host::Sprite{});
        imgBustName->SetNativeSize();
    }
    SkillGenresListView();
    Novice(64);
    Novice(87);
}

void SkillGenreView::OnDisable() { SkillWindowHooks::skillViewVoUpdate.Remove(refreshToken_); }

void SkillGenreView::OnDestroy() {
    SkillWindowHooks::skillViewVoUpdate.Remove(refreshToken_);
    lvSkillGridItemViewList.clear();
}

// The sub-views are looked up on their panels at each call instead of being stored; null means the
// panel or its component is absent, and callers test for it.
RechargeSchoolPointsView* SkillGenreView::rechargeSchoolPointsView() const {
    return rechargePanel ? rechargePanel->GetGameObject().GetComponent<RechargeSchoolPointsView>() : nullptr;
}

WhatNeedGetView* SkillGenreView::whatNeedGetView() const {
    return resetPanel ? resetPanel->GetGameObject().GetComponent<WhatNeedGetView>() : nullptr;
}

SkillBreachView* SkillGenreView::skillBreachView() const {
    return breachPanel ? breachPanel->GetGameObject().GetComponent<SkillBreachView>() : nullptr;
}

// The children of skillContent are the record of which rows exist, so no separate list has to be
// kept in step with them. Children without a SkillGridItemView are skipped.
std::vector<SkillGridItemView*> SkillGenreView::Rows() const {
    std::vector<SkillGridItemView*> rows;
    if (!skillContent) return rows;
    host::GameObject& content = skillContent->GetGameObject();
    for (std::size_t i = 0; i < content.ChildCount(); ++i)
        if (SkillGridItemView* row = content.GetChild(i).GetComponent<SkillGridItemView>())
            rows.push_back(row);
    return rows;
}

// Serves both as the first build and as the refresh after a data change. The entries are created
// once per view; later calls only redraw the active marks, the selection and the detail.
void SkillGenreView::SkillGenresListView() {
    DeclareWidgets();
    if (!listBuilt_) {
        listBuilt_ = true;
        clanSchoolPoList = CareerGenres();
        host::Handle<SkillGenreView> self(this);
        for (const SchoolPo& genre : clanSchoolPoList) {
            host::GameObject& object =
                InstantiateSkillTemplate(SkillGenreGridItemView::kTemplate, genreContent->GetGameObject());
            object.SetName("Genre" + std::to_string(genre.id));
            SkillGenreGridItemView& entry = object.GetOrAddComponent<SkillGenreGridItemView>();
            entry.schoolPo = genre;
            entry.selectedAction = [self](const SchoolPo& row) {
                if (self) self->SkillGenreGridItemSelected(row);
            };
            entry.UpdateView();
            skillGenreGridItemViewList.emplace_back(&entry);
        }
    }
    const std::int32_t active = ActiveGenre();
    for (const host::Handle<SkillGenreGridItemView>& handle : skillGenreGridItemViewList) {
        SkillGenreGridItemView* entry = handle.Get();
        if (!entry || !entry->schoolPo) continue;
        const std::int32_t id = entry->schoolPo->id;
        // The active mark and the selection are independent: looking at another genre leaves the
        // mark on the one in force.
        entry->activated->GetGameObject().SetActive(id == active);
        if (id == curSelectedGenreId) {
            entry->setSelected(true);
            UpdateSkillListAndRightDetailView(*entry, id);
        } else {
            entry->setSelected(false);
        }
    }
}

// Moves the selection to the given genre and redraws its detail. The active marks are left alone,
// since selecting a genre does not switch to it.
void SkillGenreView::SkillGenreGridItemSelected(const SchoolPo& schoolPo) {
    for (const host::Handle<SkillGenreGridItemView>& handle : skillGenreGridItemViewList) {
        SkillGenreGridItemView* entry = handle.Get();
        if (!entry || !entry->schoolPo) continue;
        if (entry->schoolPo->id == schoolPo.id) {
            // Set before the detail is redrawn, because the remaining points there are read for
            // curSelectedGenreId.
            curSelectedGenreId = schoolPo.id;
            entry->setSelected(true);
            UpdateSkillListAndRightDetailView(*entry, schoolPo.id);
        } else {
            entry->setSelected(false);
        }
    }
}

// Makes one row per required level, holding the genre's skills of that level. The levels vector
// keeps the order in which they first appear in the table, which the map would lose: needLv 20,
// 10, 20 gives a row for 20 with two skills, then one for 10.
void SkillGenreView::BuildGenreRows(std::int32_t genreId) {
    std::vector<std::int32_t> levels;
    std::map<std::int32_t, std::vector<SchoolSkillPo>> groups;
    for (const SchoolSkillPo& row : StaticDataManager::Instance().GetStaticData<SchoolSkillPo>()) {
        if (row.type != genreId) continue;
        // The lookup must come before groups[row.needLv], which creates the key and would make the
        // level look already seen.
        if (groups.find(row.needLv) == groups.end()) levels.push_back(row.needLv);
        groups[row.needLv].push_back(row);
    }
    const std::int32_t roleLevel = RoleLevel();
    for (const std::int32_t needLv : levels) {
        // The row's template is chosen once, when it is built.
        const char* path =
            roleLevel < needLv ? SkillGridItemView::kLockedTemplate : SkillGridItemView::kUnlockedTemplate;
        host::GameObject& object = InstantiateSkillTemplate(path, skillContent->GetGameObject());
        object.SetName("Row" + std::to_string(genreId) + "_" + std::to_string(needLv));
        SkillGridItemView& row = object.GetOrAddComponent<SkillGridItemView>();
        // UpdateSkillListAndRightDetailView tells by this id which rows belong to a genre; without
        // it the row would be hidden and built again.
        row.genreId = genreId;
        row.needLv = needLv;
        row.UpdateView(groups[needLv]);
    }
}

// Shows the rows of one genre and fills the points, the next award and the detail. Rows of other
// genres stay in the content, hidden, so going back to them needs no new build.
void SkillGenreView::UpdateSkillListAndRightDetailView(SkillGenreGridItemView&, std::int32_t genreId) {
    bool built = false;
    for (SkillGridItemView* row : Rows()) {
        const bool mine = row->genreId == genreId;
        built = built || mine;
        row->GetGameObject().SetActive(mine);
    }
    if (!built) {
        BuildGenreRows(genreId);
    } else {
        // Refreshes the live cells in the list whatever their genre, so hidden rows are up to date
        // too when they are shown again.
        for (const host::Handle<LvSkillGridItemView>& handle : lvSkillGridItemViewList)
            if (LvSkillGridItemView* cell = handle.Get(); cell && cell->schoolSkillPo)
                cell->UpdateView(*cell->schoolSkillPo);
    }
    const SkillProxy* skills = SkillProxy::Current();
    const std::int32_t remain = skills ? skills->genreSkillsVO.RemainPoint(curSelectedGenreId) : 0;
    const std::int32_t all = skills ? skills->genreSkillsVO.allPoint : 0;
    // With 3 points left of 10 the text reads 3/10, the first number larger than the rest.
    remainPoint->SetMarkup(host::Markup::Own("<color=#0052b2><size=28>" + std::to_string(remain) +
                                             "</size></color><color=#627585><size=18>/" +
                                             std::to_string(all) + "</size></color>"));
    const std::int32_t roleLevel = RoleLevel();
    awardDesc->text = NextAwardText(roleLevel);
    const SchoolPo* genre = StaticDataManager::Instance().GetStaticData<SchoolPo>(genreId);
    // The points and the award text do not depend on the genre's row and are already drawn;
    // without the row the detail keeps its previous texts.
    if (!genre) return;
    title->text = genre->name;
    titleDesc->text = genre->descrip;
    genreActivateEffectDesc->text = GenreEffectsText(*genre);
    // The text's parent is toggled so that whatever surrounds the text goes with it; a text
    // without a parent is toggled itself.
    host::GameObject* condition = unlockCondition->GetTransform().Parent()
                                      ? &unlockCondition->GetTransform().Parent()->GetGameObject()
                                      : &unlockCondition->GetGameObject();
    // A locked genre shows the condition in place of both buttons. At unlockLv 40 this holds up to
    // level 39.
    if (roleLevel < genre->unlockLv) {
        btnReset->GetGameObject().SetActive(false);
        btnActivated->GetGameObject().SetActive(false);
        condition->SetActive(true);
        unlockCondition->text = "人物升至" + std::to_string(genre->unlockLv) + "级解锁该流派";
        return;
    }
    // The same widgets serve all genres, so what the locked case changed has to be set back here.
    condition->SetActive(false);
    btnReset->GetGameObject().SetActive(true);
    btnActivated->GetGameObject().SetActive(true);
    const bool active = genreId == ActiveGenre();
    btnActivatedText->text = active ? "已激活" : "切换流派";
    // The tap is read by a PointerClickListener on the object, so the image's raycast target is
    // switched together with the button's own flag.
    btnActivated->interactable = !active;
    if (host::Image* image = btnActivated->GetGameObject().GetComponent<host::Image>())
        image->raycastTarget = !active;
}

// Refuses the switch while a skill is cooling down, in battle or after defeat, with a tip for
// each, and otherwise runs a progress bar whose completion makes the switch.
void SkillGenreView::ChangeGenreOnClick() {
    // The active genre's button takes no input; a tap that still arrives switches nothing.
    if (curSelectedGenreId == ActiveGenre()) return;
    const SkillProxy* skills = SkillProxy::Current();
    if (skills && skills->isSkillInCD()) {
        PopTips::ShowPopTips("当前有技能处于冷却中，无法切换流派！");
        return;
    }
    if (SceneController* scene = SceneController::instance()) {
        // The status is checked only when there is a scene with a hero and a state machine;
        // without them the switch goes ahead.
        if (Hero* hero = scene->hero(); hero && hero->fms) {
            const int status = hero->fms->currentStatus();
            if (status == CharacterStatusType::Battle) {
                PopTips::ShowPopTips("正在处于战斗中，无法切换流派！");
                return;
            }
            if (status == CharacterStatusType::DIE) {
                PopTips::ShowPopTips("当前已战败，无法切换流派！");
                return;
            }
        }
    }
    host::Handle<SkillGenreView> self(this);
    GeneralOperationBox::Show(
        "切换流派中", 4, 0, 0,
        [self](std::int32_t, std::int32_t) {
            // The genre selected when the bar completes.
            SkillProxy* proxy = SkillProxy::Current();
            if (self && proxy) proxy->SwitchGenre(self->curSelectedGenreId);
        },
        kSwitchSeconds, -1);
}

void SkillGenreView::BtnResetOnClick() {
    if (WhatNeedGetView* dialog = whatNeedGetView()) dialog->Show(curSelectedGenreId);
}

void SkillGenreView::BtnShowRechargeGenreResPointView() {
    // genreUnlock is set by the page's selected callback, so the exchange panel cannot be opened
    // from the locked page.
    if (!genreUnlock) return;
    if (RechargeSchoolPointsView* panel = rechargeSchoolPointsView()) panel->Show();
}

void SkillGenreView::SkillGenreLockView() {
    DeclareWidgets();
    std::vector<SchoolPo> genres = CareerGenres();
    // The genre that unlocks first takes the first place: levels 40 and 30 are shown as 30, then
    // 40. The stable sort keeps table order for equal levels.
    std::stable_sort(genres.begin(), genres.end(),
                     [](const SchoolPo& a, const SchoolPo& b) { return a.unlockLv < b.unlockLv; });
    auto fill = [](const SchoolPo& genre, host::Text* name, host::Text* lv, host::Text* desc) {
        name->text = genre.name;
        lv->text = std::to_string(genre.unlockLv) + "级解锁";
        desc->SetMarkup(host::Markup::Own("<color=#17324D>" + genre.descrip + "</color>\n<color=#0052b2>" +
                                          PassiveLines(genre) + "</color>"));
    };
    // The face has room for two genres; a career with fewer leaves the rest as they are.
    if (genres.size() > 0) fill(genres[0], genre1Name, genre1Lv, genre1Desc);
    if (genres.size() > 1) fill(genres[1], genre2Name, genre2Lv, genre2Desc);
}

// Opens the page at one skill: selects its genre, then its cell, then starts the tip's
// breakthrough. The genre comes first because selecting it builds the rows if they do not exist
// yet, and the cell is searched for afterwards.
void SkillGenreView::ShowGenreViewBySchoolSkillId(std::int32_t schoolSkillId) {
    StaticDataManager& tables = StaticDataManager::Instance();
    const SchoolSkillPo* skill = tables.GetStaticData<SchoolSkillPo>(schoolSkillId);
    if (skill) {
        if (const SchoolPo* genre = tables.GetStaticData<SchoolPo>(skill->type)) {
            const SchoolPo row = *genre;
            SkillGenreGridItemSelected(row);
        }
        // The loop runs over a copy, so a change to the shared list during the selection cannot
        // invalidate it.
        const std::vector<host::Handle<LvSkillGridItemView>> cells = lvSkillGridItemViewList;
        for (const host::Handle<LvSkillGridItemView>& handle : cells) {
            LvSkillGridItemView* cell = handle.Get();
            if (cell && cell->schoolSkillPo && cell->schoolSkillPo->id == schoolSkillId) {
                SkillIconOnSelected(*cell);
                break;
            }
        }
    }
    // Comes last, when SkillIconOnSelected has already given the tip the found cell's skill.
    if (SkillIconTip* tip = skillIconTip.Get()) tip->SkillBreach();
}

// The skill that broke through is taken to be the one the tip holds; with no tip or no skill in it
// nothing is announced or shown.
void SkillGenreView::OnBreachSucceed() {
    SkillIconTip* tip = skillIconTip.Get();
    if (!tip || !tip->schoolSkillPo) return;
    // Copied because the listeners raised below may refresh the tip and replace its row. The
    // pointer passed to BreachSucceed is good only during that call, and the tween callbacks there
    // do not use it.
    const SchoolSkillPo row = *tip->schoolSkillPo;
    SkillWindowHooks::onSchoolSkillBreakThrough.Raise(row.id);
    if (SkillBreachView* view = skillBreachView()) view->BreachSucceed(&row);
}

void SkillGenreView::SkillIconOnSelected(LvSkillGridItemView& cell) {
    // Cells are compared by address, so selecting one deselects the others in the same pass.
    for (const host::Handle<LvSkillGridItemView>& handle : lvSkillGridItemViewList)
        if (LvSkillGridItemView* other = handle.Get()) other->SetSelected(other == &cell);
    if (SkillIconTip* tip = skillIconTip.Get()) {
        tip->GetGameObject().SetActive(true);
        // The tip is activated and isAni set before UpdateView, so both are in place when it draws
        // the skill.
        tip->isAni = true;
        if (cell.schoolSkillPo) tip->UpdateView(*cell.schoolSkillPo);
    }
    curSelectedSkillGridItemView = host::Handle<LvSkillGridItemView>(&cell);
    // An id of 0 stands for no selected skill, as in SkillIconOnDeselected.
    curSelectedSkillId = cell.schoolSkillPo ? cell.schoolSkillPo->id : 0;
    Novice(464);
}

// Hides the tip and clears the selection without checking that the cell is the selected one, so
// pass the current cell. Null leaves everything as it is.
void SkillGenreView::SkillIconOnDeselected(LvSkillGridItemView* cell) {
    if (!cell) return;
    cell->SetSelected(false);
    if (SkillIconTip* tip = skillIconTip.Get()) tip->GetGameObject().SetActive(false);
    curSelectedSkillGridItemView = {};
    curSelectedSkillId = 0;
}
