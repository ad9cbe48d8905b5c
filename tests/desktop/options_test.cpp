/*
 * Tests how read_options combines the command line, the settings file and the defaults, and how it
 * reports what it cannot accept. The fixture points HOME at a scratch folder and fixes the XDG
 * variables, so the settings file is the one a test writes below .config. An error is an exception
 * whose text must name the option or file at fault.
 */
#include "host/desktop/options.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <future>

#include "desktop/process.h"

namespace host {
namespace {

class OptionsTest : public testing::Test {
protected:
    // Puts a program name in front, as main would receive it. If read_options returns no options,
    // value() throws.
    static Options read(std::vector<const char*> arguments) {
        arguments.insert(arguments.begin(), "mewcrest");
        return read_options(static_cast<int>(arguments.size()), arguments.data()).value();
    }

    // Declared before the variable that takes its path, and so removed after that variable is
    // restored.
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
    // app-id is given in both places, so 34 must win over 12, while service and screen come from
    // the file alone.
    const Options options = read({"--app-id", "34", "--data", "here"});
    EXPECT_EQ(options.service_host, "a.test:8080");
    EXPECT_EQ(options.screen, (platform::Size{640, 1136}));
    EXPECT_EQ(options.app_id, 34);
    EXPECT_EQ(options.data, "here");
}

TEST_F(OptionsTest, AValueInTheSettingsFileIsTheRestOfItsLine) {
    const std::vector<std::pair<std::string, std::string>> lines{
        {"data = /home/me/my saves", "/home/me/my saves"},
        {"data=  /home/me/my  saves  # mine\r", "/home/me/my  saves"},
        {"data = \"/home/me/my saves\"", "/home/me/my saves"},
        {"data = 'my \"saves\"'", "my \"saves\""},
        {"data = my \"saves\", old", "my \"saves\", old"},
    };
    for (const auto& [line, folder] : lines) {
        // The lines before and after show that a value neither spoils nor swallows its neighbours.
        home.write(".config/mewcrest/settings.ini", "service = a.test\n" + line + "\napp-id = 12\n");
        const Options options = read({});
        EXPECT_EQ(options.data, folder) << line;
        EXPECT_EQ(options.app_id, 12) << line;
    }
}

TEST_F(OptionsTest, ASettingsFileThatMightNeverEndIsRefused) {
    // Turns an exception into its text, so that refusals and acceptance can be compared alike,
    // also from another thread.
    const auto complaint = [](const std::filesystem::path& file) {
        try {
            read({"--settings", file.c_str()});
        } catch (const std::exception& error) {
            return std::string(error.what());
        }
        return std::string("accepted");
    };
    const std::filesystem::path longest = home.path() / "longest.ini";
    const std::filesystem::path longer = home.path() / "longer.ini";
    const std::filesystem::path pipe = home.path() / "pipe.ini";
    // Two characters in front, 65533 dashes and a line break make exactly 64 KiB, the longest file
    // accepted. The next one is a single byte longer.
    home.write(longest.filename(), "# " + std::string(64 * 1024 - 3, '-') + "\n");
    home.write(longer.filename(), "# " + std::string(64 * 1024 - 2, '-') + "\n");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);

    // /dev/null is no regular file either, but it ends at once, so it is accepted.
    for (const std::filesystem::path& fine : {longest, std::filesystem::path("/dev/null")}) {
        EXPECT_EQ(complaint(fine), "accepted");
    }
    EXPECT_THAT(complaint(longer), testing::AllOf(testing::HasSubstr(longer), testing::HasSubstr("64 KiB")));

    // Were the game to wait on the pipe, a writer that comes and goes would let it go on, and the test fail.
    auto answer = std::async(std::launch::async, [&] { return complaint(pipe); });
    if (answer.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        // Without blocking, this opening fails at once if nobody reads the pipe. If the game does,
        // the opening and closing give it an end of file, so answer.get() below can return.
        close(open(pipe.c_str(), O_WRONLY | O_NONBLOCK));
    }
    EXPECT_THAT(answer.get(), testing::AllOf(testing::HasSubstr(pipe), testing::HasSubstr("not a file")));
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
    // The first argument of each case is the option that the message has to name.
    for (const auto& arguments : bad) EXPECT_THAT([&] { read(arguments); }, names(arguments[0]));
    EXPECT_THAT([] { read({"--settings", "/nowhere.ini"}); }, names("/nowhere.ini"));

    home.write(".config/mewcrest/settings.ini", "sevrice = a.test\n");
    // The message has to name both the file and the misspelt key, so that the user can find the
    // line.
    EXPECT_THAT([] { read({}); }, testing::AllOf(names("settings.ini"), names("sevrice")));
}

}  // namespace
}  // namespace host
