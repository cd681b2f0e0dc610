#pragma once

#include "host/mvc/Command.h"

// The chamber of commerce's requests. A buy ("COMMERCETOTALVIEW_SEND_BUY", {row id, count}) is
// sent as 8011 only when the bag has a free cell (the bag tells the player otherwise). Selling
// and the page's opening are not served yet.
class CommerceViewCommand : public host::Command {
public:
    static constexpr const char* NAME = "CommerceViewCommand";

    void Execute(const host::Notification& notification) override;
};
