#include "display/DisplayServer.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <sys/socket.h>


#include <chrono>
#include <cstdint>
#include <mutex>

#include <httplib.h>

namespace {

bool ReadPort(const std::string& text, int& port)
{
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    port = std::stoi(text);
    return port <= 65535;
}

bool IsAnyAddress(const std::string& host) { return host == "0.0.0.0" || host == "::" || host.empty(); }

void SetCommonHeaders(httplib::Response& res)
{
    res.set_header("Cache-Control", "no-store");
    res.set_header("X-Content-Type-Options", "nosniff");
    res.set_header("Referrer-Policy", "no-referrer");
}

// The library's own options would let a second server share the port
// (SO_REUSEPORT), splitting the clients between them; refuse that, but allow
// a quick restart on a port whose old connections are still closing.
void SetSocketOptions(int socket, int& listening)
{
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    listening = socket;
}

// The answer to /schedule.json: the schedule's times are written once a day,
// only the server's time at every request.
class CScheduleAnswer {
public:
    explicit CScheduleAnswer(const CDisplaySchedule& schedule) : m_schedule(schedule) {}
    std::string Make(int64_t nowMs)
    {
        const int64_t day = ScheduleDayMs(m_schedule, nowMs);
        std::lock_guard lock(m_lock);
        if (day != m_day) {
            m_times = ScheduleJsonTimes(m_schedule, day);
            m_day = day;
        }
        return ScheduleJsonHead(nowMs) + m_times;
    }

private:
    const CDisplaySchedule m_schedule;
    std::mutex m_lock;
    int64_t m_day = INT64_MIN;
    std::string m_times;
};

void Configure(httplib::Server& server, std::shared_ptr<CScheduleAnswer> schedule, std::shared_ptr<int> listening)
{
    server.set_socket_options([listening](int socket) { SetSocketOptions(socket, *listening); });
    // A browser keeps its connection while it measures the clock (a few
    // requests in a row); an idle connection holds a thread, so not for long.
    server.new_task_queue = [] { return new httplib::ThreadPool(CDisplayServer::kThreads); };
    server.set_keep_alive_max_count(8);
    server.set_keep_alive_timeout(1);
    server.set_read_timeout(5);
    server.set_write_timeout(5);
    server.set_payload_max_length(4096);
    server.Get("/", [](const httplib::Request&, httplib::Response& res) {
        SetCommonHeaders(res);
        res.set_header("Content-Security-Policy",
                       "default-src 'none'; script-src 'unsafe-inline'; style-src 'unsafe-inline'; "
                       "img-src data:; connect-src 'self'");
        res.set_content(StartClockPage(), "text/html; charset=utf-8");
    });
    server.Get("/schedule.json", [schedule](const httplib::Request&, httplib::Response& res) {
        SetCommonHeaders(res);
        res.set_content(schedule->Make(SystemNowMs()), "application/json; charset=utf-8");
    });
    server.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        SetCommonHeaders(res);
        if (res.status == 404)
            res.set_content("Not found\n", "text/plain; charset=utf-8");
    });
}

} // namespace

bool ParseListenAddress(const std::string& text, CListenAddress& address, std::string& error)
{
    const size_t colon = text.rfind(':');
    std::string host = colon == std::string::npos ? "" : text.substr(0, colon);
    const std::string port = colon == std::string::npos ? "" : text.substr(colon + 1);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    else if (host.find(':') != std::string::npos || host.find('[') != std::string::npos)
        host = "\x01"; // an IPv6 address needs its brackets
    if (colon == std::string::npos || host == "\x01" || !ReadPort(port, address.port)) {
        error = "Cannot listen on \"" + text + "\": give ADDRESS:PORT, for example 127.0.0.1:8080, 0.0.0.0:8080 or [::1]:8080.";
        return false;
    }
    address.host = host.empty() ? "0.0.0.0" : host;
    return true;
}

CDisplayServer::CDisplayServer() = default;

CDisplayServer::~CDisplayServer() { Stop(); }

bool CDisplayServer::Start(const CDisplaySchedule& schedule, const std::string& listen)
{
    Stop();
    m_ErrorText.clear();
    CListenAddress address;
    if (!ParseListenAddress(listen, address, m_ErrorText))
        return false;
    auto server = std::make_unique<httplib::Server>();
    auto listening = std::make_shared<int>(-1);
    Configure(*server, std::make_shared<CScheduleAnswer>(schedule), listening);
    const int port = address.port == 0 ? server->bind_to_any_port(address.host)
                                       : (server->bind_to_port(address.host, address.port) ? address.port : -1);
    if (port < 0) {
        m_ErrorText = "Cannot listen on " + listen + ": the address is not this machine's or the port is in use.";
        return false;
    }
    // The library queues only five connections waiting to be accepted; fifty
    // screens asking at the same moment would see theirs dropped and retried
    // a second later. Listening again on the socket widens the queue.
    if (*listening >= 0)
        ::listen(*listening, kBacklog);
    m_address = address;
    m_port = port;
    m_server = std::move(server);
    m_thread = std::thread([server = m_server.get()] { server->listen_after_bind(); });
    // A stop that came before the loop runs would be missed: wait for it.
    for (int i = 0; i < 5000 && !m_server->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

void CDisplayServer::Stop()
{
    if (!m_thread.joinable())
        return;
    m_server->stop();
    m_thread.join();
    m_server.reset();
}

std::string CDisplayServer::GetUrl() const
{
    std::string host = m_address.host;
    if (IsAnyAddress(host)) {
        const auto addresses = NetworkAddresses();
        host = addresses.empty() ? "127.0.0.1" : addresses.front();
    }
    if (host.find(':') != std::string::npos)
        host = "[" + host + "]";
    return "http://" + host + ":" + std::to_string(m_port) + "/";
}

std::vector<std::string> NetworkAddresses()
{
    std::vector<std::string> addresses;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return addresses;
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET)
            continue;
        char text[INET_ADDRSTRLEN] = {};
        const auto* in = reinterpret_cast<const sockaddr_in*>(a->ifa_addr);
        if (inet_ntop(AF_INET, &in->sin_addr, text, sizeof text) && std::string(text).rfind("127.", 0) != 0)
            addresses.push_back(text);
    }
    freeifaddrs(list);
    return addresses;
}
