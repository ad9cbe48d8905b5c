#include "host/desktop/options.h"

#include <gmock/gmock.h>

#include "desktop/process.h"

namespace host {
namespace {

class OptionsTest : public testing::Test {
protected:
    static Options read(std::vector<const char*> arguments) {
        arguments.insert(arguments.begin(), "mewcrest");
        return read_options(static_cast<int>(arguments.size()), arguments.data()).value();
    }

    ScratchFolder home;
    ScopedVariable home_variable{"HOME", home.path().c_str()};
    ScopedVariable settings{"XDG_CONFIG_HOME", nullptr};
    ScopedVariable data{"XDG_DATA_HOME", "/saves"};
    ScopedVariable cache{"XDG_CACHE_HOME", "/kept"};
};

TEST_F(OptionsTest, TheCommandLineWinsOverTheSettingsFileAndThatOverTheDefaults) {
    EXPECT_EQ(read({}).data, "/saves/mewcrest");
    EXPECT_EQ(read({}).cache, "/kept/mewcrest");
    EXPECT_EQ(read({}).service_host, "");

    home.write(".config/mewcrest/settings.ini", "# Mine\nservice = a.test:8080\napp-id = 12\nscreen = 640x1136\n");
    const Options options = read({"--app-id", "34", "--data", "here"});
    EXPECT_EQ(options.service_host, "a.test:8080");
    EXPECT_EQ(options.screen, (platform::Size{640, 1136}));
    EXPECT_EQ(options.app_id, 34);
    EXPECT_EQ(options.data, "here");
}

TEST_F(OptionsTest, ABadOptionIsNamed) {
    const auto names = [](const char* what) {
        return testing::ThrowsMessage<std::exception>(testing::HasSubstr(what));
    };
    const std::vector<std::vector<const char*>> bad{
        {"--purr"},
        {"--screen", "640"},
        {"--screen", "0x960"},
        {"--screen", "640x960x2"},
        {"--app-id", "cat"},
        {"--service", "http://a.test"},
        {"--compose-page", "file:///post"},
    };
    for (const auto& arguments : bad) EXPECT_THAT([&] { read(arguments); }, names(arguments[0]));
    EXPECT_THAT([] { read({"--settings", "/nowhere.ini"}); }, names("/nowhere.ini"));

    home.write(".config/mewcrest/settings.ini", "sevrice = a.test\n");
    EXPECT_THAT([] { read({}); }, testing::AllOf(names("settings.ini"), names("sevrice")));
}

}  // namespace
}  // namespace host
