#pragma once

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "LoginScreensFixture.h"
#include "core/data/StaticDataManager.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"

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
        std::ifstream in(fs::path(CLIENT_SOURCE_DIR) / "fixtures" / "config" / "normal" / (table + ".xml"));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The fixture's tables of these names, with the given texts in place of some.
    void Tables(std::initializer_list<std::string> names,
                const std::map<std::string, std::string>& own = {}) {
        host::BundleWriter writer;
        for (const std::string& name : names)
            writer.Add("Config/Normal/" + name + ".xml", own.count(name) ? own.at(name) : FixtureTable(name));
        std::string error;
        fs::create_directories(root / "tables");
        ASSERT_TRUE(writer.Write(root / "tables" / StaticDataManager::kNormalBundle, error)) << error;
        host::BundleRegistry::SetFolder(root / "tables");
        ASSERT_NE(host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error), nullptr) << error;
    }
};

}  // namespace login_test
