/*
 * Checks the scene message builders against fixed bytes, with no server or socket involved. Each
 * row pairs a payload built by a call with its expected hex, and one loop compares them all. The
 * payloads start at the command id, without a frame's length header.
 */
#include "realm/world/SceneMoves.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/realm/RawClient.h"

namespace {

using realm::SceneMoves;

TEST(RealmSceneMoves, EachMessageInTheServersForm) {
    struct Case {
        realm::Bytes payload;
        const char* hex;
    };
    // Ids, coordinates and most numbers are varints, and a negative one takes five bytes: -300 is
    // D4 FD FF FF 0F. A facing is a four-byte float, low byte first, so 90 is 00 00 B4 42. Texts
    // have a two-byte length in front.
    const Case cases[] = {
        {SceneMoves::MoveStart(8003, {200, 0, -300}, 90, {500, 0, -300}),
         "18 47 C3 3E C8 01 00 D4 FD FF FF 0F 00 00 B4 42 F4 03 00 D4 FD FF FF 0F"},
        {SceneMoves::MoveEnd(8003, {520, 0, -300}, 180), "19 47 C3 3E 88 04 00 D4 FD FF FF 0F 00 00 34 43"},
        {SceneMoves::MovePos(7, {1, 2, 3}, 45), "B6 46 07 01 02 03 00 00 34 42"},
        {SceneMoves::Jump(3, 7, {1, 2, 3}, 45), "B7 46 03 07 01 02 03 00 00 34 42"},
        {SceneMoves::JumpDown(7, {1, 2, 3}, 45), "BB 46 07 01 02 03 00 00 34 42"},
        {SceneMoves::JumpEnd(7, {1, 2, 3}, 45), "BD 46 07 01 02 03 00 00 34 42"},
        {SceneMoves::Hp(7, 900, 7001), "7E 47 07 84 07 D9 36"},
        {SceneMoves::Die(7, 7001, "box"), "7D 47 07 D9 36 03 00 62 6F 78"},
        {SceneMoves::Revive(7), "4F 04 07"},
        {SceneMoves::Mount(7, 1101), "80 47 07 CD 08"},
        {SceneMoves::MoveSpeed(7, 350), "53 04 07 DE 02"},
        {SceneMoves::BattleStatus(7, 2), "54 04 07 02"},
        {SceneMoves::Level(7, 30), "51 04 07 1E"},
        {SceneMoves::PkMode(7, 1), "56 04 07 01"},
        {SceneMoves::ChangeName(7, "AB"), "E6 47 07 02 00 41 42"},
        {SceneMoves::CampGrade(7, 5), "6A 4B 07 05"},
        {SceneMoves::CampBroadcast(7, 2), "6E 4B 07 02"},
        {SceneMoves::CanClick(7, true), "F7 47 07 01"},
        {SceneMoves::Show(7), "F8 47 07"},
        {SceneMoves::Camps({{7, 2}, {9, 3}}), "F9 47 02 00 07 02 09 03"},
        {SceneMoves::Action({7, 7001}, 77), "F6 47 02 07 D9 36 4D"},
    };
    // The hex is printed on a mismatch because the rows have no names.
    for (const Case& c : cases) EXPECT_EQ(c.payload, test::Hex(c.hex)) << c.hex;
}

}  // namespace
