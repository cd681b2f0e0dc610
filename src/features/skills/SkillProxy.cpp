#include "features/skills/SkillProxy.h"

#include <algorithm>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/IdValueVO.h"
#include "core/records/NewSkillPo.h"
#include "core/wire/ByteArray.h"
#include "features/skills/SkillSeams.h"
#include "features/skills/SkillSeatPo.h"
#include "host/mvc/Facade.h"
#include "util/cd/GameCDMgr.h"
#include "util/string/StringUtil.h"

SkillProxy::SkillProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

SkillProxy* SkillProxy::Current() {
    host::Facade* facade = host::Facade::Current();
    return facade ? facade->RetrieveProxy<SkillProxy>() : nullptr;
}

std::int32_t SkillProxy::getSkillIDByBehaviour(std::int32_t behaviour) const {
    if (!listSkills) return 0;
    const std::int32_t slotId = behaviour + 1;
    for (const SkillSlotVo& slot : *listSkills) {
        if (slot.id == slotId) return slot.skillId;
    }
    return 0;
}

const SkillSeatPo* SkillProxy::GetSkillSeat(std::int32_t career, std::int32_t seat) {
    const SkillSeatPo* found = nullptr;
    for (const SkillSeatPo& row : StaticDataManager::Instance().GetStaticData<SkillSeatPo>()) {
        if (row.career == career && row.seat == seat) found = &row;
    }
    return found;
}

std::int32_t SkillProxy::getSkillCD(std::int32_t skill) {
    const NewSkillPo* row = StaticDataManager::Instance().GetStaticData<NewSkillPo>(skill);
    return row ? row->skillCd / 1000 : 0;
}

bool SkillProxy::CheckSkillIgnoreAbnormalState(std::int32_t skill) {
    const NewSkillPo* row = StaticDataManager::Instance().GetStaticData<NewSkillPo>(skill);
    return row && row->isFreeCast == 1;
}

std::string SkillProxy::createSkillDes(std::int32_t skill) {
    const NewSkillPo* row = StaticDataManager::Instance().GetStaticData<NewSkillPo>(skill);
    if (!row) return {};
    std::string text = row->descrip;
    if (row->descripParam.empty()) return text;
    const std::vector<std::string> params = StringUtil::Split(row->descripParam, '|');
    for (std::size_t i = 0; i < params.size(); ++i) {
        const std::string place = "{" + std::to_string(i) + "}";
        for (std::size_t at = text.find(place); at != std::string::npos;
             at = text.find(place, at + params[i].size()))
            text.replace(at, place.size(), params[i]);
    }
    return text;
}

void SkillProxy::updateSkillCD(std::int32_t skill, std::int32_t seconds) {
    GameCDMgr::getInstance().startCDTimer(skill, static_cast<float>(std::max(seconds, 0)), kCDRate);
    std::int32_t behaviour = 0;
    if (listSkills) {
        for (const SkillSlotVo& slot : *listSkills) {
            if (slot.skillId == skill && slot.id > 1) {
                behaviour = slot.id - 1;
                break;
            }
        }
    }
    NotifyFacade(NotificationConstant::MAINUI_UPDATE_SKILL_CD,
                 IdValueVO<std::int32_t, std::int32_t>(behaviour, skill));
}

bool SkillProxy::isSkillInCD() const {
    if (!listSkills) return false;
    return std::any_of(listSkills->begin(), listSkills->end(), [](const SkillSlotVo& slot) {
        return slot.skillId != 0 && GameCDMgr::getInstance().checkGameCD(slot.skillId);
    });
}

std::int32_t SkillProxy::GetSkillSlotIdBySkillId(std::int32_t skill) const {
    if (!listSkills || skill == 0) return 0;
    for (const SkillSlotVo& slot : *listSkills) {
        if (slot.skillId == skill) return slot.id;
    }
    return 0;
}

std::vector<std::int32_t> SkillProxy::GetAutoReleaseEquipedSkills() const {
    std::vector<std::int32_t> skills;
    const auto& settings = SkillSeams::Instance().autoReleaseSettings;
    if (!listSkills || !settings) return skills;
    const std::vector<std::int32_t> selected = settings();
    for (const SkillSlotVo& slot : *listSkills) {
        if (slot.skillId != 0 && std::find(selected.begin(), selected.end(), slot.skillId) != selected.end())
            skills.push_back(slot.skillId);
    }
    return skills;
}

void SkillProxy::SwitchGenre(std::int32_t genreId) {
    NetMgr::Instance().SendRequest(ByteArray(ProtocolIn::CMD_SCHOOL_SWITCH).WriteInt(genreId));
}

void SkillProxy::AddSeatData(const SkillSlotVo& slot) {
    if (!listSkills) return;
    for (SkillSlotVo& entry : *listSkills) {
        if (entry.id == slot.id) entry = slot;
    }
}

void SkillProxy::Reset() { listSkills.reset(); }
