#pragma once
// HTTP spoken by hand over a socket, so a request reaches the server exactly
// as written (no client library cleans its path on the way).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>

struct Reply {
    int status = 0;
    std::string headers, body;
};

// A connection to the server on loopback, made from `from` (any 127.x.y.z
// is this machine, so a test can be many clients); -1 when refused.
inline int Connect(int port, const std::string& from = "")
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    if (!from.empty()) {
        inet_pton(AF_INET, from.c_str(), &address.sin_addr);
        if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            close(fd);
            return -1;
        }
    }
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

inline Reply ParseReply(const std::string& text)
{
    Reply reply;
    const size_t split = text.find("\r\n\r\n");
    if (text.rfind("HTTP/1.1 ", 0) != 0 || split == std::string::npos)
        return reply;
    reply.status = std::stoi(text.substr(9, 3));
    reply.headers = text.substr(0, split);
    reply.body = text.substr(split + 4);
    return reply;
}

// Sends `request` as written (no path is cleaned on the way) and reads the
// whole answer, until the server closes.
inline Reply Send(int port, const std::string& request)
{
    const int fd = Connect(port);
    if (fd < 0)
        return {};
    send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    std::string text;
    char buffer[16384];
    for (ssize_t n; (n = recv(fd, buffer, sizeof buffer, 0)) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    close(fd);
    return ParseReply(text);
}

inline Reply Get(int port, const std::string& target, const std::string& method = "GET")
{
    return Send(port, method + " " + target + " HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n");
}

// Reads one answer on a kept connection (its Content-Length says where it
// ends), waiting at most `ms`; status 0 when none came whole in time. Bytes
// of the answers after it stay in `pending`.
inline Reply ReadOneReply(int fd, std::string& pending, int ms = 5000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    std::string& text = pending;
    for (;;) {
        const size_t split = text.find("\r\n\r\n");
        if (split != std::string::npos) {
            const size_t field = text.find("Content-Length: ");
            const size_t length = field < split ? std::stoul(text.substr(field + 16)) : 0;
            if (text.size() >= split + 4 + length) {
                const Reply reply = ParseReply(text.substr(0, split + 4 + length));
                text.erase(0, split + 4 + length);
                return reply;
            }
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd p{fd, POLLIN, 0};
        if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0)
            return {};
        char buffer[16384];
        const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            return {};
        text.append(buffer, static_cast<size_t>(n));
    }
}
