// The client and realm executables as a user runs them: what they print on standard error
// without --log, and their exit codes.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <regex>
#include <string>

#include "host/net/NetAddress.h"
#include "host/net/TcpListener.h"
#include "host/net/TcpSocket.h"
#include "realm/Process.h"
#include "support/Executables.h"
#include "support/TextSearch.h"

namespace executables_test {
namespace {

using namespace std::chrono_literals;

// Starts the built client and realm programs as child processes and checks their exit codes and
// printed text. A test that needs a server starts the realm without a fixed game port, waits for
// its output and takes the port from there for the client or socket that connects. That realm is
// stopped with SIGTERM and has to exit with 0. Client runs last for --run-seconds and exit with 0
// after a good run, 1 when they never connected and 3 when the server was lost. kPatience caps
// every wait on a process.
constexpr auto kPatience = 60s;

TEST(RealmExecutable, RefusesANonNumericOptionAndNamesIt) {
    struct Case {
        std::vector<std::string> args;
        std::string told;
    };
    // The first eight rows fail on a single value; a number with trailing letters and an empty
    // word are refused as well. The last three hold values that are good alone but lack a partner
    // option.
    const Case cases[] = {
        {{"--port", "abc"}, "realm: --port needs"},
        {{"--port", "70000"}, "realm: --port needs"},
        {{"--port", "12x"}, "realm: --port needs"},
        {{"--answer-for", "soon"}, "realm: --answer-for needs"},
        {{"--answer-for", ""}, "realm: --answer-for needs"},
        {{"--resources-port", "70000"}, "realm: --resources-port needs"},
        {{"--drop-at", "soon", "--drop-for", "3"}, "realm: --drop-at needs"},
        {{"--drop-at", "5", "--drop-for", "-1"}, "realm: --drop-for needs"},
        {{"--drop-at", "5"}, "realm: --drop-at and --drop-for go together"},
        {{"--drop-for", "5"}, "realm: --drop-at and --drop-for go together"},
        {{"--resources-port", "4000"}, "realm: --resources-port needs --resources"},
    };
    for (const Case& c : cases) {
        test::Process realm(test::kBin + "realm", c.args);
        ASSERT_TRUE(realm.Started());
        // Exit code 2 stands for refused options. A realm that accepted them would keep running,
        // and the wait would reach its limit.
        EXPECT_EQ(realm.Wait(kPatience), 2) << c.args[0];
        EXPECT_TRUE(test::Has(realm.err, c.told)) << realm.err;
    }
}

TEST(RealmExecutable, HelpNamesTheResourcePortAndTheDrop) {
    test::Process realm(test::kBin + "realm", {"--help"});
    ASSERT_TRUE(realm.Started());
    // Asking for help is no error, so the exit code is 0 although the text goes to standard error.
    EXPECT_EQ(realm.Wait(kPatience), 0);
    EXPECT_TRUE(test::Has(realm.err, "  --resources-port N ")) << realm.err;
    EXPECT_TRUE(test::Has(realm.err, "  --drop-at SECONDS --drop-for SECONDS\n")) << realm.err;
}

// A port nobody listens on: bound, then closed.
std::uint16_t ClosedPort() {
    host::TcpListener listener;
    std::string error;
    // Port 0 lets the system pick a free port. A returned 0 means that listening failed, which the
    // caller has to check.
    if (!listener.Listen("127.0.0.1", 0, error)) return 0;
    return listener.Port();
}

// A port bound without listening: a connection to it is refused, and no other process can take
// it while it is held (a port closed again could be taken by a test running beside this one).
class RefusingPort {
public:
    // A failure is not thrown: port_ stays 0, and the test asserts on that before it uses the
    // port.
    RefusingPort() : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof at;
        // The order matters: bind needs a valid descriptor, at still holds port 0 so that the
        // system chooses one, and getsockname then writes the chosen port back into at.
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&at), &size) != 0)
            return;
        port_ = ntohs(at.sin_port);
    }
    ~RefusingPort() {
        if (fd_ >= 0) ::close(fd_);
    }
    // The object owns its descriptor; a copy would close the same one twice.
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    std::uint16_t Port() const { return port_; }

