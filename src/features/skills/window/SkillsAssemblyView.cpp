/*
 * Fills a panel with equipable skill cells and keeps their locks, equip buttons and tip in step
 * with the model. UpdateView picks the clan's rows from the skill table, GenreDisplayList turns
 * the genre skills into the rows of their current level, and UpdateSkillList rebuilds the cells of
 * one container. While shown, the panel listens to the data hook, which redraws everything, and to
 * the strip's selection hook, which only switches the equip buttons. Build must have run before
 * OnEnable subscribes.
 */
#include "features/skills/window/SkillsAssemblyView.h"

#include <algorithm>
#include <cstdio>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewSkillPo.h"
#include "core/records/SchoolSkillPo.h"
#include "features/skills/SkillProxy.h"
#include "features/skills/window/EquipableSkillUnitView.h"
#include "features/skills/window/SkillRootMediator.h"
#include "features/skills/window/SkillSlotUnitView.h"
#include "features/skills/window/SkillSlotsView.h"
#include "features/skills/window/SkillUIPaths.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "role/RoleInfoProxy.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;

StaticDataManager& Tables() { return StaticDataManager::Instance(); }

// Null without a role proxy; the callers then work with clan 0 and level 0.
const RoleBaseInfoVO* Role() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role ? &role->roleBaseInfo() : nullptr;
}

// A single-precision value in general format: at most seven significant digits.
std::string General(float value) {
    char buffer[32];
    // The g format drops trailing zeros: 8.0 gives "8" and 2.5 gives "2.5". Seven digits with sign
    // and exponent stay far below the buffer's size.
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return buffer;
}

void DestroyChildren(host::GameObject& container) {
    // Detaching the child is what lowers the count, so the loop ends even if the destruction
    // itself happens later.
    while (container.ChildCount() > 0) {
        host::GameObject& child = container.GetChild(container.ChildCount() - 1);
        // Out of the container at once: the new cells take the names the old ones had.
        child.SetParent(nullptr, false);
        host::Engine::Destroy(child);
    }
}

// Whether a genre tree row's ids name the base skill: followed by "|", or as the last id.
bool RowNames(const SchoolSkillPo& row, const std::string& base) {
    if (row.activeSkillId.empty()) return false;
    if (row.activeSkillId.find(base + "|") != std::string::npos) return true;
    const std::vector<std::string> ids = StringUtil::Split(row.activeSkillId, '|');
    return !ids.empty() && ids.back() == base;
}

}  // namespace

void SkillsAssemblyView::Build(SkillSlotsView& strip) {
    if (built_) return;
    built_ = true;
    skillSlotsView = &strip;
    DeclareWidgets();
    m_GoTip->GetGameObject().SetActive(false);
    // An object that was already active had its OnEnable while built_ was still false, and that
    // call returned before subscribing. It is repeated here, after built_ and the widgets are set.
    if (GetGameObject().ActiveInHierarchy()) OnEnable();
}

void SkillsAssemblyView::UpdateView() {
    if (!built_) return;
    commonSkillList.clear();
    genreSkillList.clear();
    // The old handles go before new cells are made, so the front entry below belongs to this
    // refresh.
    equipableSkillUnitViewDic.clear();
    const RoleBaseInfoVO* role = Role();
    const std::int32_t clan = role ? role->clan : 0;
    for (const NewSkillPo& row : Tables().GetStaticData<NewSkillPo>()) {
        // Normal attacks and rows with showInterface 0 are left out for the role's clan. A
        // skillType other than 1 or 2 lands in neither list.
        if (row.career != clan || row.isNormalAttack == 1 || row.showInterface == 0) continue;
        if (row.skillType == 2) genreSkillList.push_back(&row);
        if (row.skillType == 1) commonSkillList.push_back(&row);
    }
    UpdateSkillList(*commonSkillLayout, commonSkillList);
    // Opens the tip on the first common skill through the same callback a press uses. The common
    // cells are made first, so the front entry is that skill's cell; if no cell could be loaded,
    // the tip stays as it was.
    if (!commonSkillList.empty() && !equipableSkillUnitViewDic.empty())
        if (EquipableSkillUnitView* first = equipableSkillUnitViewDic.front().second.Get();
            first && first->OnClickTip)
            first->OnClickTip(*commonSkillList.front());
    UpdateSkillList(*genreSkillLayout, GenreDisplayList());
    NotifyFacade(N::START_DO_NOVICE, std::int32_t{10});
}

