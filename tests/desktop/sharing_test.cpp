#include <gmock/gmock.h>

#include "desktop/process.h"
#include "host/desktop/desktop_browser.h"
#include "host/desktop/desktop_share.h"

namespace host {
namespace {

TEST(DesktopBrowser, HandsTheOpenerWebAddressesOnlyAndAsOneWord) {
    const ScratchFolder bin;
    bin.write("xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$@\" >>\"$0.log\"\n");
    std::filesystem::permissions(bin.path() / "xdg-open", std::filesystem::perms::owner_all);
    const ScopedVariable path("PATH", bin.path().c_str());

    DesktopBrowser browser;
    for (const char* url :
         {"file:///etc/passwd", "javascript:go()", "--help", "", " http://a.test", "httpx://a.test"}) {
        browser.open(url);
    }
    browser.open("HTTPS://a.test/?q=%0A&r=$(echo no);`id`\n");
    ASSERT_TRUE(eventually([&] { return !bin.read("xdg-open.log").empty(); }));
    EXPECT_EQ(bin.read("xdg-open.log"), "HTTPS://a.test/?q=%0A&r=$(echo%20no);%60id%60%0A\n");

    std::filesystem::remove(bin.path() / "xdg-open");
    EXPECT_NO_THROW(browser.open("http://a.test"));
}

struct WatchedBrowser : platform::Browser {
    MOCK_METHOD(void, open, (const std::string&), (override));
};

TEST(DesktopShare, TheSheetOpensTheComposePageAndClosesLater) {
    const ScratchFolder data;
    WatchedBrowser browser;
    DesktopShare share(browser, "https://net.test/new?via=cat", data.path() / "shared");

    EXPECT_CALL(browser,
                open("https://net.test/new?via=cat&text=%E2%86%92%20%26%0A&url=http%3A%2F%2Fa.test%2F%3Fb%3D1"));
    int closed = 0;
    share.open_sheet({.text = "→ &\n", .url = "http://a.test/?b=1"}, [&] { ++closed; });
    EXPECT_EQ(closed, 0);
    share.deliver_completions();
    share.deliver_completions();
    EXPECT_EQ(closed, 1);
}

TEST(DesktopShare, EveryPhotoGetsAFileOfItsOwnOnEitherRoute) {
    const ScratchFolder data;
    WatchedBrowser browser;
    DesktopShare share(browser, "https://net.test/new", data.path() / "shared");

    EXPECT_CALL(browser, open("https://net.test/new?text=look")).Times(2);
    share.open_sheet({.text = "look", .picture = {{.png = {'1'}}}}, {});
    share.call_extension("extension", "tweet", {.text = "look", .picture = {{.png = {'2'}}}});
    EXPECT_ANY_THROW(share.call_extension("extension", "purr", {.text = "look"}));
    EXPECT_EQ(data.read("shared/photo-1.png"), "1");
    EXPECT_EQ(data.read("shared/photo-2.png"), "2");
}

}  // namespace
}  // namespace host
