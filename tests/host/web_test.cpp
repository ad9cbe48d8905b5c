/*
 * Checks the game's web side against a small HTTP service of the test's own: plain requests, and
 * page views laid over the stage. Nothing is reported from inside a call; replies and notices
 * arrive while completions are delivered, so tests start something and then deliver until it
 * shows. The view's callbacks and the stage's presses all write into one list, `heard`, whose
 * order and contents the tests compare. What a view looks like is read from a freshly painted
 * screen, in coordinates counted from the view's corner.
 */
#include "host/paint/screen.h"
#include "host/web/page_view.h"
#include "service/service.h"
#include "stage/stage_fixture.h"
#include "support/eventually.h"

namespace host {
namespace {

using platform::Point;
using service::Fault;
using testing::ElementsAre;
using testing::IsEmpty;

// With alpha in the top byte, as the pixels of a platform::Image have it.
constexpr std::uint32_t red = 0xFFFF0000;
constexpr std::uint32_t green = 0xFF00FF00;
constexpr std::uint32_t blue = 0xFF0000FF;
constexpr std::uint32_t white = 0xFFFFFFFF;
// Left, top, width and height: the view covers x from 100 to 399 and y from 200 to 399 of the
// stage.
constexpr platform::Rect place{100, 200, 300, 200};

std::string repeated(const std::string& piece, int count) {
    std::string text;
    for (; count > 0; --count) text += piece;
    return text;
}

/// One view over a green stage.
class WebTest : public StageTest {
protected:
    WebTest() {
        // Notes the presses that reach the stage, which shows whether the view took a touch or let
        // it through.
        touches_ = show(R"({"it": {"children": [{"box": [640, 960], "fill": "#00FF00"}]}})")
                       .pressed.connect([this](const stage::PointerEvent&) { heard.emplace_back("stage"); });
        view = host->web.create({.complete = [this] { heard.emplace_back("complete"); },
                                 .error = [this] { heard.emplace_back("error"); },
                                 .location_changing =
                                     [this](const std::string& location) {
                                         heard.push_back(location);
                                         // While this is false a link is reported but not
                                         // followed.
                                         return follows_links;
                                     }});
        view->set_viewport(place);
    }

    std::string url(const std::string& path) const { return "http://" + service.host() + path; }
    // Empties the list too, so the next check sees just what came after this one.
    std::vector<std::string> notices() { return std::exchange(heard, {}); }
    /// As the window does it: delivers again and again, and never waits inside.
    void deliver_until(const std::function<bool()>& done) {
        ASSERT_TRUE(eventually([&] {
            host->web.deliver_completions();
            return done();
        }));
    }

    std::optional<std::string> get(const std::string& address) {
        // The outer optional tells whether an answer came, the inner one whether it was a good
        // one.
        std::optional<std::optional<std::string>> outcome;
        std::unique_ptr<platform::HttpRequest> request;
        request = host->web.get(address, [&](std::optional<std::string> body) {
            outcome = std::move(body);
            // Drops the request from within its own callback, which has to be allowed. The body
            // has been moved out before.
            request.reset();
        });
        // The callback must not run before `get` has returned, when `request` would not be set
        // yet.
        EXPECT_FALSE(outcome);
        deliver_until([&] { return outcome.has_value(); });
        // A text and not nullopt, so that a time-out is not taken for a request that failed as it
        // should.
        return outcome.value_or("no outcome");
    }

    /// Returns the notice that ended the load.
    std::string open(const std::string& address) {
        view->load(address);
        // Expects an empty list at the start. A notice left from before would end the wait at once
        // and be returned as the outcome.
        deliver_until([&] { return !heard.empty(); });
        return notices().at(0);
    }
    std::string open_page(const std::string& html) {
        // The folder in the path gives relative links something to resolve against, and without a
        // margin the page begins at the view's corner.
        service.serve("/dir/page", {"<title>page</title><body style='margin:0'>" + html});
        return open(url("/dir/page"));
    }

    /// Points are from the view's corner.
    void touch(Point from, Point to) {
        // Touches are handed over in stage coordinates, so (30, 20) in the view becomes (130,
        // 220).
        const Point corner{place.left, place.top};
        host->web.press(host->stage, corner + from);
        host->web.move(host->stage, corner + to);
        host->web.release(host->stage, corner + to);
        tick();
    }
    void tap(Point point) { touch(point, point); }
    platform::Image screen(double scale = 1) {
        // A new window each time, so nothing of an earlier picture can be left in it.
        Screen window(host->painter);
        window.resize(host->display(), scale);
        window.update(host->web.draw_over(host->stage));
        return window.image();
    }
    std::uint32_t pixel(int x, int y) {
        // For scale 1, where a row is 640 pixels. Negative values reach the stage around the view.
        return screen().pixels.at(static_cast<std::size_t>((place.top + y) * 640 + place.left + x));
    }
    std::string red_png() {
        const platform::Bytes png = host->painter.encode_png({{2, 2}, {red, red, red, red}});
        return {png.begin(), png.end()};
    }

    service::Service service;
    std::unique_ptr<platform::WebView> view;
    std::vector<std::string> heard;
    bool follows_links = false;

private:
    stage::Handle touches_;
};

TEST_F(WebTest, ARequestGetsOnlyAWholeAndGoodReply) {
    service.serve("/text", {" a\r\n"});
    service.serve("/empty", {});
    service.serve("/moved", {.status = 302, .location = "/text"});
    service.serve("/loop", {.status = 302, .location = "/loop"});
    EXPECT_EQ(get(url("/text")), " a\r\n");
    // An empty body is a good reply and differs from nullopt.
    EXPECT_EQ(get(url("/empty")), "");
    EXPECT_EQ(get(url("/moved")), " a\r\n");
    // A redirect to itself has to be given up at some point, or the wait would run out.
    EXPECT_EQ(get(url("/loop")), std::nullopt);

    for (const Fault fault : {Fault::error, Fault::missing, Fault::drop, Fault::huge}) {
        service.set_fault(fault);
        EXPECT_EQ(get(url("/text")), std::nullopt) << static_cast<int>(fault);
    }
}

TEST(Transfer, AReplyThatIsLateHasFailed) {
    using namespace std::chrono_literals;
    service::Service service;
    // The service accepts the request and holds back the reply, so the time-out of 300 ms has to
    // end it.
    service.set_fault(Fault::stall);
    Fetcher fetcher;
    const auto start = RealTime::now();
    Transfer transfer(fetcher, "http://" + service.host() + "/", 300ms);
    ASSERT_TRUE(eventually([&] {
        fetcher.step();
        return transfer.done();
    }));
    EXPECT_EQ(transfer.reply(), std::nullopt);
    // It waited for its time-out, as near as the transfer library keeps time (a hair early is seen on a busy machine).
    EXPECT_GE(RealTime::now() - start, 250ms);
    EXPECT_LT(RealTime::now() - start, Transfer::longest);
}

TEST_F(WebTest, AStalledRequestHoldsUpNothingAndCanBeGivenUp) {
    service.set_fault(Fault::stall, "/slow");
    service.serve("/slow", {"late"});
    std::vector<std::optional<std::string>> replies;
    const auto note = [&](std::optional<std::string> body) { replies.push_back(std::move(body)); };
    // Two requests for the same address, so that a reply to the one given up would show as a
    // second entry.
    auto given_up = host->web.get(url("/slow"), note);
    const auto kept = host->web.get(url("/slow"), note);

    // A whole page loads while both requests hang.
    EXPECT_EQ(open_page("quick"), "complete");
    EXPECT_THAT(replies, IsEmpty());
    given_up.reset();
    service.set_fault(Fault::none);
    deliver_until([&] { return !replies.empty(); });
    // One more round, in which a second reply could still turn up.
    tick();
    EXPECT_THAT(replies, ElementsAre("late"));
}

TEST_F(WebTest, AViewShowsTextStyleAndPicturesAboveTheStageButNotInItsPhotos) {
    std::ostringstream jpeg;
    jpeg << std::ifstream(MEWCREST_SOURCE_DIR "/tests/host/blue.jpg").rdbuf();
    service.serve("/dir/a.png", {red_png(), "image/png"});
    service.serve("/b.jpg", {jpeg.str(), "image/jpeg"});
    service.serve("/broken.png", {red_png().substr(0, 40), "image/png"});
    // Addresses in a style sheet count from the sheet and not from the page: ../a.png leads to
    // /dir/a.png.
    service.serve("/dir/css/look.css", {"img, i { position: absolute; top: 0; width: 50px; height: 50px }"
                                        "i { left: 150px; background: url(../a.png) }"
                                        "p { margin: 60px 0; font-size: 100px; line-height: 100px; color: #00F }",
                                        "text/css"});
    // Four pictures of 50 pixels stand side by side from x = 0, the last one a background. The
    // text's square lies below them, in a line from y = 60 to 160.
    ASSERT_EQ(open_page("<link rel=stylesheet href=css/look.css><p>■</p><i></i><img src=a.png style=left:0>"
                        "<img src=/b.jpg style=left:50px><img src=/broken.png style=left:100px>"),
              "complete");

    EXPECT_EQ(pixel(25, 25), red);
    // JPEG does not keep colours exactly, so the two lowest bits of each channel are left out:
    // 0xFE passes for 0xFF.
    EXPECT_EQ(pixel(75, 25) | 0x030303U, blue | 0x030303U);
    // The broken picture leaves the page's white and does not keep the page from completing.
    EXPECT_EQ(pixel(125, 25), white);
    EXPECT_EQ(pixel(175, 25), red);
    EXPECT_EQ(pixel(50, 110), blue);
    EXPECT_EQ(pixel(299, 199), white);
    EXPECT_EQ(pixel(299, 200), green);
    // Rendering the stage by itself, as for a photo, leaves the view out.
    EXPECT_THAT(host->stage.render(host->stage.root(), place).pixels, testing::Each(green));

    view->set_viewport({});
    EXPECT_EQ(pixel(25, 25), green);
}

TEST_F(WebTest, APageIsLaidOutAfreshForANewSizeOrScaleWithoutANewRequest) {
    open_page("<div style='margin-left:50%;height:50px;background:#F00'></div>");
    view->set_viewport({place.left, place.top, 200, 200});
    host->web.set_scale(2);
    tick();

    const platform::Image sharp = screen(2);
    // Row 420 and column 400 at scale 2 are y = 210 and x = 200, that is (100, 10) in the view.
    // Half of the new width of 200 is 100; half of the old 300 would put the edge at column 500.
    const std::size_t edge = 420 * 1280 + 400;
    EXPECT_EQ(sharp.pixels.at(edge - 1), white);
    EXPECT_EQ(sharp.pixels.at(edge), red);
    // One request in all: the new layout comes from the page already fetched.
    EXPECT_THAT(service.take_requests(), ElementsAre("/dir/page"));
    EXPECT_THAT(notices(), IsEmpty());
}

TEST_F(WebTest, AnyPageCompletesWithItsTitleAndLocationAndNoConnectionIsAnError) {
    service.serve("/moved", {.status = 302, .location = "/old?a=1"});
    // The bytes are ねこ in Shift_JIS, so the title also shows that the page's own charset is used
    // and the space around it dropped.
    service.serve("/old", {"<meta charset=Shift_JIS><title> \x82\xCB\x82\xB1\n</title>", "text/html"});
    EXPECT_EQ(open(url("/moved")), "complete");
    EXPECT_EQ(view->title(), "ねこ");
    EXPECT_EQ(view->location(), url("/old?a=1"));

    // An error page is still a page: the load completes, and the title tells what happened.
    EXPECT_EQ(open(url("/nothing")), "complete");
    EXPECT_EQ(view->title(), "Error 404 Not Found");

    // The service is a temporary and gone after this line, so nobody answers at its address.
    const std::string gone = service::Service().host();
    EXPECT_EQ(open("http://" + gone + "/"), "error");

    view->load(url("/old"));
    // A load that was stopped reports neither an end nor an error.
    view->stop();
    tick();
    EXPECT_THAT(notices(), IsEmpty());
}

TEST_F(WebTest, ATapOnALinkAsksFirstAndADragScrolls) {
    service.serve("/next", {"<title>next</title>"});
    open_page(
        "<a href=first style='font-size:40px'>ここ</a><div style='height:500px'></div>"
        "<a href='../next' style='display:block;height:100px;background:#F00'></a>");
    // On the link, beside it, and left of the view. The first asks about its address, the second
    // does nothing, and the third goes to the stage.
    tap({30, 20});
    tap({200, 20});
    tap({-5, 20});
    EXPECT_THAT(notices(), ElementsAre(url("/dir/first"), "stage"));
    EXPECT_EQ(view->title(), "page");

    // The finger leaves the view, and pulls further than the page is long.
    touch({30, 20}, {30, -900});
    EXPECT_THAT(notices(), IsEmpty());
    // The page stops at its end, with the red link in the view's last row, and is not drawn above
    // the view.
    EXPECT_EQ(pixel(30, 199), red);
    EXPECT_EQ(pixel(30, -1), green);

    follows_links = true;
    // A finger that slips by 3 and 2 pixels still taps.
    touch({30, 150}, {33, 152});
    deliver_until([&] { return heard.size() == 2; });
    EXPECT_THAT(notices(), ElementsAre(url("/next"), "complete"));
    EXPECT_EQ(view->title(), "next");
}

TEST_F(WebTest, NothingOnThePlayersDiskIsLoadedOrLinkedTo) {
    // Both files are red and really exist, so any red on the screen means that one of them was
    // loaded.
    data.write("a.png", red_png());
    data.write("a.css", "html { background: #F00 }");
    const std::string file = "file://" + data.path().string() + "/a";
    service.serve("/to-png", {.status = 302, .location = file + ".png"});
    service.serve("/to-css", {.status = 302, .location = file + ".css"});
    follows_links = true;

    const auto uses = [](const std::string& css, const std::string& png) {
        return "<link rel=stylesheet href=" + css + "><style>@import url(" + css + ");</style><img src=" + png +
               " width=50 height=50><div style='height:50px;background:url(" + png + ")'></div>";
    };
    // Named outright, reached through a redirect, and made relative to a base address on the disk.
    for (const std::string& html : {uses(file + ".css", file + ".png"), uses("/to-css", "/to-png"),
                                    "<base href=" + file + ">" + uses("a.css", "a.png")}) {
        ASSERT_EQ(open_page(html), "complete");
        EXPECT_THAT(screen().pixels, testing::Not(testing::Contains(red))) << html;
    }
    // Such a link is not even asked about, although the view would follow it.
    for (const std::string& target : {file + ".png", std::string("javascript:go()"), std::string("mailto:a@a.test")}) {
        open_page("<a style='display:block;height:50px' href=" + target + "></a>");
        tap({10, 10});
        EXPECT_THAT(notices(), IsEmpty()) << target;
    }
    // Also holds for the page itself and for plain requests, named outright or through a redirect.
    for (const std::string& address : {file + ".css", url("/to-css")}) {
        EXPECT_EQ(open(address), "error");
        EXPECT_EQ(get(address), std::nullopt);
    }
}

TEST_F(WebTest, AHostilePageEndsItsLoadAndLeavesTheViewUsable) {
    service.set_fault(Fault::huge);
    EXPECT_EQ(open_page(""), "error");
    service.set_fault(Fault::stall, "/slow");
    EXPECT_EQ(open_page("<link rel=stylesheet href=/slow.css><img src=/slow.png>"), "complete");
    service.set_fault(Fault::none);

    EXPECT_EQ(open_page("<div style='height:99999999px;font-size:999999px'>猫</div>"), "complete");
    // The figure handed on for drawing is at most ten views high, 2000 units, however long the
    // page claims to be.
    EXPECT_LE(host->web.views().at(0)->draw().figure->bounds.height, 10 * place.height);
    // The first overflows the layout's stack, and the second would keep it busy for years.
    EXPECT_EQ(open_page(repeated("<span>", 200'000)), "error");
    EXPECT_EQ(open_page(repeated("<table><tr><td>a b<td>", 60)), "error");
    // The same view still loads an ordinary page after all of these.
    EXPECT_EQ(open_page("fine"), "complete");
}

}  // namespace
}  // namespace host
