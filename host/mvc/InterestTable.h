#pragma once

#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "host/mvc/Mediator.h"
#include "host/mvc/Notification.h"

namespace host {

// Says that a notification reached a handler with a body it cannot take; the handler is skipped.
void LogRefusedBody(const std::string& mediator, const Notification& notification, const char* expected);

// One row of a mediator's interests: a notification name and the member function that handles
// it. The handler's parameter fixes what it is given:
//   void OnX()                          the notification arrived (any body);
//   void OnX(const Notification&)       the whole notification;
//   void OnX(const T&)  or  OnX(T)      the body, which must be a T (else logged, not called);
//   void OnX(const T*)                  the body as a T, or nullptr when it is empty; a body of
//                                       another type is logged and the handler not called.
template <class Self>
class Interest {
public:
    template <class C, class R, class... Args>
    Interest(std::string name, R (C::*handler)(Args...)) : name_(std::move(name)) {
        Bind<C, Args...>(handler);
    }
    template <class C, class R, class... Args>
    Interest(std::string name, R (C::*handler)(Args...) const) : name_(std::move(name)) {
        Bind<C, Args...>(handler);
    }

    const std::string& Name() const { return name_; }
    void Deliver(Self& self, const Notification& notification) const { call_(self, notification); }

private:
    template <class C, class... Args, class Handler>
    void Bind(Handler handler) {
        static_assert(std::is_base_of_v<C, Self>, "the handler is not a member of this mediator");
        static_assert(sizeof...(Args) <= 1, "a handler takes nothing, the notification or the body");
        if constexpr (sizeof...(Args) == 0) {
            call_ = [handler](Self& self, const Notification&) { (self.*handler)(); };
        } else {
            using Arg = std::tuple_element_t<0, std::tuple<Args...>>;
            using Plain = std::remove_cvref_t<Arg>;
            if constexpr (std::is_same_v<Plain, Notification>) {
                call_ = [handler](Self& self, const Notification& n) { (self.*handler)(n); };
            } else if constexpr (std::is_pointer_v<Plain>) {
                using Body = std::remove_cv_t<std::remove_pointer_t<Plain>>;
                static_assert(std::is_const_v<std::remove_pointer_t<Plain>>, "a body pointer is const");
                call_ = [handler](Self& self, const Notification& n) {
                    const Body* body = n.BodyAs<Body>();
                    if (!body && n.Body().has_value()) {
                        LogRefusedBody(self.GetMediatorName(), n, typeid(Body).name());
                        return;
                    }
                    (self.*handler)(body);
                };
            } else {
                static_assert(!std::is_reference_v<Arg> || std::is_const_v<std::remove_reference_t<Arg>>,
                              "a body reference is const");
                call_ = [handler](Self& self, const Notification& n) {
                    const Plain* body = n.BodyAs<Plain>();
                    if (!body) {
                        LogRefusedBody(self.GetMediatorName(), n, typeid(Plain).name());
                        return;
                    }
                    (self.*handler)(*body);
                };
            }
        }
    }

    std::string name_;
    std::function<void(Self&, const Notification&)> call_;
};

template <class Self>
using InterestTable = std::vector<Interest<Self>>;

// A mediator whose interests are a table, built once per class by Self::Interests():
//
//   class BagMediator : public host::TableMediator<BagMediator> {
//   public:
//       static host::InterestTable<BagMediator> Interests() {
//           return {{"SHOW_BAG", &BagMediator::OnShow}, {"ITEM_CHANGED", &BagMediator::OnItem}};
//       }
//       ...
//   };
//
// The interests listed are the table's names in table order (a name listed twice is observed
// once); a notification runs every row of its name, in table order. Base is the mediator class
// to build on (host::Mediator, or a game's own base with the same constructor).
template <class Self, class Base = Mediator>
class TableMediator : public Base {
public:
    using Base::Base;

    std::vector<std::string> ListNotificationInterests() const final {
        std::vector<std::string> names;
        for (const Interest<Self>& row : Table()) {
            bool seen = false;
            for (const std::string& name : names) seen = seen || name == row.Name();
            if (!seen) names.push_back(row.Name());
        }
        return names;
    }

    void HandleNotification(const Notification& notification) final {
        for (const Interest<Self>& row : Table()) {
            if (row.Name() == notification.Name()) row.Deliver(static_cast<Self&>(*this), notification);
        }
    }

private:
    static const InterestTable<Self>& Table() {
        static const InterestTable<Self> table = Self::Interests();
        return table;
    }
};

}  // namespace host
