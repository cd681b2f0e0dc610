/*
 * Gives configuration tests a shared fixture that isolates them from one another: the caches are
 * static, so what one test loads would otherwise reach the next.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/config/ActionConfig.h"
#include "combat/config/AttackConfig.h"
#include "host/log/Log.h"
#include "host/widgets/Resources.h"

namespace config_test {

// Fresh resources and caches per test, and the log lines written meanwhile.
class ConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::Resources::ResetForTests();
        ActionConfig::ResetForTests();
        AttackConfig::ResetForTests();
        // The callback captures this fixture, so TearDown has to unsubscribe before the object is
        // destroyed.
        logId_ = host::Log::Subscribe([this](const std::string& message, const std::string&, host::LogType) {
            logged.push_back(message);
        });
    }
    void TearDown() override {
        host::Log::Unsubscribe(logId_);
        ActionConfig::ResetForTests();
        AttackConfig::ResetForTests();
        host::Resources::ResetForTests();
    }

    // Matches a whole line exactly; part of a message is not enough.
    bool Logged(const std::string& line) const {
        for (const std::string& message : logged) {
            if (message == line) return true;
        }
        return false;
    }

    std::vector<std::string> logged;

private:
    int logId_ = 0;
};

}  // namespace config_test
