/*
 * Builds a capture with its proxies before each test and drops it afterwards. Tests shape the
 * situation by writing into the current proxies: one group of helpers replaces the team or hands
 * over a marriage record, another reads back the notifications heard and the tips waiting. Since
 * the helpers reach the proxies through their static current instance, they work only after Listen
 * has registered them. Calling Listen again starts over, so team and record must be given anew.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/net/NotificationCapture.h"
#include "features/marriage/MarryProxy.h"
#include "features/marriage/confirm/MarryConfirmProxy.h"
#include "features/team/model/TeamProxy.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleTestSupport.h"
#include "ui/tips/PopTips.h"

// A facade with the local role (id 2, "我", level 40, career 4, female) and the marriage models,
// the team and tip helpers the marriage tests share.
class MarriageTest : public RoleTestBase {
protected:
    using N = NotificationConstant;
    static constexpr std::int64_t kSelf = 2;
    static constexpr std::int64_t kLover = 7;

    void SetUp() override {
        RoleTestBase::SetUp();
        Listen({});
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the capture goes while the base fixture is still standing.
        capture.reset();
        RoleTestBase::TearDown();
    }
    // A fresh facade hearing these names.
    void Listen(std::vector<std::string> names) {
        // The old capture is released first; a bare assignment would construct the new one while
        // the old still existed and destroy the old one afterwards.
        capture.reset();
        capture = std::make_unique<NotificationCapture>(std::move(names));
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        RoleBaseInfoVO& self = RoleInfoProxy::Current()->roleBaseInfo();
        self.roleid = kSelf;
        self.level = 40;
        self.clan = 4;
        self.gender = 2;
        self.setName("我");
        capture->RegisterProxy(std::make_unique<TeamProxy>());
        capture->RegisterProxy(std::make_unique<MarryProxy>());
        capture->RegisterProxy(std::make_unique<MarryConfirmProxy>());
    }

    // Level, clan and gender follow from `self`: 40, 4 and 2 match the role set in Listen, anyone
    // else gets 45, 1 and 1.
    static TeamProxy::Member Mate(std::int64_t id, const std::string& name, bool self, bool captain) {
        auto m = std::make_shared<TeamMemberSVO>();
        m->RoleID = id;
        m->Name = name;
        m->IsSelf = self;
        m->IsCaptain = captain;
        m->Lv = self ? 40 : 45;
        m->Clan = self ? 4 : 1;
        m->Gender = self ? 2 : 1;
        return m;
    }
    // The player's team: these members in order.
    void GiveTeam(std::vector<TeamProxy::Member> members) {
        auto team = std::make_shared<TeamSVO>();
        team->ID = 5;
        team->Members = std::move(members);
        TeamProxy::Current()->m_MyTeam = team;
    }
    // The player and the lover, the player first; `selfCaptain` says who leads.
    void GiveCouple(bool selfCaptain = true, std::int64_t partner = kLover) {
        // The flag is negated for the partner, so exactly one of the two is captain.
        GiveTeam({Mate(kSelf, "我", true, selfCaptain), Mate(partner, "郎君", false, !selfCaptain)});
    }
    void GiveRecord(bool married, std::int32_t step, std::int64_t lover = kLover) {
        // When `married` is false the record stays at its defaults, and step and lover are
        // ignored.
        PersonalMarryVO record;
        if (married) {
            record.IsMarried = true;
            record.LoverRoleId = lover;
            record.LoverRoleName = "郎君";
            record.Step = step;
        }
        // Goes through the proxy's receive method instead of setting its field.
        MarryProxy::Current()->ReceivePersonalMarry(record);
    }

    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        // Reads the waiting tips without removing them, so they add up until Clear.
        for (const PoptipData& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const host::Notification& n : capture->Heard()) names.push_back(n.Name());
        return names;
    }
    // Empties both the heard names and the tips, so the next checks see only what follows.
    void Clear() {
        capture->ClearHeard();
        PopTips::ResetForTests();
    }

    MarryProxy& marry() { return *MarryProxy::Current(); }
    MarryConfirmProxy& confirm() { return *MarryConfirmProxy::Current(); }

    std::unique_ptr<NotificationCapture> capture;
};