std::vector<const NewSkillPo*> SkillsAssemblyView::GenreDisplayList() const {
    // Several levels of one skill share a base id, so each base is kept once, as text to compare
    // with the ids in the genre tree rows.
    std::vector<std::string> bases;
    for (const NewSkillPo* row : genreSkillList) {
        const std::string base = std::to_string(row->baseSkillId);
        if (std::find(bases.begin(), bases.end(), base) == bases.end()) bases.push_back(base);
    }
    const SkillProxy* skills = SkillProxy::Current();
    std::vector<const NewSkillPo*> shown;
    for (const SchoolSkillPo& row : Tables().GetStaticData<SchoolSkillPo>()) {
        if (std::none_of(bases.begin(), bases.end(),
                         [&row](const std::string& base) { return RowNames(row, base); }))
            continue;
        const GenreSkillsVO::SkillEntry* entry =
            skills ? skills->genreSkillsVO.GetSchoolSkillDataById(row.id) : nullptr;
        const std::vector<std::string> ids = StringUtil::Split(row.activeSkillId, '|');
        // The first id stands unless the entry has a nonzero value2 and a positive value1, which
        // counts from 1. For "101|102|103" a value1 of 2 gives index 1 and skill 102, and a value1
        // of 4 gives index 3, which is past the list.
        std::size_t at = 0;
        if (entry && entry->value2 != 0 && entry->value1 > 0)
            at = static_cast<std::size_t>(entry->value1 - 1);
        // A level past the list shows nothing rather than reading past it.
        if (at >= ids.size()) continue;
        // An id that is not a number, or has no row in the skill table, is left out of the result.
        const std::optional<std::int32_t> id = StringUtil::TryParseInt(ids[at]);
        if (const NewSkillPo* skill = id ? Tables().GetStaticData<NewSkillPo>(*id) : nullptr)
            shown.push_back(skill);
    }
    return shown;
}

void SkillsAssemblyView::UpdateSkillList(host::CanvasGroup& container,
                                         const std::vector<const NewSkillPo*>& list) {
    host::GameObject& parent = container.GetGameObject();
    DestroyChildren(parent);
    const RoleBaseInfoVO* role = Role();
    const std::int32_t level = role ? role->level : 0;
    const SkillProxy* skills = SkillProxy::Current();
    host::Handle<SkillsAssemblyView> self(this);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const NewSkillPo& skill = *list[i];
        auto* cell = UIViewLoader::LoadUIView<EquipableSkillUnitView>(UIType::EquipableSkillUnit, &parent);
        // One failed load ends the list; the cells made so far stay.
        if (!cell) return;
        host::GameObject& object = cell->GetGameObject();
        object.SetName(object.Name() + std::to_string(i));
        cell->Build();
        // A skill id listed twice keeps one entry, which then points to the later cell. The linear
        // search keeps the entries in the order they were made, which a map keyed by id would
        // lose.
        const auto known = std::find_if(equipableSkillUnitViewDic.begin(), equipableSkillUnitViewDic.end(),
                                        [&skill](const auto& entry) { return entry.first == skill.id; });
        if (known != equipableSkillUnitViewDic.end())
            known->second = cell;
        else
            equipableSkillUnitViewDic.emplace_back(skill.id, cell);
        cell->OnClickTip = [self](const NewSkillPo& pressed) {
            if (SkillsAssemblyView* panel = self.Get()) panel->OnClickTipHandler(pressed);
        };
        // Locked unless a branch below finds otherwise, so another skillType, or a genre skill
        // without a current genre list, stays locked. A common skill opens at needLv itself: level
        // 20 is enough for a needLv of 20.
        bool locked = true;
        if (skill.skillType == 1) {
            locked = level < skill.needLv;
        } else if (skill.skillType == 2 && skills && skills->genreSkillsVO.curGenreSkillList) {
            const std::string text = std::to_string(skill.id);
            for (const GenreSkillsVO::SkillEntry& entry : *skills->genreSkillsVO.curGenreSkillList) {
                const SchoolSkillPo* row = Tables().GetStaticData<SchoolSkillPo>(entry.id);
                if (row && !row->activeSkillId.empty() &&
                    row->activeSkillId.find(text) != std::string::npos &&
                    row->type == skills->genreSkillsVO.curGenreId && entry.value1 >= 1) {
                    locked = false;
                    break;
                }
            }
        }
        if (locked)
            cell->Lock();
        else
            cell->Unlock();
        cell->UpdateSkillUnitView(skill);
    }
}

