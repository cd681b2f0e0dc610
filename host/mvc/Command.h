#pragma once

#include "host/mvc/Notification.h"
#include "host/mvc/Notifier.h"

namespace host {

// Turns one notification into work. A fresh object is made for every notification of its names
// and dropped when Execute returns; the base does nothing.
class Command : public Notifier {
public:
    virtual void Execute(const Notification&) {}
};

}  // namespace host
