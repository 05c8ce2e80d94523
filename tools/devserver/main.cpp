// solvenna-devserver: the stand-in server over HTTP, for this machine only.
#include "devserver/Server.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <httplib.h>

#include <csignal>
#include <mutex>
#include <random>

namespace {

using namespace solvenna::devserver;

constexpr const char* LOOPBACK = "127.0.0.1";

/// The library's default lets a second server share the port, and requests would then go to either.
void refuseSharedPort(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

void serve(Options options, int port, bool verbose) {
    httplib::Server http;
    http.set_socket_options(refuseSharedPort);
    http.set_tcp_nodelay(true);
    // An idle connection holds one of the few workers for seconds, and the lobby opens over a dozen at its start.
    http.set_keep_alive_max_count(1);
    const int bound = port == 0 ? http.bind_to_any_port(LOOPBACK) : http.bind_to_port(LOOPBACK, port) ? port : -1;
    if (bound < 0)
        throw std::runtime_error(fmt::format("cannot listen on port {}: is another server running?", port));

    options.origin = fmt::format("http://{}:{}", LOOPBACK, bound);
    Server server(options);
    std::mutex oneAtATime;
    const auto answer = [&](const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(oneAtATime);
        const Reply reply = server.handle({request.method, request.target, request.body});
        response.status = reply.status;
        response.set_content(reply.body, reply.contentType);
        // The query is left out: it holds session ids and tokens.
        if (verbose)
            fmt::print(stderr, "{} {} {}\n", reply.status, request.method, request.path);
    };
    http.Get(".*", answer).Post(".*", answer);

    fmt::print("Listening on {}\n", options.origin);
    std::fflush(stdout);
    if (!http.listen_after_bind())
        throw std::runtime_error("the server stopped listening");
}

} // namespace

int main(int argc, char** argv) try {
    Options options;
    options.seed = std::random_device()();
    int port = DEFAULT_PORT;
    bool verbose = false;
    int oddsSpins = 0;

    CLI::App app("Stands in for Solvenna's lobby, game, content and social servers.", "solvenna-devserver");
    app.add_option("--port", port, "The loopback port; 0 takes a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--db", options.databaseFile, "The file that keeps accounts (default: kept in memory)");
    app.add_option("--seed", options.seed, "Makes the outcomes repeatable");
    app.add_option("--content", options.contentFolder, "The built content (default: this build's)");
    app.add_flag("--verbose", verbose, "Print a line for each request");
    app.add_option("--odds", oddsSpins, "Play so many spins of each game, print what they paid and exit")
        ->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);

    if (oddsSpins > 0) {
        fmt::print("{}", Server(options).measureOdds(oddsSpins));
        return 0;
    }

    std::signal(SIGPIPE, SIG_IGN);
    serve(std::move(options), port, verbose);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "solvenna-devserver: {}\n", error.what());
    return 1;
}
