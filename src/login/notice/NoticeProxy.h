#pragma once

#include <vector>

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"
#include "login/notice/NoticeVo.h"

// The notices' model; nothing fills it yet, and the per-login reset empties it.
class NoticeProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "NoticeProxy";
    std::vector<NoticeVo> voList;

    NoticeProxy();
    void Reset() override { voList.clear(); }
};
