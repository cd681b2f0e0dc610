#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/log/Secret.h"

// The answer of the test-account login service: {"uid": "...", "result": "ok", "token": "..."}.
struct UserAuthVO {
    std::string uid;
    // "ok" when the login was accepted, else the refusal text.
    std::string result;
    host::Secret token;

    // The record, or none for text that is not a JSON object whose three keys are texts.
    static std::optional<UserAuthVO> Parse(std::string_view text);
};
