#include "map/devtools/SendRequestViewProxy.h"

#include "core/model/DataModelManager.h"

SendRequestViewProxy::SendRequestViewProxy() : host::Proxy(NAME) {
    DataModelManager::RegisterDataModel(this);
}

#if CLIENT_DEV_TOOLS

#include <optional>

#include "assets/ResourcesMgr.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/NetMgr.h"
#include "host/log/Log.h"
#include "host/mvc/FacadeLookup.h"
#include "ui/tips/PopTips.h"
#include "util/string/StringUtil.h"

namespace {

std::string WithoutLineBreaks(std::string field) {
    // A break taken out can join a "\r" before it to a "\n" after it, so the search steps back one.
    for (std::size_t at = field.find("\r\n"); at != std::string::npos;
         at = field.find("\r\n", at == 0 ? 0 : at - 1))
        field.erase(at, 2);
    return field;
}

}  // namespace

SendRequestViewProxy* SendRequestViewProxy::Current() { return host::Registered<SendRequestViewProxy>(); }

std::vector<SendRequestPo> SendRequestViewProxy::ParseRows(std::string_view text) {
    std::vector<SendRequestPo> rows;
    for (const std::string& entry : StringUtil::Split(text, ',')) {
        if (entry.empty()) continue;
        std::vector<std::string> parts = StringUtil::Split(entry, '#');
        if (parts.size() < 2) continue;
        SendRequestPo row;
        row.AgreementName = WithoutLineBreaks(parts[0]);
        row.AgreementNum = WithoutLineBreaks(parts[1]);
        row.AgreementNotes = parts.size() == 3 ? WithoutLineBreaks(parts[2]) : "无注释";
        rows.push_back(std::move(row));
    }
    return rows;
}

void SendRequestViewProxy::SetRequestDic() {
    SRPoList.clear();
    const std::optional<std::string> text = ResourcesMgr::LoadText(kTextResource);
    if (text) {
        SRPoList = ParseRows(*text);
    } else {
        host::Log::Warning("request sender: no text \"myText\" among the built-in resources");
    }
    SendNotification(NotificationConstant::UI_SENDREQUEST_SETDATA);
}

void SendRequestViewProxy::Request(std::int32_t id, const RequestList& values) {
    if (id == 0) {
        PopTips::ShowPopTips("请填写协议号");
        return;
    }
    host::Log::Info("request sender: " + std::to_string(id) + " with " + std::to_string(values.size()) +
                    " values");
    if (NetMgr* net = NetMgr::Existing()) net->SendRequest(id, values);
}

#endif
