// The seams listing written in this process: filled throughout once every subsystem has registered,
// and an error as soon as one entry is left empty.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "SeamsListing.h"
#include "core/seam/SeamOverride.h"
#include "world/WorldSeams.h"

namespace {

TEST(SeamsListingTest, AnEmptyEntryIsListedNamedOnTheErrorStreamAndFailsTheListing) {
    std::ostringstream out, err;
    ASSERT_EQ(RunSeams(out, err), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    EXPECT_NE(out.str().find(" filled, 0 empty\n"), std::string::npos) << out.str().substr(0, 200);
    EXPECT_TRUE(out.str().ends_with("\nempty entries: 0\n"));

    SeamOverride seams;
    seams.Set(WorldSeams::Instance().playCameraPath, {});
    std::ostringstream listed, said;
    EXPECT_EQ(WriteSeamsListing(listed, said), 1);
    const std::string text = listed.str();
    EXPECT_NE(text.find(" filled, 1 empty\n"), std::string::npos) << text.substr(0, 200);
    EXPECT_NE(text.find("\nseam WorldSeams playCameraPath cutscenes empty\n"), std::string::npos);
    EXPECT_TRUE(text.ends_with("\nempty entries: 1\nempty WorldSeams playCameraPath cutscenes\n"))
        << text.substr(text.rfind("empty entries"));
    EXPECT_EQ(said.str(), "client: seam WorldSeams playCameraPath is empty: cutscenes does not fill it\n");
}

}  // namespace
