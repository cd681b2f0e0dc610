#pragma once

#include <any>
#include <optional>
#include <string>
#include <utility>

namespace host {

// A notification: an upper-case name, an object body and an optional type text.
class Notification {
public:
    explicit Notification(std::string name, std::any body = {}, std::optional<std::string> type = std::nullopt)
        : name_(std::move(name)), body_(std::move(body)), type_(std::move(type)) {}

    const std::string& Name() const { return name_; }
    const std::any& Body() const { return body_; }
    const std::optional<std::string>& Type() const { return type_; }

    // The body as T, or nullptr when the body is empty or of another type.
    template <class T>
    const T* BodyAs() const {
        return std::any_cast<T>(&body_);
    }

private:
    std::string name_;
    std::any body_;
    std::optional<std::string> type_;
};

}  // namespace host
