/*
 * Puts a real OperateProxy under test without a server. SetUp registers the proxy on a
 * NotificationCapture and replaces the bag lookup, so a test decides both what the proxy hears and
 * what the player owns. List and Info turn records into message bytes with Body and pass them
 * through Feed to OperateMessage's decoders, which fill the proxy; Row and Updates then read the
 * outcome. Rows get their states from a progress message, so a test calls List first and Info
 * after it.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/net/NotificationCapture.h"
#include "core/wire/ByteArray.h"
#include "features/shops/operate/OperateMessage.h"
#include "features/shops/operate/OperateProxy.h"
#include "host/mvc/Notification.h"
#include "role/RoleSeams.h"
#include "role/RoleTestSupport.h"

namespace operate_test {

using N = NotificationConstant;
using Message::OperateEventRecord;
using Message::OperateGearRecord;
using Message::OperateInfoRecord;

// A bare facade with the events model, hearing its update, and a bag whose counts the test sets.
class OperateTest : public RoleTestBase {
protected:
    void SetUp() override {
        RoleTestBase::SetUp();
        capture = std::make_unique<NotificationCapture>(std::vector<std::string>{N::OPERATE_VIEW_UPDATE});
        capture->RegisterProxy(std::make_unique<OperateProxy>());
        model = capture->RetrieveProxy<OperateProxy>();
        // The lambda looks into bag at each call, so a count set in the middle of a test is seen
        // by the next lookup. An id the test did not set counts as 0.
        seams.Set(RoleSeams::Instance().getParcelItemNumByID, [this](std::int32_t id) {
            const auto it = bag.find(id);
            return it == bag.end() ? 0 : it->second;
        });
    }
    // The proxy was handed to capture, so model dangles once capture is reset and must not be used
    // after this.
    void TearDown() override {
        capture.reset();
        RoleTestBase::TearDown();
    }

    // The decoder reads from the first byte, so bytes must not begin with the command id. Whatever
    // the decoder throws reaches the caller, which the tests of shortened messages rely on.
    static void Feed(void (*decoder)(ByteArray&), std::vector<std::uint8_t> bytes) {
        ByteArray msg = ByteArray::Create(std::move(bytes));
        decoder(msg);
    }
    // The message's body (what follows the command id) of a record.
    template <class R>
    static std::vector<std::uint8_t> Body(const R& record) {
        // The id 0 is only a filler: its two bytes are cut off again on the next line.
        std::vector<std::uint8_t> bytes = wire::Encoded(0, record);
        bytes.erase(bytes.begin(), bytes.begin() + 2);
        return bytes;
    }
    void List(const std::vector<OperateEventRecord>& events) {
        Feed(&Message::OperateMessage::dynoperatingActivityList, Body(Message::OperateListRecord{events}));
    }
    void Info(const std::vector<OperateInfoRecord>& infos) {
        Feed(&Message::OperateMessage::dynoperatingActivityInfo, Body(Message::OperateInfoListRecord{infos}));
    }
    // The texts are comma lists: params holds bare values such as "100,300", while param3 and
    // param4 hold key|number pairs such as "41|1,42|1".
    static OperateInfoRecord Progress(std::int32_t id, std::int32_t param0, std::string params,
                                      std::string param3, std::string param4) {
        OperateInfoRecord info;
        info.activityId = id;
        info.Param0 = param0;
        info.Params = std::move(params);
        info.Param3 = std::move(param3);
        info.Param4 = std::move(param4);
        return info;
    }
    const OperateListRewardData& Row(std::int32_t event, std::int32_t gear) const {
        // A missing row gives a test failure but still a valid reference, so the test can go on to
        // its other checks.
        static const OperateListRewardData none;
        if (const auto found = model->getOperateListData(event))
            for (const auto& row : found->rewardList)
                if (row->gearId == gear) return *row;
        ADD_FAILURE() << "no row " << gear << " in event " << event;
        return none;
    }
    // Counts from SetUp on and does not start again between messages, so tests compare totals.
    std::size_t Updates() const {
        std::size_t count = 0;
        for (const host::Notification& n : capture->Heard()) count += n.Name() == N::OPERATE_VIEW_UPDATE;
        return count;
    }

    // Event 7 (daily spending): rows at 100, 300, 500 and 1000. Event 4 (purchase): row 41 three
    // times for 60 of currency 100004, row 42 once. Event 9 (exchange): row 91 giving 5 of item
    // 200011 three times. Event 1 (recharge): rows at 6 and 30.
    static std::vector<OperateEventRecord> Events() {
        // The order matters: the tests take front() as event 7, and the expected dump lists the
        // events in this order.
        return {
            {7,
             0,
             2000,
             2100,
             "每日消费|今日已消费| ",
             "http://127.0.0.1/7.png",
             {{71, "100", 1, 1, "200011|1", "消费100"},
              {73, "300", 2, 1, "200011|2", "消费300"},
              {75, "500", 3, 1, "200011|3", "消费500"},
              {79, "1000", 4, 1, "200011|4", "消费1000"}}},
            {4,
             0,
             2000,
             2100,
             "限时抢购|可抢购|每天重置",
             "",
             {{41, "100004|60", 2, 3, "200011|5", "抢购一"}, {42, "100004|30", 1, 1, "200011|1", "抢购二"}}},
            {9, 0, 2000, 2100, "道具兑换", "", {{91, "200011|5", 1, 3, "105148|1", "兑换"}}},
            {1,
             0,
             2000,
             2100,
             "累计充值|已充值|",
             "",
             {{11, "6", 1, 1, "200011|1", "充6"}, {13, "30", 2, 1, "200011|2", "充30"}}},
        };
    }

    std::unique_ptr<NotificationCapture> capture;
    OperateProxy* model = nullptr;
    // Item id to count. Changing it tells nobody; a row's state follows when the next progress
    // message is read.
    std::map<std::int32_t, std::int32_t> bag;
};

}  // namespace operate_test