private:
    int fd_;
    std::uint16_t port_ = 0;
};

TEST(ClientExecutable, ARefusedOrUnresolvableConnectionIsToldAndTheRunFails) {
    // Lives to the end of the test, so the port stays held while the client runs.
    const RefusingPort refusing;
    const std::uint16_t port = refusing.Port();
    ASSERT_NE(port, 0);
    struct Case {
        std::string target;
        std::string told;
    };
    // Names under .invalid are reserved never to resolve. The expected texts stop after a colon,
    // which leaves the reason that follows open.
    const Case cases[] = {
        {"127.0.0.1:" + std::to_string(port),
         "client: cannot connect to 127.0.0.1:" + std::to_string(port) + ": "},
        {"no-such-host.invalid:4000", "client: cannot resolve no-such-host.invalid: "},
    };
    for (const Case& c : cases) {
        test::Process client(test::kBin + "client", {"--connect", c.target, "--run-seconds", "2"});
        ASSERT_TRUE(client.Started());
        EXPECT_EQ(client.Wait(kPatience), 1) << client.err;
        EXPECT_TRUE(test::Has(client.err, c.told)) << client.err;
        EXPECT_TRUE(test::Has(client.err, "client: never connected to " + c.target)) << client.err;
    }
}

TEST(ClientExecutable, AClosedConnectionAndTheDialogShownAreTold) {
    test::Process realm(test::kBin + "realm", {});
    ASSERT_TRUE(realm.Started());
    std::smatch found;
    const std::regex listening("listening on 127\\.0\\.0\\.1:([0-9]+)");
    ASSERT_TRUE(realm.ReadUntil(
        [&](const std::string& out, const std::string&) { return std::regex_search(out, found, listening); },
        kPatience))
        << realm.out << realm.err;
    // The match keeps iterators into the searched text, so the port is copied out before more
    // output is read.
    const std::string port = found[1];

    test::Process client(test::kBin + "client", {"--connect", "127.0.0.1:" + port, "--run-seconds", "8"});
    ASSERT_TRUE(client.Started());
    // The realm may be stopped only once the client is connected; otherwise the client could fail
    // to connect at all and exit with 1 instead of 3.
    ASSERT_TRUE(client.ReadUntil(
        [](const std::string& out, const std::string&) { return test::Has(out, "connected to"); }, kPatience))
        << client.err;
    realm.Signal(SIGTERM);
    EXPECT_EQ(realm.Wait(kPatience), 0);
    // Losing the server does not end the run, so the dialog's text is awaited first and the exit
    // code after it.
    ASSERT_TRUE(client.ReadUntil(
        [](const std::string&, const std::string& err) { return test::Has(err, "message box: "); },
        kPatience))
        << client.err;
    EXPECT_EQ(client.Wait(kPatience), 3) << "the server was lost: " << client.err;
    EXPECT_TRUE(
        test::Has(client.err, "client: connection to 127.0.0.1:" + port + " closed: the server closed it"))
        << client.err;
    EXPECT_TRUE(test::Has(client.out, "client: connection closed")) << client.out;
    EXPECT_TRUE(test::Has(client.err,
                          "client: the game server was lost: its connection closed and was not back "
                          "when the run ended\n"))
        << client.err;
}

