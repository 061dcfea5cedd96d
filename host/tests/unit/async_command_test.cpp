// Commands that answer later, from a worker thread: the answer reaches the page once, on the
// UI thread, and never after the dispatcher is gone.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <thread>

#include "bridge/channel.hpp"
#include "bridge/dispatcher.hpp"
#include "support/fake_host.hpp"

namespace {

using nlohmann::json;
using solvane::Result;
using namespace solvane::bridge;

class AsyncCommands : public ::testing::Test {
protected:
    AsyncCommands() {
        // Granted commands of a plugin that does its work elsewhere, as the update service does.
        PluginDescriptor plugin{"updater", {}, {}};
        plugin.commands.emplace("check", [this](CommandContext& call) -> CommandOutcome {
            worker = std::thread([held = call.hold()] {
                held->settle(json{{"version", "0.2.0"}});
                held->settle(json("a second answer is ignored"));
            });
            return kPending;
        });
        plugin.commands.emplace("download", [this](CommandContext& call) -> CommandOutcome {
            auto channel_id = call.args().required_channel("onEvent");
            if (!channel_id) return solvane::Error{channel_id.error()};
            worker = std::thread([held = call.hold(), id = channel_id.value()] {
                Channel channel(id, *held);
                channel.send(json{{"event", "Started"}});
                channel.send(json{{"event", "Finished"}});
                channel.end();
                held->settle(json(nullptr));
            });
            return kPending;
        });
        // Forgets to keep its context: the call must still settle.
        plugin.commands.emplace("install", [](CommandContext&) -> CommandOutcome { return kPending; });
        EXPECT_TRUE(plugins.add(std::move(plugin)).ok());
    }
    ~AsyncCommands() override {
        if (worker.joinable()) worker.join();
    }

    void call(Dispatcher& dispatcher, const std::string& command, json args = json::object()) {
        dispatcher.dispatch(CallOrigin{"main", true}, BridgeCall{command, std::move(args), true},
                            [this](Result<json> outcome) {
                                ++replies;
                                reply_on_ui_thread = std::this_thread::get_id() == ui_thread;
                                answer.emplace(std::move(outcome));
                            });
    }

    std::thread::id ui_thread = std::this_thread::get_id();
    solvane::testing::FakeHost host;
    PluginRegistry plugins;
    std::thread worker;
    int replies = 0;
    bool reply_on_ui_thread = false;
    std::optional<Result<json>> answer;
};

TEST_F(AsyncCommands, APendingCommandSettlesOnceOnTheUiThread) {
    Dispatcher dispatcher(compiled_permissions(), plugins, {}, host);
    call(dispatcher, "plugin:updater|check");
    worker.join();
    EXPECT_EQ(replies, 0) << "the worker's answer waits for the UI thread";
    EXPECT_EQ(host.run_ui_tasks(), 1);
    EXPECT_EQ(replies, 1);
    EXPECT_TRUE(reply_on_ui_thread);
    EXPECT_EQ(answer->value(), (json{{"version", "0.2.0"}}));
}

TEST_F(AsyncCommands, ChannelMessagesFromAWorkerArriveInOrderBeforeTheAnswer) {
    Dispatcher dispatcher(compiled_permissions(), plugins, {}, host);
    call(dispatcher, "plugin:updater|download", {{"onEvent", {{"__channel__", 4}}}});
    worker.join();
    EXPECT_TRUE(host.deliveries.empty());
    host.run_ui_tasks();
    using D = std::tuple<std::uint32_t, std::string, bool>;
    EXPECT_EQ(host.deliveries,
              (std::vector<D>{
                  {4, R"({"event":"Started"})", false}, {4, R"({"event":"Finished"})", false}, {4, "null", true}}));
    EXPECT_EQ(replies, 1);
    EXPECT_TRUE(answer->ok());
}

TEST_F(AsyncCommands, ACallLetGoOfWithoutAnAnswerIsRejected) {
    Dispatcher dispatcher(compiled_permissions(), plugins, {}, host);
    call(dispatcher, "plugin:updater|install");
    EXPECT_EQ(replies, 1);
    EXPECT_EQ(answer->error(), "command plugin:updater|install ended without an answer");
}

TEST_F(AsyncCommands, AnswersAfterTheDispatcherIsGoneAreDropped) {
    std::shared_ptr<CommandContext> kept;
    PluginDescriptor slow{"slow", {}, {}};
    slow.commands.emplace("work", [&kept](CommandContext& call) -> CommandOutcome {
        kept = call.hold();
        return kPending;
    });
    PluginRegistry registry;
    ASSERT_TRUE(registry.add(std::move(slow)).ok());
    static constexpr std::string_view kWindows[] = {"main"};
    static constexpr std::string_view kCommands[] = {"plugin:slow|work"};
    const PermissionSet grants{kWindows, true, kCommands};
    {
        Dispatcher dispatcher(grants, registry, {}, host);
        call(dispatcher, "plugin:slow|work");
    }
    worker = std::thread([&kept] {
        kept->settle(json("too late"));
        kept.reset();
    });
    worker.join();
    EXPECT_EQ(host.run_ui_tasks(), 0);
    EXPECT_EQ(replies, 0);
}

TEST(UiDispatch, RefusesAnEmptyTaskAndTasksAfterTheLoopEnded) {
    solvane::testing::FakeHost host;
    int ran = 0;
    EXPECT_FALSE(host.dispatch(nullptr).ok());
    EXPECT_TRUE(host.dispatch([&ran] { ++ran; }).ok());
    EXPECT_EQ(ran, 0) << "dispatch never runs a task inline";
    host.run_ui_tasks();
    EXPECT_EQ(ran, 1);
    host.end_event_loop();
    EXPECT_FALSE(host.dispatch([&ran] { ++ran; }).ok());
    EXPECT_EQ(host.run_ui_tasks(), 0);
}

TEST(ResourceTableThreads, AddsAndClosesFromManyThreadsWithoutLosingIds) {
    ResourceTable table;
    std::vector<std::thread> threads;
    std::vector<std::vector<std::uint32_t>> ids(4);
    for (std::size_t t = 0; t < ids.size(); ++t) {
        threads.emplace_back([&table, &mine = ids[t]] {
            for (int i = 0; i < 500; ++i) mine.push_back(table.add(std::make_shared<int>(i)));
            for (std::size_t i = 0; i < mine.size(); i += 2) EXPECT_TRUE(table.close(mine[i]));
        });
    }
    for (auto& thread : threads) thread.join();
    std::set<std::uint32_t> distinct;
    for (const auto& mine : ids) distinct.insert(mine.begin(), mine.end());
    EXPECT_EQ(distinct.size(), 2000U);
    EXPECT_EQ(table.size(), 1000U);
}

}  // namespace
