// A real HTTP server on a free loopback port. Its handler runs on the server's threads.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace solvenna::test {

class LoopbackServer {
public:
    struct Reply {
        int status;
        std::string body;
    };

    /// The handler gets the path and the query as they were sent.
    explicit LoopbackServer(std::function<Reply(const std::string& target)> handler);
    ~LoopbackServer();

    std::string url(std::string_view path) const;

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_;
};

} // namespace solvenna::test
