#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/activity/events/AssistPo.h"
#include "host/mvc/Proxy.h"

// One assist record of 11001 with its kind's row, looked up when the records are sorted.
struct AssistVO {
    std::int32_t assistantId = 0;
    std::int64_t roleId = 0;
    std::int32_t exp = 0;
    std::int32_t justExp = 0;
    std::int64_t targetRoleId = 0;
    std::optional<AssistPo> po;
};

// The assist kinds by the type an `AssistPo` row gives: the experience kind and the just kind.
constexpr std::int32_t kExperienceKind = 1;
constexpr std::int32_t kJustKind = 2;

// Another player's request for help (11002), with its kind's row when the table has one.
struct AssistRequest {
    std::int64_t targetRoleId = 0;
    std::int32_t level = 0;
    std::string name;
    std::int32_t clan = 0;
    std::int32_t gender = 0;
    std::int32_t assistantId = 0;
    std::optional<AssistPo> po;
};

// The player's assist records as last received, merged per kind into the experience and the just
// lists of the hall's assist panel, and the answer to a request for help.
class AssistProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "AssistProxy";

    AssistProxy();
    static AssistProxy* Current();

    std::vector<AssistVO> assists;
    std::vector<AssistVO> ExpList;
    std::vector<AssistVO> JustList;

    // Keeps the records and rebuilds both lists from them.
    void putData(std::vector<AssistVO> list);
    // Accepts the request (11001: int64 the requester, int32 the assist kind).
    void Accept(std::int64_t targetRoleId, std::int32_t assistantId);

    void Reset() override;
};
