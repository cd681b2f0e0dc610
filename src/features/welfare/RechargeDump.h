#pragma once

#include <iosfwd>

namespace host {
class Facade;
}

// The purchase road and what was bought, as text: the product keys the server reports as bought
// and the last order handed to the store channel (its recharge row, order id and running time).
class RechargeDump {
public:
    static void Write(std::ostream& out, const host::Facade& facade);
};
