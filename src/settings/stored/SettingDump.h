#pragma once

#include <ostream>

// The stored settings as text, one "Setting_" key and its stored value a line, in the order the
// first start writes them and then the seven auto-prepare switches; keys the store lacks print as
// "absent".
class SettingDump {
public:
    static void Write(std::ostream& out);
};