TEST(ClientExecutable, DumpRolePrintsTheRoleModelAtTheEnd) {
    test::Process realm(test::kBin + "realm", {});
    ASSERT_TRUE(realm.Started());
    std::smatch found;
    const std::regex listening("listening on 127\\.0\\.0\\.1:([0-9]+)");
    ASSERT_TRUE(realm.ReadUntil(
        [&](const std::string& out, const std::string&) { return std::regex_search(out, found, listening); },
        kPatience))
        << realm.out << realm.err;
    EXPECT_FALSE(test::Has(realm.err, "no demo roles")) << realm.err;
    // --connect skips the role login, so the model is the empty one of a fresh facade.
    test::Process client(test::kBin + "client", {"--connect", "127.0.0.1:" + std::string(found[1]),
                                                 "--run-seconds", "1", "--dump-role"});
    ASSERT_TRUE(client.Started());
    EXPECT_EQ(client.Wait(kPatience), 0) << client.err;
    EXPECT_TRUE(test::Has(client.out, "\nrole roleid=0 userId=0 ")) << client.out;
    EXPECT_TRUE(test::Has(client.out, "\nattributes none\n")) << client.out;
    EXPECT_TRUE(test::Has(client.out, "\nbalance 100002 0 total 0\n")) << client.out;
    // Stopped only after the client has ended, since losing the server during the run would turn
    // its exit code 0 into 3.
    realm.Signal(SIGTERM);
    EXPECT_EQ(realm.Wait(kPatience), 0);
}

// Started on a resource port of the caller's, the realm drops every game connection at once and
// accepts again on the same port after the pause, saying so at each step.
TEST(RealmExecutable, KeepsTheResourcePortAndDropsTheGameConnectionsForAWhile) {
    // The port is chosen before the start so that the realm's resource line can be compared word
    // for word.
    const std::uint16_t resourcesPort = ClosedPort();
    ASSERT_NE(resourcesPort, 0);
    test::Process realm(test::kBin + "realm",
                        {"--resources", testing::TempDir(), "--resources-port", std::to_string(resourcesPort),
                         "--drop-at", "0", "--drop-for", "8"});
    ASSERT_TRUE(realm.Started());
    // The drop comes at 0 s, and its message marks the pause of 8 seconds in which the refused
    // connection below must be tried.
    ASSERT_TRUE(
        realm.ReadUntil([](const std::string& out,
                           const std::string&) { return test::Has(out, "dropped every game connection"); },
                        kPatience))
        << realm.out << realm.err;
    EXPECT_TRUE(test::Has(realm.out, "realm: resources on 127.0.0.1:" + std::to_string(resourcesPort) + "\n"))
        << realm.out;
    EXPECT_TRUE(test::Has(
        realm.out, "realm: the game server drops every connection at 0 s and refuses new ones for 8 s\n"))
        << realm.out;
    std::smatch found;
    // A separate copy keeps the text that found points into unchanged while later output is read.
    const std::string out = realm.out;
    ASSERT_TRUE(
        std::regex_search(out, found, std::regex("game server listening on 127\\.0\\.0\\.1:([0-9]+)")));
    const std::string port = found[1];
    const std::uint16_t gamePort = static_cast<std::uint16_t>(std::stoi(port));
    std::string error;
    const auto addresses = host::ResolveHost("127.0.0.1", gamePort, error);
    ASSERT_FALSE(addresses.empty()) << error;
    host::TcpSocket refused;
    EXPECT_FALSE(refused.Connect(addresses.front(), 10s, error)) << "the game server is away";
    ASSERT_TRUE(
        realm.ReadUntil([](const std::string& out,
                           const std::string&) { return test::Has(out, "accepting game connections again"); },
                        kPatience))
        << realm.out << realm.err;
    EXPECT_TRUE(test::Has(realm.out, "realm: accepting game connections again on 127.0.0.1:" + port + "\n"))
        << realm.out;
    // A second socket goes to the same address as the refused one, so success here shows that the
    // pause is over and the port was kept.
    host::TcpSocket accepted;
    EXPECT_TRUE(accepted.Connect(addresses.front(), 10s, error)) << error;
    realm.Signal(SIGTERM);
    EXPECT_EQ(realm.Wait(kPatience), 0);
}

}  // namespace
}  // namespace executables_test
