// Image labels, the about box's show-and-close cycle with its link, and the
// opening of web pages (with the launcher replaced, and the real one run
// against a stand-in xdg-open).
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <thread>

#include "editor/LaunchWebPage.h"
#include "editor/VykLabels.h"
#include "tests/editor/ControlsFixture.h"

namespace vyk::test {
namespace {

class Labels : public ControlTest {};

TEST_F(Labels, SquareImagesChosenByValue) {
    // A learn lamp: two 24 x 24 images stacked.
    CBitmap* lamp = StripBitmap(24, 24, {kGreenCColor, kRedCColor});
    auto* label = add(new VykLabel(CRect(383, 146, 407, 170), lamp, 2));
    EXPECT_EQ(label->getValue(), 0.0f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float value;
        CColor shown;
    } cases[] = {{0.0f, kGreenCColor}, {0.24f, kGreenCColor}, {0.25f, kRedCColor}, {1.0f, kRedCColor},
                 {7.0f, kRedCColor},   {-1.0f, kGreenCColor}, {nan, kGreenCColor}};
    for (const auto& c : cases) {
        label->setValue(c.value);
        redraw();
        EXPECT_EQ(pixel(390, 150), Rgb(c.shown)) << c.value;
    }
    // Setting the value it has does not mark it.
    label->setValue(1.0f);
    label->setDirty(false);
    label->setValue(1.0f);
    EXPECT_FALSE(label->isDirty());
    label->setValue(0.0f);
    EXPECT_TRUE(label->isDirty());

    // With one image the value is ignored: the whole background shows.
    auto* caption = add(new VykLabel(CRect(10, 10, 34, 58), lamp));
    lamp->forget();
    EXPECT_EQ(caption->getFrameCount(), 1);
    for (float v : {0.0f, 1.0f}) {
        caption->setValue(v);
        redraw();
        EXPECT_EQ(pixel(20, 20), Rgb(kGreenCColor)) << v;
        EXPECT_EQ(pixel(20, 50), Rgb(kRedCColor)) << v;
    }
    auto* bare = add(new VykLabel(CRect(50, 10, 60, 20), nullptr, 3));  // no image: nothing drawn
    bare->setValue(1.0f);
    redraw();
    EXPECT_EQ(pixel(55, 15), Rgb(kGreyBack));
}

// ---- the about box ----

std::vector<std::string> gLaunched;
int32_t RecordLaunch(const char* url) {
    gLaunched.emplace_back(url);
    return 0;
}

// The main page's about box: its own rectangle, and the 248 x 100 image
// shown at (272, 181) with the link 13 to 218 across and 76 to 89 down.
class AboutBox : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        gLaunched.clear();
        previous = SetWebPageLauncher(&RecordLaunch);
        image = SolidBitmap(248, 100, kYellowCColor);
        box = add(new VykSplashScreen(CRect(530, 22, 640, 69), &fake, 33342, image, kShown, CPoint(),
                                      CRect(13, 76, 218, 89), kHomePageUrl));
        image->forget();
    }
    void TearDown() override { SetWebPageLauncher(previous); }

    const CRect kShown{272, 181, 520, 281};
    const CRect kSmall{530, 22, 640, 69};
    WebPageLauncher previous = nullptr;
    CBitmap* image = nullptr;
    VykSplashScreen* box = nullptr;
};

TEST_F(AboutBox, LinkRectCountsFromTheShownImage) {
    EXPECT_EQ(box->getLinkRect(), CRect(285, 257, 490, 270));
    EXPECT_STREQ(box->getUrl(), "https://vykarion.example/");
}

TEST_F(AboutBox, ShowThenCloseWithOrWithoutTheLink) {
    redraw();
    EXPECT_EQ(pixel(300, 200), Rgb(kGreyBack));
    click(CPoint(580, 40));
    EXPECT_EQ(box->getValue(), 1.0f);
    EXPECT_TRUE(box->isShown());
    EXPECT_EQ(frame->getModalView(), box);
    EXPECT_EQ(box->getViewSize(), kShown);
    EXPECT_EQ(box->getMouseableArea(), kShown);
    EXPECT_EQ(fake.calls, (Calls{"hit", "changed 1"}));
    redraw();
    EXPECT_EQ(pixel(300, 200), Rgb(kYellowCColor));

    // A click elsewhere on the image only closes it.
    fake.clear();
    click(CPoint(300, 200));
    EXPECT_EQ(box->getValue(), 0.0f);
    EXPECT_FALSE(box->isShown());
    EXPECT_EQ(frame->getModalView(), nullptr);
    EXPECT_EQ(box->getViewSize(), kSmall);
    EXPECT_EQ(fake.calls, (Calls{"hit", "changed 0"}));
    EXPECT_TRUE(gLaunched.empty());
    redraw();
    EXPECT_EQ(pixel(300, 200), Rgb(kGreyBack));

    // The link's corners count as on it; just beside them do not.
    const CPoint onLink[] = {{285, 257}, {490, 270}, {400, 263}};
    for (const CPoint& at : onLink) {
        click(CPoint(580, 40));
        click(at);
        EXPECT_EQ(box->getValue(), 0.0f);
    }
    EXPECT_EQ(gLaunched, std::vector<std::string>(3, "https://vykarion.example/"));
    const CPoint besideLink[] = {{284, 257}, {491, 270}, {400, 271}, {10, 10}};
    for (const CPoint& at : besideLink) {
        click(CPoint(580, 40));
        click(at);  // as the modal view it hears of clicks outside the image too
        EXPECT_EQ(box->getValue(), 0.0f);
    }
    EXPECT_EQ(gLaunched.size(), 3u);
}

