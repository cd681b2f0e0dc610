#pragma once

#include <string>

// One protocol request of the developer's request screen; built by that screen, not read from a
// table.
struct SendRequestPo {
    std::string AgreementName;
    std::string AgreementNum;
    std::string AgreementNotes;
};
