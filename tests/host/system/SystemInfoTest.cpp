/*
 * Checks the device id, the application version and the device figures that SystemInfo reports.
 * The id is kept in Prefs, so its tests open, close or reset that store themselves. The version
 * and figures are static: a setter replaces them and ResetForTests brings back the default or the
 * machine's own value. All of this outlives a single test, so a test that changes it has to put it
 * back.
 */
#include "host/system/SystemInfo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "host/prefs/Prefs.h"
#include "support/TestFolder.h"

namespace {

// Upper-case digits do not count, which is the same rule the stored id is held to.
bool IsHex32(const std::string& text) {
    return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// Only removes the folder and does not create it, so Prefs::Open is given a path whose folder does
// not exist yet.
std::filesystem::path FreshFolder(const std::string& name) {
    const auto folder = std::filesystem::path(testing::TempDir()) / ("system_" + name);
    test::RemoveTree(folder);
    return folder;
}

TEST(SystemInfoTest, TheDeviceIdIsMadeOnceAndKeptInTheSettingsStore) {
    const auto folder = FreshFolder("device");
    std::string error;
    ASSERT_TRUE(host::Prefs::Open(folder / "prefs.sqlite", error)) << error;
    // The id is not made when the store opens but at the first request for it.
    EXPECT_FALSE(host::Prefs::HasKey(host::SystemInfo::kDeviceIdKey));
    const std::string id = host::SystemInfo::deviceUniqueIdentifier();
    EXPECT_TRUE(IsHex32(id)) << id;
    EXPECT_EQ(host::Prefs::GetString(host::SystemInfo::kDeviceIdKey), id);
    EXPECT_EQ(host::SystemInfo::deviceUniqueIdentifier(), id);
    // Closing and reopening the same file stands in for a second run of the program.
    host::Prefs::Close();

    ASSERT_TRUE(host::Prefs::Open(folder / "prefs.sqlite", error)) << error;
    EXPECT_EQ(host::SystemInfo::deviceUniqueIdentifier(), id) << "the same in the next run";
    host::Prefs::Close();

    // A new store must give a new id. This also shows that the id is not held in a static
    // variable, which would return the first one again.
    ASSERT_TRUE(host::Prefs::Open(FreshFolder("other") / "prefs.sqlite", error)) << error;
    const std::string another = host::SystemInfo::deviceUniqueIdentifier();
    EXPECT_TRUE(IsHex32(another));
    EXPECT_NE(another, id) << "drawn at random, not derived from the machine";
    host::Prefs::Close();
}

TEST(SystemInfoTest, AStoredValueOfAnotherShapeIsReplaced) {
    // Empty, wrong in length, and right in length but upper case: the last one fails only because
    // of its letters.
    for (const char* stored : {"", "not-an-id", "0123456789ABCDEF0123456789ABCDEF"}) {
        SCOPED_TRACE(stored);
        host::Prefs::ResetForTests();
        host::Prefs::SetString(host::SystemInfo::kDeviceIdKey, stored);
        const std::string id = host::SystemInfo::deviceUniqueIdentifier();
        EXPECT_TRUE(IsHex32(id)) << id;
        // The new id must also be written back, or the next request would meet the bad value again
        // and draw another.
        EXPECT_EQ(host::Prefs::GetString(host::SystemInfo::kDeviceIdKey), id);
    }
    host::Prefs::ResetForTests();
    // An integer under the key must not stop the id from being made.
    host::Prefs::SetInt(host::SystemInfo::kDeviceIdKey, 5);
    EXPECT_TRUE(IsHex32(host::SystemInfo::deviceUniqueIdentifier())) << "another kind reads as none";
    host::Prefs::ResetForTests();
}

TEST(SystemInfoTest, TheApplicationVersionIsWhatTheExecutableSet) {
    // Reads the default without a reset first, so tests that run before this one must not leave a
    // version set.
    EXPECT_EQ(host::SystemInfo::applicationVersion(), host::SystemInfo::kDefaultVersion);
    host::SystemInfo::SetApplicationVersion("1.0.6");
    EXPECT_EQ(host::SystemInfo::applicationVersion(), "1.0.6");
    host::SystemInfo::ResetForTests();
    EXPECT_EQ(host::SystemInfo::applicationVersion(), host::SystemInfo::kDefaultVersion);
}

TEST(SystemInfoTest, TheDeviceFiguresAreWhatWasSetAndAnUnknownBatteryReadsMinusOne) {
    host::SystemInfo::ResetForTests();
    EXPECT_EQ(host::SystemInfo::deviceModel(), host::SystemInfo::kDefaultModel);
    // Before any level is set, the battery counts as unknown.
    EXPECT_EQ(host::SystemInfo::batteryLevel(), -1);
    EXPECT_EQ(host::SystemInfo::wifiSignalStrength(), host::SystemInfo::kNoWifi);
    host::SystemInfo::SetDeviceModel("iPhone10,3");
    host::SystemInfo::SetBatteryLevel(0.42f);
    host::SystemInfo::SetWifiSignalStrength(-61);
    EXPECT_EQ(host::SystemInfo::deviceModel(), "iPhone10,3");
    EXPECT_FLOAT_EQ(host::SystemInfo::batteryLevel(), 0.42f);
    EXPECT_EQ(host::SystemInfo::wifiSignalStrength(), -61);
    // Levels run from 0 to 1. NaN is neither below 0 nor above 1, so a check that only looks for
    // those two would let it through.
    for (const float bad : {1.5f, -0.2f, std::numeric_limits<float>::quiet_NaN()}) {
        host::SystemInfo::SetBatteryLevel(bad);
        // A bad level does not leave the earlier 0.42 in place; it makes the battery unknown.
        EXPECT_EQ(host::SystemInfo::batteryLevel(), -1) << bad;
    }
    host::SystemInfo::ResetForTests();
    EXPECT_EQ(host::SystemInfo::deviceModel(), host::SystemInfo::kDefaultModel);
}

}  // namespace

namespace {

TEST(SystemInfoTest, ATestsDeviceFiguresStandInForTheMachinesUntilReset) {
    // Read before any setter is called, because a set figure hides the machine's own. They are
    // compared again after the reset.
    const int machineMhz = host::SystemInfo::processorFrequency();
    const int machineMemory = host::SystemInfo::systemMemorySize();
    const int machineCount = host::SystemInfo::processorCount();
    // 0 is allowed here, as a machine may not report its clock, but it has at least one processor.
    EXPECT_GE(machineMhz, 0);
    EXPECT_GT(machineCount, 0);

    host::SystemInfo::SetProcessorFrequency(1501);
    host::SystemInfo::SetSystemMemorySize(4097);
    host::SystemInfo::SetProcessorCount(8);
    EXPECT_EQ(host::SystemInfo::processorFrequency(), 1501);
    EXPECT_EQ(host::SystemInfo::systemMemorySize(), 4097);
    EXPECT_EQ(host::SystemInfo::processorCount(), 8);
    // A device that reports no clock says 0, which is a figure of its own.
    host::SystemInfo::SetProcessorFrequency(0);
    // A set 0 must come back as 0, so 0 cannot also mean that nothing was set.
    EXPECT_EQ(host::SystemInfo::processorFrequency(), 0);

    host::SystemInfo::ResetForTests();
    EXPECT_EQ(host::SystemInfo::processorFrequency(), machineMhz);
    EXPECT_EQ(host::SystemInfo::systemMemorySize(), machineMemory);
    EXPECT_EQ(host::SystemInfo::processorCount(), machineCount);
}

}  // namespace
