// The friend list's own container against a plain vector of the same records: every operation the
// model and the screens use, at lengths across several blocks of slots and with slots left empty
// by the moves into the gap, leaves the same records in the same order.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "features/friends/friend/FriendVO.h"

namespace {

// Every third id is made online, so 3, 6 and 9 are and 4 and 5 are not, which mixes the two kinds
// for the partition tests.
FriendRef Record(std::int64_t id) {
    auto f = std::make_shared<FriendVO>();
    f->id = id;
    f->isOnline = static_cast<std::int32_t>(id % 3 == 0);
    return f;
}

// A null entry reads as -1, so an empty slot that iteration wrongly showed would appear in the
// comparison instead of crashing it.
std::vector<std::int64_t> Ids(const FriendList& list) {
    std::vector<std::int64_t> ids;
    for (const FriendRef& f : list) ids.push_back(f ? f->id : -1);
    return ids;
}

std::vector<std::int64_t> Ids(const std::vector<FriendRef>& list) {
    std::vector<std::int64_t> ids;
    for (const FriendRef& f : list) ids.push_back(f ? f->id : -1);
    return ids;
}

// Each step makes one random change to both containers, using plain standard calls as the model
// for the list's own, then compares them. The starting lengths sit on and beside 32 and 64, and at
// 0, 5, 129 and 200.
TEST(FriendRecordListTest, EveryOperationLeavesTheOrderAPlainVectorWould) {
    for (const std::size_t start : {std::size_t{0}, std::size_t{5}, std::size_t{31}, std::size_t{32},
                                    std::size_t{33}, std::size_t{64}, std::size_t{65}, std::size_t{129}, std::size_t{200}}) {
        SCOPED_TRACE(start);
        // The seed depends only on the starting length, so a failure comes back at the same start
        // and step that the traces print.
        std::mt19937 random(static_cast<std::uint32_t>(start) + 11);
        FriendList list;
        std::vector<FriendRef> plain;
        std::int64_t next = 1;
        for (std::size_t i = 0; i < start; ++i) {
            plain.push_back(Record(next++));
            list.push_back(plain.back());
        }
        // Where the list's gap is, as a place between the records of the plain vector.
        std::size_t border = 0;
        for (int step = 0; step < 600; ++step) {
            SCOPED_TRACE(step);
            const std::size_t size = plain.size();
            // Gives 0 to bound - 1, and 0 for a bound of 0, where the remainder would be
            // undefined. Callers that may also name the end pass size + 1.
            const auto anywhere = [&](std::size_t bound) {
                return bound == 0 ? 0 : static_cast<std::size_t>(random() % bound);
            };
            // Ten of the eleven draws have a label, so 7 alone reaches the default. The move into
            // the gap has two labels and comes up about twice as often as the others.
            switch (random() % 11) {
            case 0: {
                plain.push_back(Record(next++));
                list.push_back(plain.back());
                break;
            }
            case 1: {
                const std::size_t at = anywhere(size + 1);
                plain.insert(plain.begin() + static_cast<std::ptrdiff_t>(at), Record(next++));
                const auto made = list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), plain[at]);
                ASSERT_EQ(made - list.begin(), static_cast<std::ptrdiff_t>(at));
                break;
            }
            // The record ends at index to, counted after the move. With A B C D, from 0 to 2 gives
            // B C A D, and from 2 to 0 gives C A B D; equal places change nothing.
            case 2: {
                if (size == 0) break;
                const std::size_t from = anywhere(size);
                const std::size_t to = anywhere(size);
                const auto f = plain.begin() + static_cast<std::ptrdiff_t>(from);
                const auto t = plain.begin() + static_cast<std::ptrdiff_t>(to);
                if (from < to)
                    std::rotate(f, f + 1, t + 1);
                else
                    std::rotate(t, f, f + 1);
                list.Move(from, to);
                break;
            }
            case 4: {
                if (size == 0) break;
                const std::size_t at = anywhere(size);
                plain.erase(plain.begin() + static_cast<std::ptrdiff_t>(at));
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
                break;
            }
            case 5: {
                if (size == 0) break;
                plain.pop_back();
                list.pop_back();
                break;
            }
            case 6: {
                // The range may be empty, may reach the end and spans at most 40 records. With no
                // records both bounds come out as 0, so this case needs no guard for an empty
                // list.
                const std::size_t first = anywhere(size + 1);
                const std::size_t last = first + anywhere(std::min<std::size_t>(size - first, 40) + 1);
                plain.erase(plain.begin() + static_cast<std::ptrdiff_t>(first),
                            plain.begin() + static_cast<std::ptrdiff_t>(last));
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(first),
                           list.begin() + static_cast<std::ptrdiff_t>(last));
                break;
            }
            // Opening a gap leaves the plain vector untouched because it must not change the order
            // of records. The room asked for runs from 0 to size + 2, so it can be nothing or more
            // than the records held.
            case 3:
                border = anywhere(size + 1);
                list.OpenGap(border, anywhere(size + 3));
                break;
            case 8:
            case 9: {
                if (size == 0) break;
                const std::size_t from = anywhere(size);
                const bool front = random() % 2 == 0;
                // Read before the call, because a successful move uses up one place of the gap.
                const std::size_t room = list.Room();
                const std::size_t slot = list.IntoGap(list.SlotOf(from), front);
                // With no room the call must return npos and move nothing; the comparison after
                // the switch confirms that the order held.
                if (room == 0) {
                    ASSERT_EQ(slot, FriendList::npos);
                    break;
                }
                ASSERT_EQ(list.Room(), room - 1);
                const FriendRef moving = plain[from];
                plain.erase(plain.begin() + static_cast<std::ptrdiff_t>(from));
                // Taking out a record ahead of the gap shifts the gap down by one. With A B C
                // before the gap and D after it, moving B leaves A C D with border 2, and B goes
                // in there as A C B D.
                if (from < border) --border;
                plain.insert(plain.begin() + static_cast<std::ptrdiff_t>(border), moving);
                // Both sides give the same order of records and differ only in where the gap lies
                // afterwards. In that example front puts the gap after B, at border 3, and
                // otherwise it stays at 2, before B.
                if (front) ++border;
                ASSERT_EQ(list.InSlot(slot), moving);
                break;
            }
            case 10: {
                if (size == 0) break;
                const std::size_t at = anywhere(size);
                // The call takes a slot, not an index, so the index is translated first; the two
                // part ways once slots are left empty.
                list.EraseSlot(list.SlotOf(at));
                plain.erase(plain.begin() + static_cast<std::ptrdiff_t>(at));
                if (at < border) --border;
                break;
            }
            default: {
                const std::int64_t cut = static_cast<std::int64_t>(random() % 13);
                // Drops ids by their remainder, so a cut of 4 takes 4, 17 and 30. It dereferences
                // without a check, so erase_if must hand it records and no empty slot.
                const auto drop = [cut](const FriendRef& f) { return f->id % 13 == cut; };
                const std::size_t dropped = std::erase_if(plain, drop);
                ASSERT_EQ(erase_if(list, drop), dropped);
                break;
            }
            }
            ASSERT_EQ(list.size(), plain.size());
            ASSERT_EQ(Ids(list), Ids(plain));
            // Index to slot and back must reach the same shared record, not merely one with an
            // equal id.
            for (std::size_t at = 0; at < plain.size(); ++at) ASSERT_EQ(list.InSlot(list.SlotOf(at)), plain[at]);
        }
    }
}

