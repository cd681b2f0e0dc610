/*
 * Links an owned title to its static row by titleId and chooses its displayed name, where the gain
 * condition decides between server text and the row's own name.
 */
#include "role/TitleVo.h"

#include "core/data/StaticDataManager.h"
#include "role/TitelPo.h"

const TitelPo* TitleVo::GetPO() const {
    return StaticDataManager::Instance().GetStaticData<TitelPo>(titleId);
}

bool TitleVo::HasServerName(const TitelPo& row) {
    return row.gainCondition == 7 || row.gainCondition == 9 || row.gainCondition == 11;
}

std::string TitleVo::GetTitleName(const TitelPo& row) { return HasServerName(row) ? row.descrip : row.name; }

std::string TitleVo::GetTitleName(const TitelPo& row, const TitleVo& vo) {
    return HasServerName(row) ? vo.dyncTitleName : row.name;
}
