/*
 * Lets the player choose skills for automatic release and stores the choice per role. UpdateView
 * reads the role's stored ticks, sorts the skill table into two lists and rebuilds both grids; a
 * press on a cell goes through its onClick to OnSkillUnitCheckClick, which changes only
 * selectedSkills and that cell. Nothing reaches storage before SaveSettings. These steps share
 * selectedSkills, where a skill without an entry counts as unticked.
 */
#include "features/skills/window/SkillReleaseSettingsView.h"

#include <algorithm>
#include <optional>

#include "account/UserPersistentData.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewSkillPo.h"
#include "features/skills/window/AutoSkillReleaseUnitView.h"
#include "features/skills/window/SkillUIPaths.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "role/RoleInfoProxy.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIViewLoader.h"

namespace {

const RoleBaseInfoVO* Role() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role ? &role->roleBaseInfo() : nullptr;
}

}  // namespace

void SkillReleaseSettingsView::Build() {
    if (built_) return;
    built_ = true;
    DeclareWidgets();
    host::Handle<SkillReleaseSettingsView> self(this);
    BindClick(btnClose, self, &SkillReleaseSettingsView::BtnCloseOnClick);
    BindClick(btnSaveSettings, self, &SkillReleaseSettingsView::SaveSettings);
    // UpdateView does nothing before built_ is set, so an object that was enabled earlier gets its
    // first fill here.
    if (GetGameObject().ActiveInHierarchy()) UpdateView();
}

void SkillReleaseSettingsView::UpdateView() {
    if (!built_) return;
    const RoleBaseInfoVO* role = Role();
    const std::int64_t roleId = role ? role->roleid : 0;
    const std::int32_t clan = role ? role->clan : 0;
    // Stored ticks replace those in memory, which drops presses that were not saved. Without a
    // matching entry selectedSkills stays as it is.
    if (const std::optional<UserPersistentDataVO> record = UserPersistentData::Get()) {
        for (const UserOwnRoleVO& own : record->userOwnRoleList) {
            if (own.roleId == roleId) {
                selectedSkills = own.skillSettings;
                break;
            }
        }
    }
    // The cell map is cleared here and not in UpdateLayout, because both layouts fill the same map
    // and the second would wipe out the cells of the first.
    commonSkillList.clear();
    genreSkillList.clear();
    autoSkillReleaseUnitViewDic.clear();
    for (const NewSkillPo& row : StaticDataManager::Instance().GetStaticData<NewSkillPo>()) {
        if (row.career != clan || row.showInterface == 0) continue;
        if (row.skillType == 2) {
            // Several genre rows can share a baseSkillId; the first in table order stands for them
            // all. With rows A and B of base 7, A is listed and B skipped.
            const bool listed = std::any_of(
                genreSkillList.begin(), genreSkillList.end(),
                [&row](const NewSkillPo* other) { return other->baseSkillId == row.baseSkillId; });
            if (!listed) genreSkillList.push_back(&row);
        } else if (row.skillType == 1 && row.isNormalAttack == 0) {
            commonSkillList.push_back(&row);
        }
    }
    UpdateCommonSkillLayout();
    UpdateGenreSkillLayout();
}

void SkillReleaseSettingsView::UpdateCommonSkillLayout() {
    UpdateLayout(*commonSkillLayout, commonSkillList);
}

void SkillReleaseSettingsView::UpdateGenreSkillLayout() { UpdateLayout(*genreSkillLayout, genreSkillList); }

void SkillReleaseSettingsView::UpdateLayout(host::CanvasGroup& container,
                                            const std::vector<const NewSkillPo*>& list) {
    host::GameObject& parent = container.GetGameObject();
    while (parent.ChildCount() > 0) {
        host::GameObject& child = parent.GetChild(parent.ChildCount() - 1);
        // Detached before it is destroyed: the loop runs until ChildCount is 0 and so counts on
        // each pass lowering it at once.
        child.SetParent(nullptr, false);
        host::Engine::Destroy(child);
    }
    host::Handle<SkillReleaseSettingsView> self(this);
    for (const NewSkillPo* row : list) {
        auto* cell =
            UIViewLoader::LoadUIView<AutoSkillReleaseUnitView>(UIType::AutoReleaseSkillUnit, &parent);
        if (!cell) return;
        cell->GetGameObject().SetName(cell->GetGameObject().Name() + "_" + std::to_string(row->id));
        cell->Build();
        const auto entry =
            std::find_if(selectedSkills.begin(), selectedSkills.end(),
                         [row](const SkillSettingItemVO& item) { return item.skillId == row->id; });
        cell->UpdateSkillUnitView(*row, entry != selectedSkills.end() && entry->selected);
        cell->onClick = [self](std::int32_t skillId) {
            if (SkillReleaseSettingsView* view = self.Get()) view->OnSkillUnitCheckClick(skillId);
        };
        autoSkillReleaseUnitViewDic[row->id] = cell;
    }
}

// Flips one tick. From an empty list the first press adds {id, true}; the second turns that entry
// to false and keeps it, so a skill switched off stays in the list as an explicit false.
void SkillReleaseSettingsView::OnSkillUnitCheckClick(std::int32_t skillId) {
    bool now = true;
    const auto entry =
        std::find_if(selectedSkills.begin(), selectedSkills.end(),
                     [skillId](const SkillSettingItemVO& item) { return item.skillId == skillId; });
    if (entry != selectedSkills.end()) {
        entry->selected = !entry->selected;
        now = entry->selected;
    } else {
        selectedSkills.push_back({skillId, true});
    }
    const auto cell = autoSkillReleaseUnitViewDic.find(skillId);
    if (cell != autoSkillReleaseUnitViewDic.end())
        if (AutoSkillReleaseUnitView* live = cell->second.Get()) live->UpdateSkillUnitView(now);
}

void SkillReleaseSettingsView::SaveSettings() {
    const RoleBaseInfoVO* role = Role();
    const std::int64_t roleId = role ? role->roleid : 0;
    // Without a stored record the window writes a fresh one holding only these settings.
    UserPersistentDataVO record = UserPersistentData::Get().value_or(UserPersistentDataVO{});
    // Only this role's entry is replaced; the entries of other roles go back into storage
    // unchanged, since the whole record is written.
    bool matched = false;
    for (UserOwnRoleVO& own : record.userOwnRoleList) {
        if (own.roleId != roleId) continue;
        own.skillSettings = selectedSkills;
        matched = true;
    }
    if (!matched) record.userOwnRoleList.push_back({roleId, selectedSkills});
    UserPersistentData::Save(record);
    std::string ticked;
    // Joins the ticked ids with single spaces: ids 11 and 12 ticked and 13 not gives "11 12".
    for (const SkillSettingItemVO& item : selectedSkills)
        if (item.selected) ticked += (ticked.empty() ? "" : " ") + std::to_string(item.skillId);
    host::UserLines::Say("skills: automatic release of [" + ticked + "] saved");
    PopTips::ShowPopTips("技能自动施放方案设置成功");
    GetGameObject().SetActive(false);
}

void SkillReleaseSettingsView::BtnCloseOnClick() { GetGameObject().SetActive(false); }

void SkillReleaseSettingsView::OnEnable() {
    BaseUIView::OnEnable();
    UpdateView();
}
