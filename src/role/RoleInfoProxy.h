#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"
#include "role/RoleAttributesVO.h"
#include "role/RoleBaseInfoVO.h"

// The local player's role: its record and its attribute list, kept from the role messages until
// the player leaves the world (back to role selection or logout).
//
// Notification bodies are copies taken when the notification is raised: ROLE_ATTRIBUTE_UPDATE
// carries a RoleAttributesVO, ROLE_BASE_INFO_UPDATE a RoleBaseInfoVO.
class RoleInfoProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "RoleInfoProxy";

    // The ids shown as percentages of the role's own attributes: 20 to 36 and 38 to 46 (37 is a
    // plain number).
    static constexpr std::array<std::int32_t, 26> flotTypeArray = {
        20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32,
        33, 34, 35, 36, 38, 39, 40, 41, 42, 43, 44, 45, 46,
    };

    RoleInfoProxy();

    // The proxy of the current facade; nullptr without one (decoders then change nothing).
    static RoleInfoProxy* Current();

    // The item id of the HP bottle the HUD's quick-use button offers; 0 until the HUD sets it.
    std::int32_t CurrentUseHpItemID = 0;

    // Never none: an empty record is made on first access after a reset.
    RoleBaseInfoVO& roleBaseInfo();
    // None until the first attribute message after a reset.
    RoleAttributesVO* roleAttributes() const { return _RoleAttributesVO.get(); }
    // Keeps the list, then raises ROLE_ATTRIBUTE_UPDATE with it.
    void roleAttributes(std::unique_ptr<RoleAttributesVO> value);

    // Before the first attribute message every id reads as absent.
    std::int32_t GetAttriValueInt(std::int32_t attriType) const;
    std::string GetAttriValueString(std::int32_t attriType) const;
    static bool IsFloatAttribute(std::int32_t attriType);
    static std::string StringOutBoxProcess(const std::string& str, std::int32_t num);

    // Raises nothing: the title messages announce the change themselves.
    void setTitle(std::int32_t titleId) { roleBaseInfo().title = titleId; }

    void Reset() override;

private:
    std::unique_ptr<RoleBaseInfoVO> _RoleBaseInfoVO;
    std::unique_ptr<RoleAttributesVO> _RoleAttributesVO;
};
