#pragma once
// HTTP spoken by hand over a socket, so a request reaches the server exactly
// as written (no client library cleans its path on the way).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

struct Reply {
    int status = 0;
    std::string headers, body;
};

// Sends `request` as written (no path is cleaned on the way) and reads the
// whole answer.
inline Reply Send(int port, const std::string& request)
{
    Reply reply;
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return reply;
    }
    send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    std::string text;
    char buffer[16384];
    for (ssize_t n; (n = recv(fd, buffer, sizeof buffer, 0)) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    close(fd);
    const size_t split = text.find("\r\n\r\n");
    if (text.rfind("HTTP/1.1 ", 0) != 0 || split == std::string::npos)
        return reply;
    reply.status = std::stoi(text.substr(9, 3));
    reply.headers = text.substr(0, split);
    reply.body = text.substr(split + 4);
    return reply;
}

inline Reply Get(int port, const std::string& target, const std::string& method = "GET")
{
    return Send(port, method + " " + target + " HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n");
}

