/*
 * Writes up to two text lines about the marriage state, reading the proxies without changing them.
 * Each section depends on its own proxy: one that is not registered writes nothing, while one
 * without data writes a line ending in "none".
 */
#include "features/marriage/MarriageDump.h"

#include <ostream>

#include "features/marriage/MarryProxy.h"
#include "features/marriage/confirm/MarryConfirmProxy.h"
#include "host/mvc/Facade.h"

void MarriageDump::Write(std::ostream& out, const host::Facade& facade) {
    if (const auto* marry = facade.RetrieveProxy<MarryProxy>(MarryProxy::NAME)) {
        const PersonalMarryVO* record = marry->m_pmv.get();
        // The proxy can exist before it holds a record, so the pointer is checked before its
        // fields are read.
        if (!record)
            out << "marriage record none\n";
        else
            out << "marriage married=" << record->IsMarried << " lover=" << record->LoverRoleId << " "
                << record->LoverRoleName << " step=" << record->Step << " gifts=" << record->giftType.size()
                << " paraded=" << record->demonstrationed << " task=" << marry->m_taskStep << "\n";
    }
    if (const auto* confirm = facade.RetrieveProxy<MarryConfirmProxy>(MarryConfirmProxy::NAME)) {
        const AgreeVO* answer = confirm->m_curAgree.get();
        const MarryListVO* couple = confirm->m_mlv.get();
        // The line mixes fields of both records, so one of them alone is not enough. The return
        // skips nothing else, as this is the last section; a section added below would be skipped
        // too.
        if (!answer || !couple) {
            out << "confirmation none\n";
            return;
        }
        out << "confirmation step=" << answer->Step << " role=" << answer->RoleId
            << " agree=" << answer->IsAgree << " husband=" << couple->HusbandId << " " << couple->HusbandName
            << " mark=" << couple->HusbandAgree << " wife=" << couple->WifeId << " " << couple->WifeName
            << " mark=" << couple->WifeAgree << "\n";
    }
}