TEST_F(AboutBox, ModifierClicksAskTheListenerFirst) {
    click(CPoint(580, 40), kLButton | kShift);
    EXPECT_EQ(fake.calls, (Calls{"hit", "modifier 9", "changed 1"}));  // the editor answers 0
    EXPECT_TRUE(box->isShown());
    fake.clear();
    fake.modifierAnswer = 1;  // a listener that takes the click
    click(CPoint(300, 200), kLButton | kControl);
    EXPECT_EQ(fake.calls, (Calls{"hit", "modifier 17"}));
    EXPECT_TRUE(box->isShown());
    fake.clear();
    click(CPoint(300, 200), kRButton);  // no left button: nothing
    EXPECT_EQ(fake.calls, Calls{"hit"});
    EXPECT_TRUE(box->isShown());
}

TEST_F(AboutBox, AFrameThatRefusesTheModalViewLeavesItUnshownUntilTheNextClick) {
    auto* other = add(new CView(CRect(0, 0, 10, 10)));
    ASSERT_TRUE(frame->setModalView(other));
    CPoint where(580, 40);
    box->mouse(frame->getContext(), where, kLButton);
    EXPECT_EQ(box->getValue(), 1.0f);
    EXPECT_FALSE(box->isShown());
    EXPECT_EQ(box->getViewSize(), kSmall);
    EXPECT_EQ(fake.calls, Calls{"hit"});
    redraw();
    EXPECT_EQ(pixel(600, 40), Rgb(kGreyBack));  // no image, not even inside its own rectangle
    EXPECT_EQ(pixel(300, 200), Rgb(kGreyBack));

    fake.clear();
    box->mouse(frame->getContext(), where, kLButton);
    EXPECT_EQ(box->getValue(), 0.0f);
    EXPECT_EQ(box->getViewSize(), kSmall);
    EXPECT_EQ(fake.calls, (Calls{"hit", "changed 0"}));
    EXPECT_EQ(frame->getModalView(), other);  // another view's modal state is not the box's to end
    frame->setModalView(nullptr);
    click(CPoint(580, 40));
    EXPECT_TRUE(box->isShown());
}

// ---- opening web pages ----

TEST(WebPage, OnlyHttpAndHttpsAddressesReachTheLauncher) {
    gLaunched.clear();
    const WebPageLauncher previous = SetWebPageLauncher(&RecordLaunch);
    EXPECT_EQ(LaunchWebPage(nullptr), 3);
    EXPECT_EQ(LaunchWebPage(""), 3);
    for (const char* bad :
         {"vykarion.example", "ftp://vykarion.example/", "file:///etc/passwd", "javascript:alert(1)", "http://",
          "https:///path", "http:// vykarion.example", "https://vykarion.example/a b", "https://vykarion.example/\n",
          "https://vyk\x7f.example", "https://vyk\xc3\xa9.example", "https://x/\"quoted\"", "https://x/<tag>",
          "-https://x/", "https://x/`id`", "https://x/a|b", "https://x/{}", "https://x/\\"})
        EXPECT_EQ(LaunchWebPage(bad), -4960) << bad;
    EXPECT_TRUE(gLaunched.empty());
    for (const char* good :
         {"https://vykarion.example/", "http://vykarion.example", "HTTPS://Vykarion.Example/a?b=1&c=2#d",
          "https://vykarion.example/$(id);'x'", "http://[::1]:8080/%20"})
        EXPECT_EQ(LaunchWebPage(good), 0) << good;
    EXPECT_EQ(gLaunched.size(), 5u);
    EXPECT_EQ(gLaunched[3], "https://vykarion.example/$(id);'x'");
    EXPECT_EQ(SetWebPageLauncher(previous), &RecordLaunch);
}

// The real launcher runs `xdg-open` by the search path, directly: a
// stand-in that writes down its arguments shows that the address arrives
// whole, as one argument, with no shell in between.
TEST(WebPage, XdgOpenGetsTheAddressAsItsOneArgument) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("vyk-xdg-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path out = dir / "args";
    const fs::path script = dir / "xdg-open";
    {
        std::ofstream s(script);
        s << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > \"" << out.string() << ".tmp\"\nmv \"" << out.string()
          << ".tmp\" \"" << out.string() << "\"\n";
    }
    fs::permissions(script, fs::perms::owner_all);
    const char* oldPath = std::getenv("PATH");
    const std::string keptPath = oldPath ? oldPath : "";
    // The stand-in's own commands still come from the system's folders.
    setenv("PATH", (dir.string() + ":/usr/bin:/bin").c_str(), 1);

    const char* url = "https://vykarion.example/$(touch pwned);`id`&x='1'";
    EXPECT_EQ(LaunchWithXdgOpen(url), 0);
    std::string got;
    for (int i = 0; i < 500 && got.empty(); ++i) {
        std::ifstream in(out);
        std::stringstream text;
        text << in.rdbuf();
        got = text.str();
        if (got.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(got, std::string("1|") + url + "|");
    EXPECT_FALSE(fs::exists("pwned"));

    setenv("PATH", (dir / "nowhere").c_str(), 1);
    EXPECT_NE(LaunchWithXdgOpen("https://vykarion.example/"), 0);  // no xdg-open to be found
    setenv("PATH", keptPath.c_str(), 1);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace vyk::test
