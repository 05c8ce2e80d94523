/*
 * Answers HTTP requests on a thread of its own by passing each target to the handler. The port is
 * bound before the thread starts, so url is usable once the constructor ends.
 */
#include "engine/core/net/LoopbackServer.h"

#include "platform/core/Strings.h"

#include <httplib.h>

namespace solvenna::test {

LoopbackServer::LoopbackServer(std::function<Reply(const std::string&)> handler)
    : server_(std::make_unique<httplib::Server>()), port_(server_->bind_to_any_port("127.0.0.1")) {
    server_->Get(".*", [handler](const httplib::Request& request, httplib::Response& response) {
        const Reply reply = handler(request.target);
        response.status = reply.status;
        response.set_content(reply.body, "text/plain");
    });
    server_->set_keep_alive_max_count(1);
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Waits until the server listens, so a test's first request finds it ready.
    while (!server_->is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Stopping makes the listening call return. Without that the join would not end.
    server_->stop();
    thread_.join();
}

std::string LoopbackServer::url(std::string_view path) const {
    return concat("http://127.0.0.1:", port_, path);
}

} // namespace solvenna::test
