#pragma once

#include <optional>

#include "host/completions.h"
#include "host/headless/event_log.h"
#include "host/memory.h"
#include "platform/browser.h"
#include "platform/device.h"
#include "platform/notifications.h"
#include "platform/push.h"
#include "platform/share.h"

namespace host {

/// A phone that only writes down what it is asked to do. With "iOS" in its maker it has a share sheet and remote push.
class HeadlessDevice : public platform::Device,
                       public platform::Browser,
                       public platform::Notifications,
                       public platform::Push,
                       public platform::Share {
public:
    static constexpr const char* push_token = "0123456789abcdef";

    HeadlessDevice(platform::DeviceFacts facts, EventLog& log, Completions& completions)
        : facts_(std::move(facts)), log_(log), completions_(completions) {}

    /// Set once the game has asked to end.
    std::optional<int> exit_code() const { return exit_code_; }

    const platform::DeviceFacts& facts() const override { return facts_; }
    std::size_t memory_in_use() const override { return resident_memory(); }
    void keep_awake() override {}
    void exit(int code) override { exit_code_ = code; }

    void open(const std::string& url) override;

    bool supported() override { return true; }
    void register_app() override {}
    void schedule(const platform::Notification& notification) override;
    void cancel_all() override { log_.add({"cancel_notifications", {}}); }
    void set_badge(int /*count*/) override {}

    std::vector<std::string> styles() const override;
    void subscribe(Handlers handlers) override;
    /// A phone is taken to show the system's prompt after the push notice; the desktop that a "Linux" maker stands for
    /// shows none.
    bool shows_permission_prompt() const override { return is_ios() || is_android(); }

    bool has_sheet() const override { return is_ios(); }
    void open_sheet(const platform::Post& post, std::function<void()> on_closed) override;
    void call_extension(std::string_view extension, std::string_view function, const platform::Post& post) override;

private:
    bool is_ios() const { return facts_.maker.find("iOS") != std::string::npos; }
    bool is_android() const { return facts_.maker.find("Android") != std::string::npos; }
    void log_share(const platform::Post& post, const std::string& route);

    platform::DeviceFacts facts_;
    EventLog& log_;
    Completions& completions_;
    std::optional<int> exit_code_;
    stage::Handle token_;
    stage::Handle sheet_;
};

}  // namespace host
