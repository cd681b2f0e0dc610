/*
 * Substitutes the localised default when the stored name is empty or contains "_".
 */
#include "role/RoleBaseInfoVO.h"

#include "base/text/LocalizationText.h"

std::string RoleBaseInfoVO::name() const {
    if (_name.empty() || _name.find('_') != std::string::npos)
        return LocalizationText::GetText("Default_Name");
    return _name;
}
