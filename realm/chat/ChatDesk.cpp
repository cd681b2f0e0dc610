#include "realm/chat/ChatDesk.h"

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/net/GameServer.h"

namespace realm {

ChatDesk::Script ChatDesk::Demo() {
    Script script;
    script.quiz = {"武林大会每几年举办一次？", "四年", "三年", "五年", "十年"};
    script.lines = {
        {1011, "王五", 300001, "世界频道有人吗？"},
        {1012, "李四", 300002, "队伍集合了"},
        {1015, "赵六", 300003, "当前频道打个招呼"},
        {1016, "钱七", 300004, "喇叭：收购材料"},
        {1017, "孙八", 300005, "招募队友一起打副本"},
        {1018, "", 0, "服务器将于今晚维护"},
        {1019, "周九", 300006, "帮会今晚集合"},
        {1020, "吴十", 300007, "阵营战开始了"},
        {1021, "郑一", 300008, "团队准备开战"},
        {1022, "GM", 0, "欢迎来到江湖"},
        {1023, "冯二", 300009, "团队招募"},
        {1011, "<href=3.77.1.1.100.0>入队</href></color>", 300010, "这个名字想冒充链接"},
    };
    return script;
}

Bytes ChatDesk::Quiz(const std::vector<std::string>& texts) {
    Bytes body;
    for (std::size_t i = 0; i < 5; ++i) {
        const Bytes text = Text(i < texts.size() ? texts[i] : std::string());
        body.insert(body.end(), text.begin(), text.end());
    }
    return Payload(ProtocolOut::CMD_ANSWER_ATTR, body);
}

Bytes ChatDesk::ChatLine(const Line& line) {
    return Payload(
        ProtocolOut::CMD_GM_MSG_CALLBACK,
        Concat({Text(line.senderName), Int64LE(line.senderId), Varint(1), Varint(1), Varint(30), Varint(1),
                Varint(static_cast<std::uint32_t>(line.channel)), Text(line.text), Varint(0)}));
}

void ChatDesk::AttachTo(GameServer& server) {
    server.AddResponder([this](GameServer& to, const Bytes& payload) {
        if (CommandIdOf(payload) != ProtocolIn::CMD_EXP_ADDREDUCE_SERVERLV) return;
        std::lock_guard lock(mutex_);
        if (!script_.quiz.empty()) to.Send(Quiz(script_.quiz));
        for (const Line& line : script_.lines) to.Send(ChatLine(line));
    });
}

}  // namespace realm
