#include "role/RoleInfoProxy.h"

#include <algorithm>
#include <cstdlib>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/model/DataModelManager.h"
#include "host/mvc/Facade.h"
#include "role/RoleNeighbours.h"
#include "util/string/StringUtil.h"

namespace {

// A value in hundredths of a percent with one decimal, rounded half away from zero: 1234 is
// "12.3", 250 is "2.5".
std::string percentText(std::int32_t hundredths) {
    const std::int64_t magnitude = std::llabs(static_cast<std::int64_t>(hundredths));
    const std::int64_t tenths = (magnitude + 5) / 10;
    std::string text = (hundredths < 0 && tenths != 0) ? "-" : "";
    text += std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "%";
    return text;
}

}  // namespace

RoleInfoProxy::RoleInfoProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

RoleInfoProxy* RoleInfoProxy::Current() {
    host::Facade* facade = host::Facade::Current();
    return facade ? facade->RetrieveProxy<RoleInfoProxy>() : nullptr;
}

RoleBaseInfoVO& RoleInfoProxy::roleBaseInfo() {
    if (!_RoleBaseInfoVO) _RoleBaseInfoVO = std::make_unique<RoleBaseInfoVO>();
    return *_RoleBaseInfoVO;
}

void RoleInfoProxy::roleAttributes(std::unique_ptr<RoleAttributesVO> value) {
    _RoleAttributesVO = std::move(value);
    if (_RoleAttributesVO) NotifyFacade(NotificationConstant::ROLE_ATTRIBUTE_UPDATE, *_RoleAttributesVO);
}

std::int32_t RoleInfoProxy::GetAttriValueInt(std::int32_t attriType) const {
    return _RoleAttributesVO ? _RoleAttributesVO->GetRoleAttrValue(attriType) : 0;
}

std::string RoleInfoProxy::GetAttriValueString(std::int32_t attriType) const {
    const RoleAttributePair* pair = _RoleAttributesVO ? _RoleAttributesVO->Find(attriType) : nullptr;
    if (IsFloatAttribute(attriType)) return pair ? percentText(pair->value) : "0.0%";
    return pair ? std::to_string(pair->value) : "0";
}

bool RoleInfoProxy::IsFloatAttribute(std::int32_t attriType) {
    return std::find(flotTypeArray.begin(), flotTypeArray.end(), attriType) != flotTypeArray.end();
}

std::string RoleInfoProxy::StringOutBoxProcess(const std::string& str, std::int32_t num) {
    return StringUtil::StringOutBoxProcess(str, num);
}

void RoleInfoProxy::Reset() {
    _RoleBaseInfoVO.reset();
    _RoleAttributesVO.reset();
    RoleNeighbours::LeaveBattle();
}