TEST(FriendRecordListTest, TheStandardAlgorithmsAndCopiesSeeOneOrder) {
    FriendList list;
    std::vector<FriendRef> plain;
    for (std::int64_t id = 1; id <= 150; ++id) {
        // 151 is prime, so the products give each id from 1 to 150 once in shuffled order: 37, 74,
        // 111, 148, then 34.
        plain.push_back(Record((id * 37) % 151));
        list.push_back(plain.back());
    }
    const auto online = [](const FriendRef& f) { return f->M_IsOnLine(); };
    FriendList partitioned = list;
    // Erasing through a slot first makes the list's own StablePartition work on a list already
    // changed that way, with 149 records left.
    partitioned.EraseSlot(partitioned.SlotOf(7));
    std::vector<FriendRef> plainPartitioned = plain;
    plainPartitioned.erase(plainPartitioned.begin() + 7);
    std::stable_partition(plainPartitioned.begin(), plainPartitioned.end(), online);
    partitioned.StablePartition(online);
    EXPECT_EQ(Ids(partitioned), Ids(plainPartitioned));
    std::stable_partition(plain.begin(), plain.end(), online);
    std::stable_partition(list.begin(), list.end(), online);
    EXPECT_EQ(Ids(list), Ids(plain));
    // A partition point is defined only on a range already split by the same predicate, so this
    // follows the stable partition.
    EXPECT_EQ(std::partition_point(list.begin(), list.end(), online) - list.begin(),
              std::partition_point(plain.begin(), plain.end(), online) - plain.begin());
    const auto byId = [](const FriendRef& a, const FriendRef& b) { return a->id < b->id; };
    // The ids are distinct, so only one sorted order exists and the unstable sort cannot make the
    // two differ.
    std::sort(plain.begin(), plain.end(), byId);
    std::sort(list.begin(), list.end(), byId);
    EXPECT_EQ(Ids(list), Ids(plain));
    std::vector<std::int64_t> backwards;
    for (auto it = list.rbegin(); it != list.rend(); ++it) backwards.push_back((*it)->id);
    std::vector<std::int64_t> expected = Ids(plain);
    std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(backwards, expected);

    // A copy holds the same records, shared; a change of either leaves the other.
    FriendList copy = list;
    EXPECT_EQ(copy, list);
    EXPECT_EQ(copy[40].get(), list[40].get());
    copy.erase(copy.begin());
    EXPECT_NE(copy, list);
    EXPECT_EQ(list.size(), 150u);
    FriendList moved = std::move(copy);
    EXPECT_EQ(moved.size(), 149u);
    EXPECT_TRUE(copy.empty());  // NOLINT(bugprone-use-after-move): a moved list is left empty
    const FriendList few{Record(4), Record(5)};
    EXPECT_EQ(Ids(few), (std::vector<std::int64_t>{4, 5}));
}

