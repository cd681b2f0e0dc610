/*
 * Indexes the guide's step table and keeps track of the row each group runs next. The table is
 * indexed once, on first need; a progress message then turns the last finished steps into current
 * ones, and the trigger queries read both. Sending a step writes a request and leaves the maps
 * alone, so a caller that finishes a step also has to move the group on with NextNovicePo or
 * RemoveStepsGroup.
 */
#include "settings/novice/NoviceProxy.h"

#include <string>

#include "base/log/DebugUtil.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "settings/novice/NoviceMessage.h"

NoviceProxy::NoviceProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

NoviceProxy* NoviceProxy::Current() { return host::Registered<NoviceProxy>(); }

void NoviceProxy::CreateMapping() {
    if (mapped_) return;
    mapped_ = true;
    for (const NewbiePo& row : StaticDataManager::Instance().GetStaticData<NewbiePo>()) {
        auto group = m_npListDic.find(row.newbie_group);
        if (group == m_npListDic.end()) {
            group = m_npListDic.emplace(row.newbie_group, std::map<std::int32_t, NewbiePo>{}).first;
            groupOrder_.push_back(row.newbie_group);
        }
        // A later row with the same group and step replaces the earlier one, and so does a later
        // row with the same kind and parameter in the next map.
        group->second[row.newbie_step] = row;
        m_triggerNoviceDic[static_cast<NoviceTriggerType>(row.step_type)][row.step_parameter] = row;

        // The last group in table order carrying the trigger, and the first such row in it.
        auto [index, fresh] = triggers_.try_emplace(row.triggering);
        if (fresh) {
            index->second.firstRow = row;
            index->second.lastGroup = row.newbie_group;
            index->second.stepInLastGroup = row.newbie_step;
        } else if (index->second.lastGroup != row.newbie_group) {
            // A group seen again later in the table keeps its place in the group order, which is
            // that of its first row: the later group is the one whose first row comes later.
            const auto later = [&](std::int32_t a, std::int32_t b) {
                // Whichever of the two turns up first decides: with the order 3, 1, 2, asking
                // whether 2 comes later than 3 meets 3 first and answers true.
                for (const std::int32_t g : groupOrder_) {
                    if (g == a) return false;
                    if (g == b) return true;
                }
                return false;
            };
            // A trigger carried by groups 3, 1 and 3 again, in that table order, ends on group 1:
            // the third row fails this test because 3 was seen first.
            if (later(row.newbie_group, index->second.lastGroup)) {
                index->second.lastGroup = row.newbie_group;
                index->second.stepInLastGroup = row.newbie_step;
            }
        }
    }
    DebugUtil::log("_____" + std::to_string(m_triggerNoviceDic.size()));
}

// Null for a trigger that no row carries. The pointer stays good because triggers_ gains no
// entries once the mapping is built.
const NoviceProxy::TriggerIndex* NoviceProxy::IndexOf(std::int32_t trigger) {
    CreateMapping();
    const auto found = triggers_.find(trigger);
    return found == triggers_.end() ? nullptr : &found->second;
}

// The saved number is the last finished step, so 3 becomes 4, and a table group the server did not
// list starts at 1. A group unknown to the table keeps its number and gets no row below.
void NoviceProxy::GetCurSteps(std::map<std::int32_t, std::int32_t> steps) {
    for (const std::int32_t group : groupOrder_) {
        const auto saved = steps.find(group);
        if (saved != steps.end()) {
            saved->second += 1;
        } else {
            steps[group] = 1;
        }
    }
    m_curStepsDic = std::move(steps);
    if (!m_curPoDic) m_curPoDic.emplace();
    for (const auto& [group, step] : *m_curStepsDic) {
        if (m_curPoDic->count(group)) continue;
        if (const NewbiePo* row = CurStepPo(group, step)) m_curPoDic->emplace(group, *row);
    }
}

const NewbiePo* NoviceProxy::CurStepPo(std::int32_t group, std::int32_t step) const {
    const auto rows = m_npListDic.find(group);
    if (rows == m_npListDic.end()) return nullptr;
    const auto row = rows->second.find(step);
    return row == rows->second.end() ? nullptr : &row->second;
}

