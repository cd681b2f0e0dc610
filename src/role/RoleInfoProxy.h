#pragma once

#include <memory>

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"
#include "role/RoleBaseInfoVO.h"

// The local player's role: its record, kept from the role messages until the player leaves the
// world (back to role selection or logout).
class RoleInfoProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "RoleInfoProxy";

    RoleInfoProxy();

    // Never none: an empty record is made on first access after a reset.
    RoleBaseInfoVO& roleBaseInfo();

    void Reset() override;

private:
    std::unique_ptr<RoleBaseInfoVO> _RoleBaseInfoVO;
};
