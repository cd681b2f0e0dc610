/*
 * Checks the table that finds the decoder for a message id. Registration functions fill it through
 * init, an unknown id gives null, and a second decoder for an id already taken is an error that
 * leaves the first one in place.
 */
#include "core/net/CommandManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// The decoders do nothing, because the tests compare only their addresses.
void First(ByteArray&) {}
void Second(ByteArray&) {}

void RegisterFirst(CommandManager& table) {
    table.Register(Opcode(1001), &First);
    table.Register(Opcode(30006), &Second);
}
// Uses an id that RegisterFirst also takes, so it fails only when it runs after that function.
void RegisterClash(CommandManager& table) { table.Register(Opcode(1001), &Second); }

TEST(CommandManager, MapsEachIdToItsDecoder) {
    CommandManager table;
    const CommandManager::Registration registrations[] = {&RegisterFirst};
    table.init(registrations);
    EXPECT_EQ(table.Count(), 2u);
    EXPECT_EQ(table.Find(1001), &First);
    EXPECT_EQ(table.Find(30006), &Second);
    EXPECT_TRUE(table.Contains(1001));
    EXPECT_EQ(table.Find(1002), nullptr);
    EXPECT_FALSE(table.Contains(1002));
}

TEST(CommandManager, ASecondDecoderForAnIdStopsStartUp) {
    CommandManager table;
    const CommandManager::Registration registrations[] = {&RegisterFirst, &RegisterClash};
    // Caught by hand because the message is checked too: it must end with the id, here 1001.
    try {
        table.init(registrations);
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_EQ(std::string(error.what()), "编号重复:1001");
    }
    EXPECT_EQ(table.Find(1001), &First) << "the first registration stays";
}

TEST(CommandManager, InstanceStartsEmptyAfterAReset) {
    CommandManager::Instance().Register(Opcode(5000), &First);
    EXPECT_TRUE(CommandManager::Instance().Contains(5000));
    CommandManager::ResetForTests();
    EXPECT_EQ(CommandManager::Instance().Count(), 0u);
}

}  // namespace
