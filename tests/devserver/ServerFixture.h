// A server on a clock that the test moves, and the requests of a logged-in client.
#pragma once

#include "devserver/Server.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <unistd.h>

namespace solvenna::devserver {

using Json = nlohmann::json;

/// A folder that is deleted at the end of the test.
struct TemporaryFolder {
    TemporaryFolder() { std::filesystem::create_directories(path); }
    ~TemporaryFolder() { std::filesystem::remove_all(path); }

    std::filesystem::path path = testing::TempDir() + "devserver-" + std::to_string(getpid());
};

class ServerFixture : public testing::Test {
protected:
    void SetUp() override { start(); }

    /// Starts the server afresh with `options` and connects.
    void start() {
        options.clock = [this] { return now; };
        server.emplace(options);
        connect("device-1");
    }

    void connect(const std::string& user, const std::string& more = "") {
        session = get("/slot_games//mobile/connect?hash=0&platform=3&userid=" + user + more)["result"]["sessionid"];
    }

    Json get(const std::string& url) { return Json::parse(server->handle({"GET", url, ""}).body); }

    std::string address(const std::string& path, const std::string& variables = "") {
        const auto unique = std::to_string(++requests_);
        return "/slot_games//" + path + "?sessionid=" + session + "&nocache=" + unique + "&nocache1=" + unique + "&" +
               variables;
    }

    Json send(const std::string& path, const std::string& variables = "") { return get(address(path, variables)); }

    /// The result of a lobby request that is expected to succeed.
    Json result(const std::string& path, const std::string& variables = "") {
        Json reply = send(path, variables);
        EXPECT_EQ(reply["error_description"], "") << path;
        return reply["result"];
    }

    /// The error word of a lobby request.
    std::string refusal(const std::string& path, const std::string& variables = "") {
        Json reply = send(path, variables);
        EXPECT_FALSE(reply["result"].is_null()) << path;
        return reply["error_description"];
    }

    Json game(int id, const std::string& action, const std::string& variables = "") {
        return send("game/" + std::to_string(id) + "/" + action, variables);
    }

    /// Twenty coins: one on each of twenty lines.
    Json spin(int id, const std::string& outcome = "") {
        if (!outcome.empty())
            server->forceOutcome(outcome);
        return game(id, "spin", "bet=100&lines=20");
    }

    Json step(int id, const std::string& key, int version, int choice = 1) {
        return game(id, "bonus",
                    "guid=" + key + "&options=" + std::to_string(choice) + "&version=" + std::to_string(version));
    }

    double now = 0;
    Options options;
    std::optional<Server> server;
    std::string session;

private:
    int requests_ = 0;
};

} // namespace solvenna::devserver
