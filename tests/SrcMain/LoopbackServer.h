/*
 * Serves one connection at a time from a thread of its own, so that a test can run a real request
 * against a known address. The constructor binds and listens first and starts the thread last; Run
 * then accepts, reads to the end of the request header and sends FReply or holds the connection
 * open. FStop and FRequests are atomic because the test's thread and the server's both use them.
 * The destructor sets FStop and joins before the socket is closed, since Run still polls it until
 * then.
 */
#pragma once
// A small HTTP server on 127.0.0.1 for the update-check tests: it answers every
// request with one canned reply, or accepts and then says nothing (a stalled server).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

class TLoopbackServer {
public:
    // reply: the whole response (status line, headers, body); stall: never answer.
    explicit TLoopbackServer(std::string reply, bool stall = false) : FReply(std::move(reply)), FStall(stall)
    {
        FSocket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        ::bind(FSocket, reinterpret_cast<sockaddr *>(&a), sizeof a);
        ::listen(FSocket, 8);
        // Port 0 lets the system pick a free one, and getsockname is how the chosen number is
        // learnt for Url.
        socklen_t len = sizeof a;
        ::getsockname(FSocket, reinterpret_cast<sockaddr *>(&a), &len);
        FPort = ntohs(a.sin_port);
        FThread = std::thread([this] { Run(); });
    }
    ~TLoopbackServer()
    {
        FStop = true;
        FThread.join();
        ::close(FSocket);
    }
    std::string Url(const std::string &path = "/version") const
    {
        return "http://127.0.0.1:" + std::to_string(FPort) + path;
    }
    int Requests() const { return FRequests; }

    static std::string Ok(const std::string &body)
    {
        return "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n\r\n" + body;
    }

private:
    // A timeout gives 0 and an error -1; both count as not readable.
    bool WaitReadable(int fd, int ms) const
    {
        pollfd p{fd, POLLIN, 0};
        return ::poll(&p, 1, ms) > 0;
    }
    void Run()
    {
        while (!FStop) {
            if (!WaitReadable(FSocket, 50))
                continue;
            const int c = ::accept(FSocket, nullptr, nullptr);
            if (c < 0)
                continue;
            // Counted on accepting, before anything is read, so a stalled connection counts as
            // well.
            ++FRequests;
            std::string request;
            char buf[4096];
            // A header may arrive in pieces, so they are joined until the blank line shows. A
            // client that sends nothing for two seconds ends the wait.
            while (request.find("\r\n\r\n") == std::string::npos && WaitReadable(c, 2000)) {
                const ssize_t n = ::recv(c, buf, sizeof buf, 0);
                if (n <= 0)
                    break;
                request.append(buf, size_t(n));
            }
            if (FStall) {
                // The connection stays open until the server is stopped, and no other is accepted
                // meanwhile.
                while (!FStop)
                    WaitReadable(FSocket, 50);
            } else {
                for (size_t sent = 0; sent < FReply.size();) {
                    // send may take a part only, so the rest follows from sent. MSG_NOSIGNAL turns
                    // a client that hung up into an error return where SIGPIPE would end the test
                    // program.
                    const ssize_t n = ::send(c, FReply.data() + sent, FReply.size() - sent, MSG_NOSIGNAL);
                    if (n <= 0)
                        break;
                    sent += size_t(n);
                }
            }
            ::close(c);
        }
    }
    std::string FReply;
    bool FStall;
    int FSocket = -1;
    int FPort = 0;
    std::atomic<bool> FStop{false};
    std::atomic<int> FRequests{0};
    std::thread FThread;
};
