// Views, containers and the frame: who owns what, what is redrawn, and who
// gets the mouse.
#include "tests/platform/gui/GuiFixture.h"

namespace guitest {
namespace {

constexpr CColor kRed{255, 0, 0, 255};
constexpr CColor kGreen{0, 255, 0, 255};
constexpr CColor kBlue{0, 0, 255, 255};

std::unique_ptr<CFrame, void (*)(CFrame*)> MakeFrame(CCoord w = 200, CCoord h = 150) {
    auto* frame = new CFrame(CRect(0, 0, w, h), kHeadlessWindow, nullptr);
    frame->setBackgroundColor(kGreyCColor);
    return {frame, [](CFrame* f) { f->forget(); }};
}

TEST(Views, ContainersOwnTheirChildrenAndReleaseEachOnce) {
    int destroyed = 0;
    auto frame = MakeFrame();
    auto* page = new CViewContainer(CRect(0, 0, 200, 150), frame.get());
    auto* a = new ProbeView(CRect(0, 0, 10, 10), kRed, &destroyed);
    auto* b = new ProbeView(CRect(10, 0, 20, 10), kRed, &destroyed);
    page->addView(a);
    frame->addView(b);
    frame->addView(page);
    EXPECT_EQ(a->getNbReference(), 1);  // the container took the creator's reference
    EXPECT_TRUE(frame->isChild(page) && page->isChild(a) && !frame->isChild(a));
    EXPECT_EQ(a->getFrame(), frame.get());

    // Detached without release: it survives, knows no frame, and can be added again.
    frame->removeView(page, false);
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(page->getNbReference(), 1);
    EXPECT_EQ(a->getFrame(), nullptr);
    frame->addView(page);
    EXPECT_EQ(a->getFrame(), frame.get());

    // A view held elsewhere too outlives its container's release.
    b->remember();
    frame.reset();
    EXPECT_EQ(destroyed, 1);  // a with its page
    EXPECT_EQ(b->getNbReference(), 1);
    EXPECT_FALSE(b->isAttached());
    b->forget();
    EXPECT_EQ(destroyed, 2);
}

TEST(Views, BackgroundsAreReferenced) {
    auto* bitmap = new CBitmap(CCoord(4), CCoord(4));
    {
        auto frame = MakeFrame();
        frame->setBackground(bitmap);
        auto* view = new ProbeView(CRect(0, 0, 4, 4), kRed);
        view->setBackground(bitmap);
        frame->addView(view);
        EXPECT_EQ(bitmap->getNbReference(), 3);
    }
    EXPECT_EQ(bitmap->getNbReference(), 1);
    bitmap->forget();
}

// Overlapping views: a dirty view is redrawn, and so is every view over it
// within the damage, in z-order; views outside the damage are left alone.
TEST(Views, DamageRedrawsOverlappingViewsInOrder) {
    auto frame = MakeFrame();
    auto* under = new ProbeView(CRect(0, 0, 20, 20), kRed);
    auto* over = new ProbeView(CRect(10, 10, 30, 30), kGreen);
    auto* far = new ProbeView(CRect(100, 100, 110, 110), kBlue);
    frame->addView(under);
    frame->addView(over);
    frame->addView(far);
    frame->idle();
    EXPECT_EQ(Pixel(frame.get(), 15, 15), Rgb(kGreen));
    EXPECT_EQ(Pixel(frame.get(), 5, 5), Rgb(kRed));
    const int overDraws = over->draws, farDraws = far->draws;

    under->color = kBlue;
    under->setDirty(true);
    frame->idle();
    EXPECT_EQ(Pixel(frame.get(), 5, 5), Rgb(kBlue));
    EXPECT_EQ(Pixel(frame.get(), 15, 15), Rgb(kGreen));  // still on top
    EXPECT_EQ(Pixel(frame.get(), 25, 25), Rgb(kGreen));
    EXPECT_EQ(over->draws, overDraws + 1);
    EXPECT_EQ(far->draws, farDraws);

    // Nothing dirty: nothing drawn.
    frame->idle();
    EXPECT_EQ(over->draws, overDraws + 1);

    // Removing a view uncovers what lies under it; an update rectangle
    // redraws that area only.
    frame->removeView(over);
    frame->idle();
    EXPECT_EQ(Pixel(frame.get(), 25, 25), Rgb(kGreyCColor));
    EXPECT_EQ(Pixel(frame.get(), 15, 15), Rgb(kBlue));
    const int underDraws = under->draws;
    frame->setUpdateRect(CRect(100, 100, 101, 101));
    frame->idle();
    EXPECT_EQ(under->draws, underDraws);
    EXPECT_EQ(far->draws, farDraws + 1);
}

TEST(Views, ContainersPlaceChildrenAndClipThem) {
    auto frame = MakeFrame();
    auto* box = new CViewContainer(CRect(50, 40, 90, 80), frame.get());
    box->setBackgroundColor(kBlue);
    auto* child = new ProbeView(CRect(10, 10, 60, 20), kRed);  // reaches past the box
    box->addView(child);
    frame->addView(box);
    frame->idle();
    EXPECT_EQ(Pixel(frame.get(), 65, 55), Rgb(kRed));
    EXPECT_EQ(Pixel(frame.get(), 52, 42), Rgb(kBlue));
    EXPECT_EQ(Pixel(frame.get(), 95, 55), Rgb(kGreyCColor));  // clipped to the box
    EXPECT_EQ(child->frameRect(), CRect(60, 50, 110, 60));

    frame->onMouseDown(CPoint(65, 55), kLButton, 0);
    EXPECT_EQ(child->presses, 1);
    EXPECT_EQ(child->lastWhere, CPoint(15, 15));  // in the box's coordinates
}

TEST(Views, MouseGoesToTheTopmostEnabledView) {
    auto frame = MakeFrame();
    auto* under = new ProbeView(CRect(0, 0, 40, 40), kRed);
    auto* over = new ProbeView(CRect(20, 20, 60, 60), kGreen);
    frame->addView(under);
    frame->addView(over);
    struct Case {
        CPoint at;
        bool overEnabled;
        int underPresses, overPresses;
    } cases[] = {
        {{30, 30}, true, 0, 1},
        {{10, 10}, true, 1, 1},
        {{30, 30}, false, 2, 1},
        {{100, 100}, true, 2, 1},
    };
    for (const Case& c : cases) {
        over->setMouseEnabled(c.overEnabled);
        frame->onMouseDown(c.at, kLButton, 0);
        frame->onMouseUp(c.at, 0);
        EXPECT_EQ(under->presses, c.underPresses);
        EXPECT_EQ(over->presses, c.overPresses);
    }
}

// Motion and release go to the view that took the press, wherever the
// pointer is; a view removed mid-drag hears nothing more.
TEST(Views, TrackingFollowsThePressedView) {
    auto frame = MakeFrame();
    auto* a = new ProbeView(CRect(0, 0, 20, 20), kRed);
    auto* b = new ProbeView(CRect(50, 50, 70, 70), kGreen);
    frame->addView(a);
    frame->addView(b);
    frame->onMouseMoved(CPoint(5, 5), 0);  // no press: nobody tracks
    EXPECT_EQ(a->moves, 0);
    frame->onMouseDown(CPoint(5, 5), kLButton, 0);
    frame->onMouseMoved(CPoint(60, 60), kLButton);
    frame->onMouseUp(CPoint(60, 60), 0);
    EXPECT_EQ(a->moves, 1);
    EXPECT_EQ(a->releases, 1);
    EXPECT_EQ(a->lastWhere, CPoint(60, 60));
    EXPECT_EQ(b->presses + b->moves + b->releases, 0);

    // A second button during the drag changes the state; it is no new press.
    frame->onMouseDown(CPoint(5, 5), kLButton, 1000);
    frame->onMouseDown(CPoint(7, 7), kLButton | kRButton, 1010);
    frame->onMouseUp(CPoint(7, 7), kLButton);
    EXPECT_EQ(a->presses, 2);
    EXPECT_EQ(a->moves, 3);
    EXPECT_EQ(a->releases, 1);
    frame->onMouseUp(CPoint(7, 7), 0);
    EXPECT_EQ(a->releases, 2);

    frame->onMouseDown(CPoint(5, 5), kLButton, 2000);
    a->remember();
    frame->removeView(a);
    frame->onMouseMoved(CPoint(6, 6), kLButton);
    frame->onMouseUp(CPoint(6, 6), 0);
    EXPECT_EQ(a->moves, 3);
    EXPECT_EQ(a->releases, 2);
    EXPECT_EQ(a->getNbReference(), 1);  // the frame let go of it
    a->forget();
}

TEST(Views, TheModalViewTakesEveryPress) {
    auto frame = MakeFrame();
    auto* normal = new ProbeView(CRect(0, 0, 50, 50), kRed);
    auto* modal = new ProbeView(CRect(100, 100, 120, 120), kGreen);
    auto* other = new ProbeView(CRect(130, 100, 140, 110), kBlue);
    frame->addView(normal);
    frame->addView(modal);
    frame->addView(other);
    ASSERT_TRUE(frame->setModalView(modal));
    EXPECT_FALSE(frame->setModalView(other));  // one at a time
    EXPECT_EQ(frame->getModalView(), modal);
    frame->onMouseDown(CPoint(10, 10), kLButton, 0);
    frame->onMouseUp(CPoint(10, 10), 0);
    EXPECT_EQ(normal->presses, 0);
    EXPECT_EQ(modal->presses, 1);
    EXPECT_EQ(modal->releases, 1);

    EXPECT_TRUE(frame->setModalView(nullptr));
    frame->onMouseDown(CPoint(10, 10), kLButton, 100);
    EXPECT_EQ(normal->presses, 1);
    EXPECT_EQ(modal->presses, 1);

    // A modal view that leaves the frame stops being modal.
    ASSERT_TRUE(frame->setModalView(other));
    frame->removeView(other);
    EXPECT_EQ(frame->getModalView(), nullptr);
}

// While a modal view shows, a press elsewhere leaves the focus view alone.
// A press that ends the focus view's work, where that work showed a modal
// view meanwhile (a question to the user), is spent on it.
TEST(Views, PressesAndTheFocusWhileAModalViewShows) {
    auto frame = MakeFrame();
    struct Focused : ProbeView {
        using ProbeView::ProbeView;
        void looseFocus(CDrawContext*) override {
            ++losses;
            if (asks) {
                CFrame* f = getFrame();
                f->setModalView(asks);
                f->setModalView(nullptr);
            }
        }
        int losses = 0;
        CView* asks = nullptr;
    };
    auto* focused = new Focused(CRect(0, 0, 20, 20), kRed);
    auto* modal = new ProbeView(CRect(100, 100, 120, 120), kGreen);
    auto* under = new ProbeView(CRect(50, 0, 70, 20), kBlue);
    frame->addView(focused);
    frame->addView(modal);
    frame->addView(under);
    frame->setFocusView(focused);
    ASSERT_TRUE(frame->setModalView(modal));
    frame->onMouseDown(CPoint(60, 10), kLButton, 0);
    frame->onMouseUp(CPoint(60, 10), 0);
    EXPECT_EQ(frame->getFocusView(), focused);
    EXPECT_EQ(focused->losses, 0);
    EXPECT_EQ(modal->presses, 1);
    EXPECT_EQ(under->presses, 0);
    frame->setModalView(nullptr);

    focused->asks = modal;
    frame->onMouseDown(CPoint(60, 10), kLButton, 1000);
    frame->onMouseUp(CPoint(60, 10), 0);
    EXPECT_EQ(focused->losses, 1);
    EXPECT_EQ(frame->getFocusView(), nullptr);
    EXPECT_EQ(under->presses, 0);
    frame->onMouseDown(CPoint(60, 10), kLButton, 2000);
    EXPECT_EQ(under->presses, 1);
}

// Quick nearby presses count up; every second of them is a double click.
TEST(Views, DoubleClicksNeedTwoQuickNearbyPresses) {
    auto frame = MakeFrame();
    struct Press {
        CPoint at;
        uint32_t time;
        int32_t buttons;
        bool doubleClick;
        int32_t clicks;
    } presses[] = {
        {{10, 10}, 1000, kLButton, false, 1}, {{11, 12}, 1300, kLButton, true, 2},
        {{11, 12}, 1350, kLButton, false, 3}, {{11, 12}, 1400, kLButton, true, 4},
        {{11, 12}, 2000, kLButton, false, 1}, {{30, 30}, 2100, kLButton, false, 1},
        {{30, 30}, 2200, kRButton, false, 1},
    };
    for (const Press& p : presses) {
        frame->onMouseDown(p.at, p.buttons, p.time);
        EXPECT_EQ(frame->isDoubleClick(), p.doubleClick) << p.time;
        EXPECT_EQ(frame->clickCount(), p.clicks) << p.time;
        frame->onMouseUp(p.at, 0);
    }
}

}  // namespace
}  // namespace guitest
