/*
 * Resolves a school id to its name through the static tables, falling back to empty text.
 */
#include "core/constants/Vars.h"

#include "core/data/StaticDataManager.h"
#include "core/records/SchoolPo.h"

std::string Vars::GetSchoolName(int id) {
    if (id == 0) return {};
    const SchoolPo* school = StaticDataManager::Instance().GetStaticData<SchoolPo>(id);
    return school ? school->name : std::string();
}
