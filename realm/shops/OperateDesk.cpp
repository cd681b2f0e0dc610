/*
 * Runs a set of scripted events and serves their banner pictures over HTTP. At each role login
 * AttachTo's handler puts events_ back to initial_ and sends the event list and the progress;
 * OnClaim and OnBuy then change the taken counts and send the progress again. mutex_ guards the
 * events and the request log, and sending happens after it is released. Start belongs before the
 * first login, because the banner addresses in the list carry the port it opens.
 */
#include "realm/shops/OperateDesk.h"

#include <iostream>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/net/GameServer.h"
#include "realm/net/HttpService.h"

namespace realm {

namespace {

constexpr std::int32_t kConsumeCumulate = 3;
constexpr std::int32_t kConsumeDay = 7;

bool Spending(std::int32_t id) { return id == kConsumeCumulate || id == kConsumeDay; }
// These events count what was taken by gear id, up to the gear's times, and are served by OnBuy.
// The others use the number in the gear's reward as a threshold and key, and are served by
// OnClaim.
bool ByGear(std::int32_t id) { return id == 4 || id == 5 || id == 9 || id == 10; }

std::int32_t Number(const std::string& text) {
    try {
        std::size_t used = 0;
        const int value = std::stoi(text, &used);
        // The whole text has to be a number: "30" gives 30, while "200011|5" stops at the bar and
        // gives 0. Empty or overflowing text throws and gives 0 too.
        return used == text.size() ? value : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

// An 8 by 4 PNG header, which is all the client reads of a picture.
std::string Png() {
    // The length is passed because the header contains zero bytes, at which a plain literal would
    // end. It is 8 bytes of signature, 4 of chunk length, 4 of chunk type and 13 of header data,
    // 29 in all.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x08\0\0\0\x04\x08\x06\0\0\0", 29);
    return bytes;
}

}  // namespace

std::vector<OperateDesk::Event> OperateDesk::Demo() {
    return {
        {1,
         "累计充值|已累计充值|充值越多奖励越多",
         kBannerPng,
         {{11, "6", 1, 1, "200011|2", "累计充值6元"},
          {13, "30", 2, 1, "200011|5,105148|1", "累计充值30元"},
          {15, "98", 3, 1, "105148|3", "累计充值98元"}},
         60,
         {{6, 1}}},
        {7,
         "每日消费|今日已消费|每天零点重置",
         kBannerMissing,
         {{71, "100", 1, 1, "200011|1", "消费100"},
          {73, "300", 2, 1, "200011|2", "消费300"},
          {75, "500", 3, 1, "105148|1", "消费500"},
          {79, "1000", 4, 1, "105148|2", "消费1000"}},
         500,
         {{100, 1}}},
        {4,
         "限时抢购| |每天重置",
         kBannerPage,
         {{41, "100004|60", 1, 3, "105148|1", "双倍经验丹"},
          {42, "100004|30", 2, 1, "200011|10", "金创药礼包"}},
         0,
         {{42, 1}}},
        {9,
         "道具兑换|兑换珍稀道具|",
         kBannerPng,
         {{91, "200011|5", 1, 3, "105148|1", "金创药换双倍经验丹"}},
         0,
         {}},
    };
}

// Members are initialised in declaration order, so initial_ has to be declared ahead of events_:
// the copy must be made before the argument is moved from.
OperateDesk::OperateDesk(std::vector<Event> events) : initial_(events), events_(std::move(events)) {}

OperateDesk::~OperateDesk() {
    // banners_ is null when Start was never called.
    if (banners_) banners_->Stop();
}

bool OperateDesk::Start(std::string& error) {
    const std::string png = Png();
    // The picture is captured by value, since the handler is called after Start has returned.
    // Paths other than the two known ones get a 404.
    banners_ = std::make_unique<HttpService>("banners", [png](const HttpRequest& request) {
        HttpReply reply;
        if (request.path == kBannerPng) {
            reply.body = png;
            reply.contentType = "image/png";
        } else if (request.path == kBannerPage) {
            reply.body = "<html><body>活动图片</body></html>";
            reply.contentType = "text/html; charset=utf-8";
        } else {
            reply.status = 404;
            reply.body = "not found";
            reply.contentType = "text/plain";
        }
        return reply;
    });
    banners_->SetPrintRequests(Printing());
    return banners_->Start(error);
}

std::uint16_t OperateDesk::BannerPort() const { return banners_ ? banners_->Port() : 0; }

std::int32_t OperateDesk::Now(const GameServer& server) const {
    return static_cast<std::int32_t>(server.ServerTimeMs() / 1000);
}

// Each event carries now, its end and a time one hour after that end, then its gears behind their
// count. The banner is the base address with the event's path appended.
Bytes OperateDesk::List(const std::vector<Event>& events, std::int32_t now, const std::string& bannerBase) {
    Bytes body = Int16LE(static_cast<std::int16_t>(events.size()));
    for (const Event& event : events) {
        body =
            Concat({body, SignedVarint(event.id), SignedVarint(now), SignedVarint(now + event.secondsLeft),
                    SignedVarint(now + event.secondsLeft + 3600), Text(event.name),
                    Text(bannerBase + event.banner), Int16LE(static_cast<std::int16_t>(event.gears.size()))});
        for (const Gear& gear : event.gears)
            body = Concat({body, SignedVarint(gear.gearId), Text(gear.reward), SignedVarint(gear.order),
                           SignedVarint(gear.times), Text(gear.item), Text(gear.desc)});
    }
    return Payload(ProtocolOut::CMD_DYNOPERATING_ACTIVITY_LIST, body);
}

Bytes OperateDesk::Progress(const std::vector<Event>& events, std::int32_t now) {
    Bytes body = Int16LE(static_cast<std::int16_t>(events.size()));
    for (const Event& event : events) {
        std::string params, param3, param4;
        auto add = [](std::string& to, const std::string& entry) { to += (to.empty() ? "" : ",") + entry; };
        for (const auto& [key, times] : event.taken) {
            // Spending events list the bare keys in params, as "100"; the others list key and
            // times in param3, as "6|1". Entries are joined by commas.
            if (Spending(event.id))
                add(params, std::to_string(key));
            else
                add(param3, std::to_string(key) + "|" + std::to_string(times));
        }
        // What can be taken now: a reached recharge threshold, a purchase row with times left.
        for (const Gear& gear : event.gears) {
            if (Spending(event.id) || event.id == 9 || event.id == 10) continue;
            const std::int32_t key = ByGear(event.id) ? gear.gearId : Number(gear.reward);
            const auto taken = event.taken.find(key);
            const std::int32_t used = taken == event.taken.end() ? 0 : taken->second;
            // With a param0 of 60 and key 6 already taken, threshold 30 is open, 6 is used and 98
            // is out of reach, so param4 reads "30|1". A gear sold three times stays open until
            // its count is 3.
            const bool open = ByGear(event.id) ? used < gear.times : event.param0 >= key && used == 0;
            if (open) add(param4, std::to_string(key) + "|1");
        }
        body = Concat({body, SignedVarint(event.id), SignedVarint(now), SignedVarint(now + event.secondsLeft),
                       SignedVarint(now + event.secondsLeft + 3600), SignedVarint(event.param0),
                       SignedVarint(0), SignedVarint(0), Text(params), Text(param3), Text(param4), Text("")});
    }
    return Payload(ProtocolOut::CMD_DYNOPERATING_ACTIVITY_INFO, body);
}

Bytes OperateDesk::Awarded(std::int32_t activityId, std::int32_t key, std::int32_t count) {
    return Payload(ProtocolOut::CMD_DYNOPERATING_GET_AWARD,
                   Concat({SignedVarint(activityId), SignedVarint(key), SignedVarint(count)}));
}

void OperateDesk::AttachTo(GameServer& server) {
    server.AddRoleEntry([this](GameServer& to, const Bytes&) {
        Bytes list, progress;
        {
            std::lock_guard lock(mutex_);
            // Every login starts from the scripted progress.
            events_ = initial_;
            // Kept for the later progress messages, so that they repeat the start and end times
            // sent at login and do not push the end further away.
            loginAt_ = Now(to);
            list = List(events_, loginAt_, "http://127.0.0.1:" + std::to_string(BannerPort()));
            progress = Progress(events_, loginAt_);
        }
        to.Send(list);
        to.Send(progress);
    });
    server.On(ProtocolIn::CMD_DYNOPERATING_GET_AWARD,
              [this](GameServer& from, std::int32_t, const Bytes& payload) { OnClaim(from, payload); });
    server.On(ProtocolIn::CMD_DYNOPERATING_QIANGGOUORDUIHUAN,
              [this](GameServer& from, std::int32_t, const Bytes& payload) { OnBuy(from, payload); });
}

OperateDesk::Event* OperateDesk::FindEvent(std::int32_t id) {
    for (Event& event : events_)
        if (event.id == id) return &event;
    return nullptr;
}

// taken is keyed by the threshold here, not by the gear id, so two gears with the same threshold
// can be claimed only once between them.
bool OperateDesk::Reached(const Event& event, const Gear& gear) const {
    const std::int32_t key = Number(gear.reward);
    return event.param0 >= key && !event.taken.contains(key);
}

void OperateDesk::OnClaim(GameServer& server, const Bytes& payload) {
    const std::optional<std::int32_t> id = Int32At(payload, 2);
    const std::optional<std::int32_t> key = Int32At(payload, 6);
    // The two numbers follow the 2-byte command id, at offsets 2 and 6. A payload too short for
    // both is dropped without an answer or a log entry.
    if (!id || !key) return;
    Bytes progress;
    std::optional<Bytes> awarded;
    bool print = false;
    {
        std::lock_guard lock(mutex_);
        print = print_;
        Event* event = FindEvent(*id);
        bool granted = false;
        if (event && !ByGear(event->id)) {
            for (const Gear& gear : event->gears) {
                if (Number(gear.reward) != *key || !Reached(*event, gear)) continue;
                event->taken[*key] = 1;
                granted = true;
            }
        }
        // Refusals are logged as well, including those for an unknown event or one that sells by
        // gear.
        requests_.push_back({ProtocolIn::CMD_DYNOPERATING_GET_AWARD, *id, *key, granted});
        if (granted) awarded = Awarded(*id, *key, 1);
        progress = Progress(events_, loginAt_);
        if (print)
            std::cout << "realm: event " << *id << (granted ? " gave gear " : " refused gear ") << *key
                      << std::endl;
    }
    // The award goes out first and only when granted; the progress follows either way, so a
    // refused client still learns the current state.
    if (awarded) server.Send(*awarded);
    server.Send(progress);
}

void OperateDesk::OnBuy(GameServer& server, const Bytes& payload) {
    const std::optional<std::int32_t> id = Int32At(payload, 2);
    const std::optional<std::int32_t> gearId = Int32At(payload, 6);
    if (!id || !gearId) return;
    Bytes progress;
    {
        std::lock_guard lock(mutex_);
        Event* event = FindEvent(*id);
        bool granted = false;
        if (event && ByGear(event->id)) {
            for (const Gear& gear : event->gears) {
                if (gear.gearId != *gearId) continue;
                // The first purchase creates the entry with a count of 0. With times at 3, three
                // purchases raise it to 3 and a fourth is refused.
                std::int32_t& used = event->taken[gear.gearId];
                if (used < gear.times) {
                    ++used;
                    granted = true;
                }
            }
        }
        requests_.push_back({ProtocolIn::CMD_DYNOPERATING_QIANGGOUORDUIHUAN, *id, *gearId, granted});
        progress = Progress(events_, loginAt_);
        if (print_)
            std::cout << "realm: event " << *id << (granted ? " sold gear " : " refused gear ") << *gearId
                      << std::endl;
    }
    // A purchase has no award message; the client sees the result only in the new progress.
    server.Send(progress);
}

std::vector<OperateDesk::Request> OperateDesk::Requests() const {
    // The log is copied under the lock, as handlers may be adding to it.
    std::lock_guard lock(mutex_);
    return requests_;
}

}  // namespace realm
