#pragma once

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "LoginScreensFixture.h"
#include "core/data/StaticDataManager.h"
#include "host/bundle/BundleRegistry.h"
#include "support/FileText.h"
#include "tests/core/data/NormalTables.h"

namespace login_test {

// The table bundle of the screens test: the fixture tables by name, each replaceable by a text of
// the test's own.
class RoleTablesTest : public ScreensTest {
protected:
    void TearDown() override {
        ScreensTest::TearDown();
        host::BundleRegistry::Clear();
    }
    static std::string FixtureTable(const std::string& table) {
        return test::ReadFile(fs::path(CLIENT_SOURCE_DIR) / "fixtures" / "config" / "normal" /
                              (table + ".xml"));
    }
    // The fixture's tables of these names, with the given texts in place of some.
    void Tables(std::initializer_list<std::string> names,
                const std::map<std::string, std::string>& own = {}) {
        std::vector<std::pair<std::string, std::string>> tables;
        for (const std::string& name : names)
            tables.emplace_back(name, own.count(name) ? own.at(name) : FixtureTable(name));
        fs::create_directories(root / "tables");
        host::BundleRegistry::SetFolder(root / "tables");
        std::string error;
        ASSERT_TRUE(WriteNormalTables(tables, error)) << error;
    }
};

}  // namespace login_test
