/*
 * Tests the two ways out of the game to the web: DesktopBrowser, which starts an opener program,
 * and DesktopShare, which builds a compose address and hands it to a browser. The first is checked
 * with a script that logs its arguments, the second with a mock browser. Shared photos are read
 * back from the data folder and decoded to compare their pixels.
 */
#include <gmock/gmock.h>

#include "desktop/process.h"
#include "host/desktop/desktop_browser.h"
#include "host/desktop/desktop_share.h"
#include "host/paint/cairo_painter.h"
#include "host/storage/disk_assets.h"

namespace host {
namespace {

TEST(DesktopBrowser, HandsTheOpenerWebAddressesOnlyAndAsOneWord) {
    const ScratchFolder bin;
    // Prints each argument on a line of its own, so an address that was split into words would
    // show as several lines.
    bin.write("xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$@\" >>\"$0.log\"\n");
    std::filesystem::permissions(bin.path() / "xdg-open", std::filesystem::perms::owner_all);
    const ScopedVariable path("PATH", bin.path().c_str());

    DesktopBrowser browser;
    // None of these may reach the opener: other schemes, an option, nothing at all, a leading
    // space, and a scheme that merely begins like http.
    for (const char* url :
         {"file:///etc/passwd", "javascript:go()", "--help", "", " http://a.test", "httpx://a.test"}) {
        browser.open(url);
    }
    browser.open("HTTPS://a.test/?q=%0A&r=$(echo no);`id`\n");
    ASSERT_TRUE(eventually([&] { return !bin.read("xdg-open.log").empty(); }));
    // The space, the backticks and the line break are escaped, while the %0A that was already
    // there does not become %250A.
    EXPECT_EQ(bin.read("xdg-open.log"), "HTTPS://a.test/?q=%0A&r=$(echo%20no);%60id%60%0A\n");

    std::filesystem::remove(bin.path() / "xdg-open");
    // PATH holds only the scratch folder, so now there is no opener at all, and that must pass
    // quietly.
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
    // The callback must wait for deliver_completions, and a second delivery must not repeat it.
    EXPECT_EQ(closed, 0);
    share.deliver_completions();
    share.deliver_completions();
    EXPECT_EQ(closed, 1);
}

TEST(DesktopShare, EveryPhotoGetsAnOrdinaryPngOfItsOwnOnEitherRoute) {
    const ScratchFolder data;
    WatchedBrowser browser;
    DesktopShare share(browser, "https://net.test/new", data.path() / "shared");
    const DiskAssets assets(find_assets());
    CairoPainter painter(assets);
    // Clear pixels, so that the file is full of zero bytes.
    const std::vector<platform::Image> photos{{{3, 2}, {0xFF00FF00, 0, 0, 0, 0, 0xFF0000FF}},
                                              {{2, 3}, std::vector<std::uint32_t>(6, 0xFFFF0000)}};

    // With no query in the page the text follows a ?, and an empty url adds no parameter. The
    // unknown method below must throw without a third opening.
    EXPECT_CALL(browser, open("https://net.test/new?text=look")).Times(2);
    share.open_sheet({.text = "look", .picture = {{.png = painter.encode_png(photos[0])}}}, {});
    share.call_extension("extension", "tweet", {.text = "look", .picture = {{.png = painter.encode_png(photos[1])}}});
    EXPECT_ANY_THROW(share.call_extension("extension", "purr", {.text = "look"}));
    // Both routes draw on one count, so the photo of the sheet is number 1 and that of the
    // extension call number 2.
    for (std::size_t number = 1; number <= photos.size(); ++number) {
        const std::string file = data.read("shared/photo-" + std::to_string(number) + ".png");
        const std::optional<platform::Image> photo = painter.decode_png({file.begin(), file.end()});
        ASSERT_TRUE(photo) << number;
        EXPECT_EQ(photo->size, photos[number - 1].size);
        EXPECT_EQ(photo->pixels, photos[number - 1].pixels);
    }
}

}  // namespace
}  // namespace host
