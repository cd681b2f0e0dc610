/*
 * Writes the circle's state as lines of text: base address, credentials, flags and pending
 * callbacks. The facade only tells whether the proxy is registered; the values come from static
 * members of CircleProxy and AliCloudOSS. Credentials are reported as held or none, without their
 * contents.
 */
#include "features/circle/service/CircleDump.h"

#include <ostream>
#include <string>

#include "features/circle/service/AliCloudOSS.h"
#include "features/circle/service/CircleProxy.h"
#include "host/mvc/Facade.h"

namespace {

// A set counts as held only when all three parts are filled; one empty part makes it read as none.
bool Held(const host::Secret& id, const host::Secret& secret, const host::Secret& token) {
    return !id.empty() && !secret.empty() && !token.empty();
}

}  // namespace

void CircleDump::Write(std::ostream& out, const host::Facade& facade) {
    if (!facade.RetrieveProxy<CircleProxy>()) {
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
    // The separator goes before every name but the first, so "a" and "b" print as "a, b".
    for (const std::string& name : CircleProxy::PendingNames())
        pending += (pending.empty() ? "" : ", ") + name;
    out << "circle: pending callbacks " << (pending.empty() ? "none" : pending) << "\n";
}