// After each change the version is read again into seen, so every check covers one operation
// alone.
TEST(FriendRecordListTest, TheVersionMovesWithEveryChangeOfOrderOrLengthOnly) {
    FriendList list;
    for (std::int64_t id = 1; id <= 70; ++id) list.push_back(Record(id));
    const FriendList other = list;
    // Even an equal copy has its own version, so a remembered number cannot be mistaken for that
    // of the other list.
    EXPECT_NE(other.Version(), list.Version());
    std::uint64_t seen = list.Version();
    list[3]->name = "改名";
    // Index 4 held id 5, and the version stays the same although another record now stands there.
    // Whoever relies on the version learns nothing of edited or replaced records.
    list[4] = Record(4);
    EXPECT_EQ(list.Version(), seen);
    list.Move(65, 2);
    EXPECT_NE(list.Version(), seen);
    seen = list.Version();
    // The records keep their order here, yet the version moves, so a slot number remembered under
    // the old version can be told to be stale.
    list.OpenGap(10, 5);
    EXPECT_NE(list.Version(), seen);
    seen = list.Version();
    // This needs the room opened above; without any, the move would be refused.
    list.IntoGap(list.SlotOf(40), true);
    EXPECT_NE(list.Version(), seen);
    seen = list.Version();
    list.EraseSlot(list.SlotOf(0));
    EXPECT_NE(list.Version(), seen);
    seen = list.Version();
    (void)list[30];
    EXPECT_EQ(list.Version(), seen);
    seen = list.Version();
    list.push_back(Record(71));
    EXPECT_NE(list.Version(), seen);
    seen = list.Version();
    list.clear();
    EXPECT_NE(list.Version(), seen);
    EXPECT_TRUE(list.empty());
}

}  // namespace
