#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/mvc/Facade.h"

// A bare facade made current for a decoder test: one mediator notes every notification of the
// names it is given, with its body, so that a test checks what a decoder handed on without an
// engine, a socket or the game facade.
class NotificationCapture : public host::Facade {
public:
    explicit NotificationCapture(std::vector<std::string> names) : names_(std::move(names)) {
        InitializeFacade();
    }
    ~NotificationCapture() override { ClearCurrent(this); }

    const std::vector<host::Notification>& Heard() const { return heard_; }
    void ClearHeard() { heard_.clear(); }

protected:
    void InitializeView() override { RegisterMediator(std::make_unique<Listener>(*this)); }

private:
    class Listener : public host::Mediator {
    public:
        explicit Listener(NotificationCapture& owner)
            : host::Mediator("NotificationCapture"), owner_(owner) {}
        std::vector<std::string> ListNotificationInterests() const override { return owner_.names_; }
        void HandleNotification(const host::Notification& notification) override {
            owner_.heard_.push_back(notification);
        }

    private:
        NotificationCapture& owner_;
    };

    std::vector<std::string> names_;
    std::vector<host::Notification> heard_;
};
