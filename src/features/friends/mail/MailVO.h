#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/records/ItemVO.h"

// One system mail of the box; of each attachment only the item, the count and the binding flag.
struct MailVO {
    std::int32_t id = 0;
    std::string title;
    std::string content;
    std::int32_t isFetch = 0;
    std::int32_t isRead = 0;
    std::int32_t createTime = 0;
    std::int32_t redTips = 0;
    std::vector<ItemVO> itemList;

    bool IsRed() const { return redTips == 1; }
    bool IsFetch() const { return isFetch == 1; }
    bool IsRead() const { return isRead == 1; }
};

// The box and the mail window share the records.
using MailRef = std::shared_ptr<MailVO>;
