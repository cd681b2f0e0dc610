/*
 * Accepts connections on the loopback address and gives each a thread of its own, which reads one
 * request head, looks up the fault scripted for the last path segment, logs the request and then
 * sends the file or an error. One mutex guards the faults, the log and the list of connection
 * threads, while the stop and print flags are atomic. The threads use this object's members, so
 * they are joined in Stop, which the destructor also calls.
 */
#include "realm/net/ResourceServer.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "host/net/TcpListener.h"
#include "host/net/TcpSocket.h"

namespace realm {

namespace {

using namespace std::chrono_literals;

void Send(host::TcpSocket& socket, std::string_view bytes) {
    socket.SendAll({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, 5000ms);
}

// The length is what the answer announces, not what is sent after it; a truncated or stalled
// answer relies on that difference.
std::string Head(int status, const char* reason, std::size_t length) {
    return "HTTP/1.1 " + std::to_string(status) + " " + reason +
           "\r\nContent-Length: " + std::to_string(length) + "\r\nConnection: close\r\n\r\n";
}

bool SafePath(const std::string& path) {
    if (path.empty() || path.front() != '/') return false;
    std::stringstream in(path.substr(1));
    std::string segment;
    while (std::getline(in, segment, '/')) {
        if (segment == ".." || segment == "." || segment.find('\\') != std::string::npos) return false;
    }
    return true;
}

}  // namespace

ResourceServer::ResourceServer(std::filesystem::path root) : root_(std::move(root)) {}

ResourceServer::~ResourceServer() { Stop(); }

bool ResourceServer::Start(std::string& error, std::uint16_t port) {
    listener_ = std::make_unique<host::TcpListener>();
    if (!listener_->Listen("127.0.0.1", port, error)) return false;
    // With port 0 the system chooses, so the real number is read back before anyone asks for
    // HostPort.
    port_ = listener_->Port();
    thread_ = std::thread([this] { Serve(); });
    return true;
}

void ResourceServer::Stop() {
    // The first call does the work and later ones, such as the destructor's after an explicit
    // Stop, return at once. The flag is never reset, so Serve would leave its loop immediately on
    // a second Start.
    if (stopping_.exchange(true)) return;
    if (listener_) listener_->Shutdown();
    stopped_.notify_all();
    // The accepting thread goes first: once it has ended, no connection thread can be added to the
    // list taken below.
    if (thread_.joinable()) thread_.join();
    std::vector<std::thread> connections;
    {
        std::lock_guard lock(mutex_);
        connections.swap(stalls_);
    }
    // Joined without the mutex, because a connection thread needs it to log its request and would
    // otherwise never finish.
    for (std::thread& connection : connections) connection.join();
}

void ResourceServer::SetFault(const std::string& fileName, Fault fault) {
    std::lock_guard lock(mutex_);
    // Replaces the whole fault, including what is left of an earlier failTimes; a default Fault
    // brings back normal answers.
    faults_[fileName] = fault;
}

std::vector<ResourceServer::Request> ResourceServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

int ResourceServer::CountOf(const std::string& fileName) const {
    std::lock_guard lock(mutex_);
    int count = 0;
    for (const Request& request : requests_) {
        // Compares the end of the path, not a whole segment: "b.png" also counts "/ab.png",
        // whereas a fault for "b.png" does not apply there. Requests of every status count.
        if (request.path.size() >= fileName.size() &&
            request.path.compare(request.path.size() - fileName.size(), fileName.size(), fileName) == 0)
            ++count;
    }
    return count;
}

void ResourceServer::Serve() {
    while (!stopping_) {
        std::string error;
        std::unique_ptr<host::TcpSocket> socket = listener_->Accept(error);
        if (!socket) break;
        // One thread per connection, so that a stalled answer holds up no other request.
        std::shared_ptr<host::TcpSocket> shared(std::move(socket));
        std::lock_guard lock(mutex_);
        stalls_.emplace_back([this, shared] {
            Answer(*shared);
            shared->Shutdown();
        });
    }
}

void ResourceServer::Answer(host::TcpSocket& socket) {
    std::string head;
    std::uint8_t buffer[4096];
    // The size is tested before each read, so the head can reach at most 16383 + 4096 = 20479
    // bytes.
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 16384) {
        std::string error;
        const std::ptrdiff_t got = socket.Receive(buffer, error);
        if (got <= 0) return;
        head.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(got));
    }
    std::istringstream line(head.substr(0, head.find("\r\n")));
    std::string method, target;
    line >> method >> target;
    const std::size_t mark = target.find('?');
    // "/a.png?v=2" splits into the path "/a.png" and the query "v=2"; without a "?" the whole
    // target is the path.
    Request request{target.substr(0, mark),
                    mark == std::string::npos ? std::string() : target.substr(mark + 1), 0};
    const std::string name = request.path.substr(request.path.rfind('/') + 1);

    Fault fault;
    {
        std::lock_guard lock(mutex_);
        auto it = faults_.find(name);
        if (it != faults_.end()) {
            // The copy is taken before the count goes down: with failTimes 2, three requests see
            // 2, 1 and 0, so the third is served. A request that ends in 404 uses up a count too.
            fault = it->second;
            if (it->second.failTimes > 0) --it->second.failTimes;
        }
    }
    std::string body;
    const std::filesystem::path file = root_ / request.path.substr(request.path.empty() ? 0 : 1);
    bool found = method == "GET" && SafePath(request.path) && std::filesystem::is_regular_file(file);
    if (found) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        body = out.str();
    }
    if (fault.notFound) found = false;
    request.status = !found ? 404 : fault.failTimes > 0 ? 500 : 200;
    {
        std::lock_guard lock(mutex_);
        // Logged before anything is sent, so a client that holds its answer already finds the
        // request in Requests.
        requests_.push_back(request);
    }
    if (print_) {
        std::cout << "realm: GET " << request.path << (request.query.empty() ? "" : "?" + request.query)
                  << " -> " << request.status << std::endl;
    }
    if (request.status == 404) return Send(socket, Head(404, "Not Found", 0));
    if (request.status == 500) return Send(socket, Head(500, "Internal Server Error", 0));
    if (fault.corrupt) {
        // Changes every seventh byte and keeps the size: in a body of 10 bytes, those at 0 and 7.
        // An empty body becomes one byte, so that it differs as well.
        for (std::size_t i = 0; i < body.size(); i += 7) body[i] = static_cast<char>(body[i] ^ 0x5A);
        if (body.empty()) body = "x";
    }
    if (fault.truncated || fault.stall) {
        Send(socket, Head(200, "OK", body.size()));
        // A body of 5 bytes is announced as 5 and cut after 2.
        Send(socket, std::string_view(body).substr(0, body.size() / 2));
        if (fault.stall) {
            // The wait releases the mutex, so other connections are still logged and answered
            // meanwhile.
            std::unique_lock lock(mutex_);
            stopped_.wait(lock, [this] { return stopping_.load(); });
        }
        return;
    }
    Send(socket, Head(200, "OK", body.size()) + body);
}

}  // namespace realm
