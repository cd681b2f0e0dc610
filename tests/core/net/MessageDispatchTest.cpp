/*
 * Runs MessageDispatch::DispatchAll over a hand-filled queue with a table of small decoders and a
 * set of hooks. Decoders and hooks write to one shared journal, so a test checks their order
 * relative to each other as a single sequence. The decoders are plain functions that cannot reach
 * the fixture, which is why SetUp clears the journal and points liveQueue at its queue before each
 * test. Payloads start with a little-endian two-byte id: 0x88, 0x13 is 0x1388, or 5000.
 */
#include "core/net/MessageDispatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/net/CommandManager.h"
#include "core/net/ReceiveQueue.h"
#include "core/wire/ByteArray.h"

namespace message_dispatch_test {
namespace {

std::vector<std::string> journal;
ReceiveQueue* liveQueue = nullptr;

// The line is added after ReadInt has returned, so a truncated message leaves no "int" entry.
void ReadsAnInt(ByteArray& msg) { journal.push_back("int " + std::to_string(msg.ReadInt())); }
void Pushes(ByteArray&) {
    journal.push_back("pushes");
    // Adds to the very queue being dispatched: a 5000 message carrying 9.
    liveQueue->Push(ByteArray::Create(std::vector<std::uint8_t>{0x88, 0x13, 9, 0, 0, 0}));
}

class MessageDispatchTest : public testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        liveQueue = &queue;
        table.Register(Opcode(5000), &ReadsAnInt);
        table.Register(Opcode(5001), &Pushes);
        hooks.hostInfo = [](const std::string& text) { journal.push_back("info: " + text); };
        hooks.hostError = [](const std::string& text) { journal.push_back("error: " + text); };
        hooks.decoded = [] { journal.push_back("decoded"); };
    }
    void Queue(std::vector<std::uint8_t> payload) { queue.Push(ByteArray::Create(std::move(payload))); }

    ReceiveQueue queue;
    CommandManager table;
    MessageDispatch::Hooks hooks;
};

TEST_F(MessageDispatchTest, AFailingDecoderIsLoggedAndTheNextMessageFollowsInTheSameCall) {
    Queue({0x88, 0x13, 0x01});  // 5000 with a truncated int
    Queue({0x88, 0x13, 0x02, 0x00, 0x00, 0x00});
    // The result counts messages taken from the queue, including the one whose decoder failed.
    EXPECT_EQ(MessageDispatch::DispatchAll(queue, table, hooks), 2u);
    ASSERT_EQ(journal.size(), 4u);
    EXPECT_EQ(journal[0], "info: 协议id：5000 解析异常");
    EXPECT_EQ(journal[1].rfind("error: ", 0), 0u);
    EXPECT_EQ(journal[2], "int 2");
    // One "decoded" for two messages: the hook runs after a decoder that succeeded, not after one
    // that failed.
    EXPECT_EQ(journal[3], "decoded");
    EXPECT_EQ(queue.Size(), 0u);
}

TEST_F(MessageDispatchTest, PayloadsWithoutAnIdAreDroppedAndUnknownIdsVanishSilently) {
    Queue({});
    Queue({0x88});
    Queue({0x10, 0x27});  // 10000: no decoder
    Queue({0x88, 0x13, 0x05, 0x00, 0x00, 0x00});
    // All four count, though only the last reaches a decoder. The unknown id leaves neither a log
    // line nor a "decoded".
    EXPECT_EQ(MessageDispatch::DispatchAll(queue, table, hooks), 4u);
    EXPECT_EQ(journal, (std::vector<std::string>{"info: 丢弃无协议id的消息 长度:0",
                                                 "info: 丢弃无协议id的消息 长度:1", "int 5", "decoded"}));
}

TEST_F(MessageDispatchTest, MessagesArrivingDuringTheDispatchAreDispatchedToo) {
    Queue({0x89, 0x13});  // 5001 queues a 5000
    MessageDispatch::DispatchAll(queue, table, hooks);
    // The pushed message waits until its sender's decoder and hook are done, then goes out in the
    // same call.
    EXPECT_EQ(journal, (std::vector<std::string>{"pushes", "decoded", "int 9", "decoded"}));
}

TEST_F(MessageDispatchTest, StopsWhenToldAndLeavesTheRestQueued) {
    Queue({0x88, 0x13, 1, 0, 0, 0});
    Queue({0x88, 0x13, 2, 0, 0, 0});
    // True while the journal is empty, so the first message runs; its two entries then stop the
    // second.
    hooks.keepGoing = [] { return journal.empty(); };
    EXPECT_EQ(MessageDispatch::DispatchAll(queue, table, hooks), 1u);
    EXPECT_EQ(queue.Size(), 1u);
}

TEST_F(MessageDispatchTest, WhatAStopLeavesComesBeforeWhatArrivedMeanwhileAndInItsOrder) {
    Queue({0x89, 0x13});  // 5001 queues a 5000 carrying 9
    Queue({0x88, 0x13, 1, 0, 0, 0});
    Queue({0x88, 0x13, 2, 0, 0, 0});
    hooks.keepGoing = [] { return journal.size() < 2; };
    EXPECT_EQ(MessageDispatch::DispatchAll(queue, table, hooks), 1u);
    // The two messages not reached plus the one pushed by 5001.
    EXPECT_EQ(queue.Size(), 3u);
    // Both hooks may be left empty; the second call then runs to the end and writes no "decoded"
    // lines.
    hooks.keepGoing = nullptr;
    hooks.decoded = nullptr;
    EXPECT_EQ(MessageDispatch::DispatchAll(queue, table, hooks), 3u);
    EXPECT_EQ(journal, (std::vector<std::string>{"pushes", "decoded", "int 1", "int 2", "int 9"}));
}

void Overwrites(ByteArray& msg) {
    journal.push_back("overwrites");
    msg.WriteInt(0x7F7F7F7F);
    msg.WriteByte(1);
}

TEST_F(MessageDispatchTest, EachDecoderSeesOnlyItsOwnMessage) {
    // A decoder that writes over its message and tries to run past its end touches neither the
    // message behind it nor the lengths of the batch.
    table.Register(Opcode(5002), &Overwrites);
    // Four bytes follow the id, so WriteInt fills the message exactly and WriteByte is the first
    // write past its end.
    Queue({0x8A, 0x13, 0, 0, 0, 0});
    Queue({0x88, 0x13, 3, 0, 0, 0});
    MessageDispatch::DispatchAll(queue, table, hooks);
    // The five entries are "overwrites", the info and error lines of the failure, "int 3" and
    // "decoded".
    ASSERT_EQ(journal.size(), 5u);
    EXPECT_EQ(journal[0], "overwrites");
    EXPECT_EQ(journal[1], "info: 协议id：5002 解析异常");
    EXPECT_EQ(journal[3], "int 3");
}

}  // namespace
}  // namespace message_dispatch_test