void SkillsAssemblyView::OnSkillSlotSelected(SkillSlotUnitView& cell) {
    if (cell.SlotId() == 1) return;
    const SkillProxy* skills = SkillProxy::Current();
    // The skill the slot already holds gets no equip button; without the proxy the held id is 0.
    const std::int32_t held = skills ? skills->GetSkillIdByBreakThrough(cell.skillSlotVo.skillId) : 0;
    for (const auto& [id, handle] : equipableSkillUnitViewDic) {
        EquipableSkillUnitView* unit = handle.Get();
        if (!unit) continue;
        // Relies on the strip having set isSelected before it raised the hook. Pressing the
        // selected slot again clears it, and every button is then hidden.
        if (id != held && !unit->isLocked && cell.isSelected)
            unit->ShowBtnEquip(cell.SlotId());
        else
            unit->HideBtnEquip();
    }
}

void SkillsAssemblyView::OnSkillViewVoUpdate() { UpdateView(); }

void SkillsAssemblyView::OnClickTipHandler(const NewSkillPo& skill) {
    for (const auto& [id, handle] : equipableSkillUnitViewDic) {
        (void)id;
        // Rows are compared by address, so the caller must pass the table's own row and not a copy
        // of it.
        if (EquipableSkillUnitView* unit = handle.Get()) unit->isSelectSkill = unit->skillPo == &skill;
    }
    m_GoTip->GetGameObject().SetActive(true);
    const RoleBaseInfoVO* role = Role();
    // Without a sprite the icon of the skill shown before stays in place.
    if (auto sprite = skill.GetSkillIcon(role ? role->clan : 0)) {
        m_SkillTipIcon->sprite = *sprite;
        m_SkillTipIcon->SetNativeSize();
    }
    m_SkillTipName->SetMarkup(host::Markup::Own("<color=#17334b>" + skill.name + "</color>"));
    // The proxy's description takes the level of the first slot but 6 holding the skill, else the
    // role's level, as the tip does.
    m_SkillDescText->SetMarkup(host::Markup::Own(skill.descripParam.empty()
                                                     ? "<color=#3A4A59>" + skill.descrip + "</color>"
                                                     : SkillProxy::createSkillDes(skill.id)));
    // The cooldown is stored in milliseconds: 8000 shows as 8 and 2500 as 2.5.
    m_SkillCoolText->text = "冷却时间    " + General(static_cast<float>(skill.skillCd) / 1000.0f) + "秒";
}

void SkillsAssemblyView::OnEnable() {
    BaseUIView::OnEnable();
    // A nonzero token means the panel is already subscribed, so Build's direct call and the
    // engine's own cannot add the callbacks twice.
    if (!built_ || updateToken_ != 0) return;
    host::Handle<SkillsAssemblyView> self(this);
    updateToken_ = SkillRootMediator::skillViewVoUpdate.Add([self] {
        if (SkillsAssemblyView* panel = self.Get()) panel->OnSkillViewVoUpdate();
    });
    selectedToken_ = SkillSlotsView::onSkillSlotViewSelected.Add([self](SkillSlotUnitView& cell) {
        if (SkillsAssemblyView* panel = self.Get()) panel->OnSkillSlotSelected(cell);
    });
    // The cells must exist before the selection is applied, because the equip buttons sit on them.
    UpdateView();
    SkillSlotUnitView* selected = skillSlotsView ? skillSlotsView->GetSelectedSkillSlotView() : nullptr;
    if (!selected) return;
    if (selected->SlotId() != 1) {
        OnSkillSlotSelected(*selected);
        return;
    }
    // Slot 1 may still be selected from the upgrade panel, which accepts it and falls back to it.
    // This panel offers nothing for that slot, so the selection is cleared and the unlocked cells
    // lose their equip buttons.
    selected->UpdateSkillSlotViewSelectedState(false);
    for (const auto& [id, handle] : equipableSkillUnitViewDic) {
        (void)id;
        if (EquipableSkillUnitView* unit = handle.Get(); unit && !unit->isLocked) unit->HideBtnEquip();
    }
}

void SkillsAssemblyView::OnDisable() {
    SkillRootMediator::skillViewVoUpdate.Remove(updateToken_);
    SkillSlotsView::onSkillSlotViewSelected.Remove(selectedToken_);
    // Back to 0 so that the next OnEnable subscribes again; Multicast hands out tokens from 1
    // upwards.
    updateToken_ = 0;
    selectedToken_ = 0;
    BaseUIView::OnDisable();
}
