/*
 * Checks how a list cursor, some collection helpers and a pair of tweens behave at their edges.
 * The cursor tests build short lists of shared strings and read the index back after moves,
 * because a call that looks like a question can shift it. The helper tests count callback visits
 * or compare a list after it was changed in place. The tween test runs an engine on a
 * hand-advanced clock, so it needs no real waiting.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "util/collections/CollectionTools.h"
#include "util/collections/ListIterator.h"
#include "util/tween/TweenUtil.h"

namespace {

using Items = std::vector<std::shared_ptr<std::string>>;

Items Three() {
    return {std::make_shared<std::string>("a"), std::make_shared<std::string>("b"),
            std::make_shared<std::string>("c")};
}

TEST(ListIteratorTest, NextWalksToTheEndThenAnswersNullAndStays) {
    const Items items = Three();
    ListIterator<std::string> cursor(items);
    EXPECT_EQ(*cursor.GetNext(), "b");
    EXPECT_EQ(*cursor.GetNext(), "c");
    EXPECT_EQ(cursor.GetNext(), nullptr);
    EXPECT_EQ(cursor.GetCurrentIndex(), 2);
    EXPECT_TRUE(cursor.IsEnd());
}

TEST(ListIteratorTest, PrevAtTheStartAnswersNull) {
    const Items items = Three();
    ListIterator<std::string> cursor(items);
    EXPECT_EQ(cursor.GetPrev(), nullptr);
    cursor.SetCurrentIndex(2);
    EXPECT_EQ(*cursor.GetPrev(), "b");
    // GetPrev went from 2 to 1, so the 0 read next comes from IsBegin itself moving the cursor.
    // Swapping these two checks would make the index check fail.
    EXPECT_FALSE(cursor.IsBegin());
    EXPECT_EQ(cursor.GetCurrentIndex(), 0);  // IsBegin asks for the head
}

TEST(ListIteratorTest, ForEachLeavesOutTheLastItem) {
    // Each pair is a list size and the visits expected from it: three items give two, one item
    // gives none.
    for (const auto& [size, visits] : std::vector<std::pair<int, int>>{{3, 2}, {1, 0}, {0, 0}}) {
        Items items = Three();
        items.resize(static_cast<size_t>(size));
        ListIterator<std::string> cursor(items);
        int visited = 0;
        cursor.ForEach([&](const auto&) { ++visited; });
        EXPECT_EQ(visited, visits) << size << " items";
    }
}

TEST(ListIteratorTest, ReadingOutsideTheListIsAProgrammingError) {
    const Items empty;
    ListIterator<std::string> cursor(empty);
    EXPECT_THROW(cursor.GetCurrent(), std::out_of_range);
    EXPECT_THROW(cursor.GetTail(), std::out_of_range);
    EXPECT_EQ(cursor.GetHead(), nullptr);
    const Items items = Three();
    cursor.SetSource(items);
    // The setter accepts an index outside the list; the throw comes at the read. Three items have
    // indexes 0 to 2, so 3 and -1 are the nearest misses on either side.
    cursor.SetCurrentIndex(3);
    EXPECT_THROW(cursor.GetCurrent(), std::out_of_range);
    cursor.SetCurrentIndex(-1);
    EXPECT_THROW(cursor.GetCurrent(), std::out_of_range);
}

TEST(CollectionToolsTest, ForeachStopsAtTheLimit) {
    const std::map<int, int> five{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};
    std::vector<int> keys;
    CollectionTools::Foreach(five, [&](int key, int) { keys.push_back(key); }, 2);
    EXPECT_EQ(keys, (std::vector<int>{1, 2}));
    int values = 0;
    CollectionTools::ForeachValue(five, [&](int) { ++values; }, 0);
    EXPECT_EQ(values, 0);
    // The limit of 0 above left the counter at 0, so the 5 counts this call alone, whose limit
    // exceeds the map's size.
    CollectionTools::ForeachKey(five, [&](int) { ++values; }, 9);
    EXPECT_EQ(values, 5);
}

TEST(CollectionToolsTest, RemoveNullDropsNullsFromTheFirstMatchOn) {
    auto a = std::make_shared<std::string>("a");
    auto b = std::make_shared<std::string>("b");
    Items list{a, nullptr, b, nullptr};
    CollectionTools::RemoveNull(list);
    // Shared pointers compare by address, so the survivors must be the same objects, not equal
    // strings.
    EXPECT_EQ(list, (Items{a, b}));

    Items before{nullptr, a, b, nullptr};
    // The predicate can be handed a null, so it tests the pointer before reading it. The match
    // here is index 2: that item and the null after it go.
    std::function<bool(const std::shared_ptr<std::string>&)> isB = [](const auto& item) {
        return item && *item == "b";
    };
    CollectionTools::RemoveNull(before, isB);
    EXPECT_EQ(before, (Items{nullptr, a}));  // nulls before the match stay

    Items none{a, b};
    CollectionTools::RemoveNull(none);
    EXPECT_EQ(none, (Items{a, b}));
}

TEST(TweenUtilTest, TheCallbackRunsWhenTheTweenEnds) {
    host::ManualClock clock;
    host::Engine engine{clock};
    host::GameObject& object = host::GameObject::Create("Mover");
    int done = 0;
    TweenUtil::scaleTo(object.GetTransform(), {2, 2, 2}, 0.5f, [&] { ++done; });
    TweenUtil::moveTo(object.GetTransform(), {1, 0, 0}, 0.5f, host::Ease::Linear, nullptr);
    // Twenty steps of 0.05 s make 1 s, twice the tweens' length, so a callback that ran again
    // would show in the count.
    for (int i = 0; i < 20; ++i) {
        clock.Advance(0.05);
        engine.Step();
    }
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, 2);
    EXPECT_FLOAT_EQ(object.GetTransform().Position().x, 1);
}

}  // namespace
