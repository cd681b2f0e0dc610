/*
 * Builds the world the sworn model tests run in. SetUp swaps in a fixed localisation, writes a
 * small career table and registers the proxies with a notification capture, then fills in the
 * role. Tests shape that state through the builders for team, friends, copper and group records,
 * or hand raw bytes to a decoder, and afterwards read back the notifications and tips. The
 * accessors go through the one capture object, so they work only between SetUp and TearDown.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/net/NotificationCapture.h"
#include "core/wire/ByteArray.h"
#include "features/friends/friend/FriendFunctionProxy.h"
#include "features/sworn/formation/NewSwornViewType.h"
#include "features/sworn/legacy/SwornProxy.h"
#include "features/sworn/model/NewSwornProxy.h"
#include "features/team/model/TeamProxy.h"
#include "host/mvc/Notification.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleTestSupport.h"
#include "ui/tips/PopTips.h"

namespace sworn_test {

using N = NotificationConstant;

// A bare facade with the role (id 7001, camp 1, clan 1), team, friend, balance and sworn models,
// hearing what the sworn model raises; the career table with a male and a female clan and the
// localisation of the seniority places and kinship words.
class SwornTest : public RoleTestBase {
protected:
    static constexpr std::int64_t kSelf = 7001;

    void SetUp() override {
        RoleTestBase::SetUp();
        LocalizationText::ResetForTests();
        // Both arguments are ignored: whatever table is asked for, the answer is the same XML, so
        // a key missing here is missing for the whole test.
        LocalizationText::loadSync = [](const std::string&,
                                        const std::string&) -> std::optional<std::string> {
            std::string texts = "<Root><Texts>";
            const char* places[] = {"大", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
            // The keys count from 1 while the array counts from 0: i = 0 writes JYINDEX_1 with 大,
            // i = 9 writes JYINDEX_10 with 十.
            for (int i = 0; i < 10; ++i)
                texts += "<TextKey name=\"JYINDEX_" + std::to_string(i + 1) + "\"><CN>" + places[i] +
                         "</CN></TextKey>";
            // The keys of a pair differ only in the case of the last letter: JYR1A is the elder
            // brother's word and JYR1a the younger's, and JYR2A and JYR2a do the same for sisters.
            // A lookup that ignored case would mix them up.
            texts +=
                R"(<TextKey name="JYR1A"><CN>哥</CN></TextKey><TextKey name="JYR1a"><CN>弟</CN></TextKey>)"
                R"(<TextKey name="JYR2A"><CN>姐</CN></TextKey><TextKey name="JYR2a"><CN>妹</CN></TextKey>)"
                R"(<TextKey name="CREATEROLE_MASKWORD"><CN>名字含有敏感字，请重新输入</CN></TextKey>)";
            return texts + "</Texts></Root>";
        };
        WriteTables(
            {{"Career", Records(R"(<R id="1" name="雪山" sex="1"/><R id="2" name="唐门" sex="2"/>)")}});
        // The capture must exist before the registrations below, which move each proxy into it.
        capture = std::make_unique<NotificationCapture>(std::vector<std::string>{
            N::OPEN_NEWSWORNUI, N::UPDATENEWSWORNSHIP1, N::EXITNEWSWORN, N::UPDATE_ROLEVOTESTATE});
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        capture->RegisterProxy(std::make_unique<ResourcePointProxy>());
        capture->RegisterProxy(std::make_unique<TeamProxy>());
        capture->RegisterProxy(std::make_unique<FriendFunctionProxy>());
        capture->RegisterProxy(std::make_unique<NewSwornProxy>());
        capture->RegisterProxy(std::make_unique<SwornProxy>());
        // role() finds the proxy registered above, so these lines cannot move ahead of the
        // registrations.
        role()->roleBaseInfo().roleid = kSelf;
        role()->roleBaseInfo().clan = 1;
        role()->roleBaseInfo().camp = 1;
        // The camp is read at each call and not stored, so a test that changes the role's camp
        // later is seen by whoever asks through the seam.
        seams.Set(SharedFactsSeams::Instance().localCamp, [this] { return role()->roleBaseInfo().camp; });
    }
    void TearDown() override {
        // The camp seam reads through the capture, so nothing may ask for the local camp once this
        // line has run.
        capture.reset();
        LocalizationText::loadSync = nullptr;
        LocalizationText::ResetForTests();
        RoleTestBase::TearDown();
    }

    RoleInfoProxy* role() { return capture->RetrieveProxy<RoleInfoProxy>(); }
    NewSwornProxy& model() { return *capture->RetrieveProxy<NewSwornProxy>(); }
    SwornProxy& legacy() { return *capture->RetrieveProxy<SwornProxy>(); }
    FriendFunctionProxy& friends() { return *capture->RetrieveProxy<FriendFunctionProxy>(); }

    // The decoder takes its message by reference, so the bytes get a named ByteArray first. It is
    // a plain function pointer: a lambda with captures cannot be passed.
    static void Feed(void (*decoder)(ByteArray&), std::vector<std::uint8_t> bytes) {
        ByteArray msg = ByteArray::Create(std::move(bytes));
        decoder(msg);
    }

    // The player's team: the members in order, the first its captain; camp 1 unless given.
    void Team(std::vector<std::int64_t> ids, std::vector<std::int32_t> camps = {}) {
        auto team = std::make_shared<TeamSVO>();
        team->ID = 5;
        // An empty list still makes a team, with captain 0 and no members.
        team->CaptainID = ids.empty() ? 0 : ids.front();
        for (std::size_t i = 0; i < ids.size(); ++i) {
            auto member = std::make_shared<TeamMemberSVO>();
            member->RoleID = ids[i];
            // Names follow the position and not the id: the second member is 成员2 whatever its role
            // id.
            member->Name = "成员" + std::to_string(i + 1);
            // camps may be shorter than ids: with three ids and camps {1, 2} the third member
            // falls back to camp 1.
            member->Camp = i < camps.size() ? camps[i] : 1;
            member->Clan = 1;
            member->IsSelf = ids[i] == kSelf;
            member->IsCaptain = i == 0;
            team->Members.push_back(member);
        }
        capture->RetrieveProxy<TeamProxy>()->OnResponseCreateTeam(team);
    }
    // Appends straight to the friend list without checking for the id, so two calls with one id
    // leave two entries.
    void Friend(std::int64_t id, std::int32_t sex, std::int32_t friendly = 800) {
        auto f = std::make_shared<FriendVO>();
        f->id = id;
        f->sex = sex;
        f->friendly = friendly;
        f->name = "友" + std::to_string(id);
        friends().m_friendDataList.push_back(f);
    }
    // What the tests call copper is the SilverCoin field of the resource points.
    void Copper(std::int32_t amount) {
        capture->RetrieveProxy<ResourcePointProxy>()->allResourcePointVo.SilverCoin = amount;
    }
    // A group record: id, members (id, seniority) in the order given.
    static NewSwornRef Group(std::int32_t id, std::vector<std::pair<std::int64_t, std::int32_t>> members,
                             bool formed = true, std::string name = "桃园|双|义") {
        auto svo = std::make_shared<NewSwornSVO>(id);
        svo->Name = std::move(name);
        svo->IsTrue = formed;
        // The seniority is passed on as given: {{7002, 2}, {7001, 1}} adds the second in seniority
        // first, which lets a test hand in a record out of order.
        for (const auto& [rid, idx] : members) svo->AddMember(rid, idx);
        return svo;
    }

    // Reading empties the capture, so a second call returns only what was raised in between.
    std::vector<std::string> Heard() {
        std::vector<std::string> names;
        for (const host::Notification& n : capture->Heard()) names.push_back(n.Name());
        capture->ClearHeard();
        return names;
    }
    // Leaves the capture as it is, unlike Heard, so call this one first when a test needs both. An
    // opening whose body is not a NewSwornViewType is skipped.
    std::vector<NewSwornViewType> Opened() const {
        std::vector<NewSwornViewType> types;
        for (const host::Notification& n : capture->Heard())
            if (n.Name() == N::OPEN_NEWSWORNUI)
                if (const auto* t = n.BodyAs<NewSwornViewType>()) types.push_back(*t);
        return types;
    }
    // Copies the waiting tips without removing them; a test that checks tips twice has to reset
    // PopTips in between.
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        for (const auto& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }

    std::unique_ptr<NotificationCapture> capture;
};

}  // namespace sworn_test
