#pragma once

#include "host/mvc/Command.h"

// Turns the medicine panel's four notifications into the medicine model's requests: the data
// (9000), wielding and unwielding a drug (9001, body the item id) and using a pool item (7004, body
// the bag place).
class MedicamentCommand : public host::Command {
public:
    static constexpr const char* NAME = "MedicamentCommand";

    void Execute(const host::Notification& notification) override;
};