void NoviceProxy::NextNovicePo(const NewbiePo& row) {
    if (!m_curPoDic) return;
    const auto current = m_curPoDic->find(row.newbie_group);
    // A group dropped by RemoveStepsGroup is not brought back here; otherwise row and step number
    // move together.
    if (current == m_curPoDic->end()) return;
    current->second = row;
    if (m_curStepsDic) (*m_curStepsDic)[row.newbie_group] = row.newbie_step;
}

void NoviceProxy::RemoveStepsGroup(std::int32_t group) {
    if (m_curStepsDic) m_curStepsDic->erase(group);
    if (m_curPoDic) m_curPoDic->erase(group);
}

const NewbiePo* NoviceProxy::CheckIsTrigger(std::int32_t trigger) const {
    if (!m_curPoDic) return nullptr;
    // The map is ordered by group number, so the lowest group wins when several wait for one
    // trigger. The result points into the map: NextNovicePo overwrites it and RemoveStepsGroup
    // ends it.
    for (const auto& entry : *m_curPoDic) {
        if (entry.second.triggering == trigger) return &entry.second;
    }
    return nullptr;
}

const NewbiePo* NoviceProxy::GetNewBieByTrigger(std::int32_t trigger) {
    const TriggerIndex* index = IndexOf(trigger);
    return index ? &index->firstRow : nullptr;
}

std::int32_t NoviceProxy::GetStepByTrigger(std::int32_t trigger) {
    const TriggerIndex* index = IndexOf(trigger);
    return index ? index->stepInLastGroup : 0;
}

bool NoviceProxy::CheckIsDone(std::int32_t trigger) {
    const TriggerIndex* index = IndexOf(trigger);
    // An unknown trigger counts as done, and so does one asked about before any progress has
    // arrived.
    if (!index || !m_curPoDic) return true;
    if (!m_curPoDic->count(index->lastGroup) || !m_curStepsDic) return true;
    // The current step is compared with the trigger number itself, as the guide data expects.
    const auto step = m_curStepsDic->find(index->lastGroup);
    return step == m_curStepsDic->end() || step->second > trigger;
}

bool NoviceProxy::CheckIsClose(std::int32_t group, std::int32_t step) {
    CreateMapping();
    return CurStepPo(group, step) == nullptr;
}

void NoviceProxy::SendNowStep(std::int32_t group, std::int32_t step, std::int32_t id, std::int32_t jumpOver) {
    NetMgr::Instance().SendRequest(
        wire::Outgoing(ProtocolIn::CMD_LEADING_SEND, Message::NoviceStepRequest{group, step, id, jumpOver}));
    host::UserLines::Say("guide: saved " + std::to_string(group) + "/" + std::to_string(step));
}

void NoviceProxy::CancelAllNovice() {
    if (!m_curStepsDic) return;
    // A copy, so that the loop does not depend on m_curStepsDic staying unchanged while requests
    // go out.
    const std::map<std::int32_t, std::int32_t> groups = *m_curStepsDic;
    for (const auto& entry : groups) SendNowStep(entry.first, kSkippedStep, 0, 0);
}

// Step 0 saves a group as having nothing finished, which GetCurSteps would read back as step 1.
// The local maps are set to that same 1 at once, without waiting for a reply.
void NoviceProxy::ResetNoviceData() {
    CreateMapping();
    for (const std::int32_t group : groupOrder_) SendNowStep(group, 0, 0, 0);
    if (m_curStepsDic) {
        for (const std::int32_t group : groupOrder_) (*m_curStepsDic)[group] = 1;
    }
    if (m_curPoDic) {
        // Emptied first because emplace would leave an existing row in place.
        m_curPoDic->clear();
        if (m_curStepsDic) {
            for (const auto& [group, step] : *m_curStepsDic) {
                if (const NewbiePo* row = CurStepPo(group, step)) m_curPoDic->emplace(group, *row);
            }
        }
    }
}

// The optionals stay engaged with empty maps, and the table index stays built.
void NoviceProxy::Reset() {
    if (m_curStepsDic) m_curStepsDic->clear();
    if (m_curPoDic) m_curPoDic->clear();
}
