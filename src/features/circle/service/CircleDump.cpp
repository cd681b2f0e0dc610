#include "features/circle/service/CircleDump.h"

#include <ostream>
#include <string>
#include <vector>

#include "features/circle/service/AliCloudOSS.h"
#include "features/circle/service/CircleProxy.h"
#include "host/mvc/Facade.h"

namespace {

bool Held(const host::Secret& id, const host::Secret& secret, const host::Secret& token) {
    return !id.empty() && !secret.empty() && !token.empty();
}

}  // namespace

namespace {

std::string Slots(const std::vector<SplitVO>& slots) {
    std::string text;
    for (const SplitVO& slot : slots)
        text += (text.empty() ? "" : ",") + std::to_string(slot.arg1) + "|" + std::to_string(slot.arg2);
    return text;
}

}  // namespace

void CircleDump::Write(std::ostream& out, const host::Facade& facade) {
    const CircleProxy* proxy = facade.RetrieveProxy<CircleProxy>();
    if (!proxy) {
        out << "circle: none\n";
        return;
    }
    out << "circle: base address " << (CircleProxy::circleUrl.empty() ? "(none)" : CircleProxy::circleUrl)
        << "\n";
    const bool upload = Held(AliCloudOSS::accessKeyIdUpload, AliCloudOSS::accessKeySecretUpload,
                             AliCloudOSS::securityTokenUpload);
    const bool download = Held(AliCloudOSS::accessKeyIdDownload, AliCloudOSS::accessKeySecretDownload,
                               AliCloudOSS::securityTokenDownload);
    out << "circle: credentials upload " << (upload ? "held" : "none") << ", download "
        << (download ? "held" : "none") << (CircleProxy::Send ? ", refresh sent" : "") << "\n";
    out << "circle: CircleNew " << (CircleProxy::CircleNew ? "true" : "false") << "\n";
    std::string pending;
    for (const std::string& name : CircleProxy::PendingNames())
        pending += (pending.empty() ? "" : ", ") + name;
    out << "circle: pending callbacks " << (pending.empty() ? "none" : pending) << "\n";
    out << "circle: feeds circle " << proxy->circleContentVoList.size() << ", mine "
        << proxy->mySayContentVolist.size() << ", other " << proxy->otherSayContentVolist.size()
        << ", square " << proxy->squareSayContentVolist.size() << "\n";
    out << "circle: personal card of role " << proxy->personalInfoVo.roleId << "\n";
    out << "circle: gift slots " << Slots(proxy->GiftPoslist) << "\n";
    out << "circle: medal slots " << Slots(proxy->MedaPoslist) << "\n";
}
