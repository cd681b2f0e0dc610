/*
 * Turns a located place into the location message and sends it, after checking that the parts
 * exist and the texts fit.
 */
#include "features/sworn/mentorship/LocationSetRequest.h"

#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/wire/ByteArray.h"
#include "features/sworn/mentorship/ResponseBody.h"
#include "host/log/Log.h"

namespace Message {

bool LocationSetRequest::Send(const Content& place) {
    if (!place.address_detail || !place.point) return false;
    const Address_Detail& detail = *place.address_detail;
    // The values follow the field order of the record; most are strings, so a swapped pair would
    // still compile.
    const LocationSetRequest request{detail.province, detail.city, detail.city_code, place.point->x,
                                     place.point->y};
    // Checked before sending, so one oversized text stops the whole report. The city code is a
    // number and needs no check.
    for (const std::string* text : {&request.province, &request.city, &request.x, &request.y}) {
        if (text->size() > ByteArray::kMaxStringBytes) {
            host::Log::Error("location: a text of " + std::to_string(text->size()) +
                             " bytes does not fit the location report; not sent");
            return false;
        }
    }
    NetMgr::Instance().SendWritten(ProtocolIn::CMD_LOCATION_SET, wire::Fields(request));
    return true;
}

}  // namespace Message
