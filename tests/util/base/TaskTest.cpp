/*
 * Checks IteratorTaskEx, which wraps a coroutine with begin and end callbacks, and QueueTask,
 * which works off queued functions frame by frame. Small coroutines and callbacks write to a
 * shared journal, and the tests compare its order after each simulated frame. IteratorTaskEx also
 * keeps a static table of its tasks by type, which is reset for each test.
 */
#include <gtest/gtest.h>

#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "util/base/IteratorTaskEx.h"
#include "util/base/QueueTask.h"

namespace {

class Host : public host::Component {};

class BaseTaskTest : public ::testing::Test {
protected:
    BaseTaskTest() { IteratorTaskEx::ResetForTests(); }
    // One frame of 0.1 seconds. Coroutines waiting for the next frame resume inside Step.
    void Frame() {
        clock.Advance(0.1);
        engine.Step();
    }
    // Declared before the engine and so destroyed after it: coroutines and queued functions hold
    // references to this list.
    std::vector<std::string> journal;
    host::ManualClock clock;
    host::Engine engine{clock};
    Host& host = host::GameObject::Create("host").AddComponent<Host>();
};

// Never waits, so it finishes within the call that starts it.
host::Task Immediate(std::vector<std::string>& journal) {
    journal.push_back("body");
    co_return;
}

// Needs two further frames after its start, one for each entry. The reference parameter means the
// journal must outlive the coroutine.
host::Task TwoFrames(std::vector<std::string>& journal) {
    co_await host::NextFrame{};
    journal.push_back("frame 1");
    co_await host::NextFrame{};
    journal.push_back("frame 2");
}

TEST_F(BaseTaskTest, AnImmediateTaskBeginsAtCreationAndEndsAtItsFirstAdvance) {
    auto task = IteratorTaskEx::Create(
        Immediate(journal), IteratorTaskType::AbLoad, [this](IteratorTaskEx&) { journal.push_back("begin"); },
        [this](IteratorTaskEx& ended) {
            journal.push_back("end");
            EXPECT_EQ(ended.type(), IteratorTaskType::AbLoad);
        });
    // Create has already run the begin callback and entered the task in the table, but the wrapped
    // body has not started.
    EXPECT_EQ(journal, (std::vector<std::string>{"begin"}));
    ASSERT_EQ(IteratorTaskEx::allDic().count(IteratorTaskType::AbLoad), 1u);
    host.StartCoroutine(task->Run());
    // StartCoroutine runs the task up to its first wait. There is none, so body and end both
    // happen inside this call and the table entry is gone afterwards.
    EXPECT_EQ(journal, (std::vector<std::string>{"begin", "body", "end"}));
    EXPECT_EQ(IteratorTaskEx::allDic().count(IteratorTaskType::AbLoad), 0u);
    // A task can be run once; a second Run throws instead of repeating the callbacks.
    EXPECT_THROW((void)task->Run(), std::logic_error);
}

TEST_F(BaseTaskTest, AFrameTaskEndsWhenItsWrappedTaskDoesAndAStoppedOneNever) {
    // Shared ownership lets both end callbacks hold the counter themselves.
    auto ends = std::make_shared<int>(0);
    host.StartCoroutine(
        IteratorTaskEx::Create(TwoFrames(journal), IteratorTaskType::Default, {}, [ends](IteratorTaskEx&) {
            // The object returned by Create is not kept here, and the end callback still comes two
            // frames later.
            ++*ends;
        })->Run());
    auto& other = host::GameObject::Create("other").AddComponent<Host>();
    other.StartCoroutine(IteratorTaskEx::Create(TwoFrames(journal), IteratorTaskType::WebDownload, {},
                                                [ends](IteratorTaskEx&) { ++*ends; })
                             ->Run());
    Frame();
    // Stops the second task after its first frame. The journal thus holds "frame 1" twice but
    // "frame 2" once, and only one end is counted.
    host::Engine::DestroyImmediate(other.GetGameObject());
    EXPECT_EQ(*ends, 0);
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"frame 1", "frame 1", "frame 2"}));
    EXPECT_EQ(*ends, 1);
}

TEST_F(BaseTaskTest, QueuedWorkRunsOneItemPerFrameInOrder) {
    auto& object = host::GameObject::Create("queue");
    auto& queue = object.AddComponent<QueueTask>();
    EXPECT_EQ(QueueTask::GetInstance(), nullptr);  // known from its first frame
    // The optional second function runs right after the first, in the same frame, and does not use
    // up a frame of its own.
    queue.queueExcute([this] { journal.push_back("a"); }, [this] { journal.push_back("a done"); });
    queue.queueExcute([this] { journal.push_back("b"); });
    Frame();
    EXPECT_EQ(QueueTask::GetInstance(), &queue);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "a done"}));
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "a done", "b"}));
    EXPECT_EQ(queue.Count(), 0u);
    host::Engine::DestroyImmediate(object);
    EXPECT_EQ(QueueTask::GetInstance(), nullptr);
}

}  // namespace
