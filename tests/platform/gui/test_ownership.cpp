// Who holds what: the holder of counted objects, the owners of cairo's
// objects, and the clip to a region.
#include <functional>
#include <utility>

#include "platform/gui/CairoSupport.h"
#include "tests/platform/gui/GuiFixture.h"

namespace guitest {
namespace {

// Runs `onDestroy` as it goes.
class WatchedView : public CView {
public:
    explicit WatchedView(std::function<void()> onDestroy)
        : CView(CRect(0, 0, 4, 4)), onDestroy_(std::move(onDestroy)) {}
    ~WatchedView() override { onDestroy_(); }
    WatchedView(const WatchedView&) = delete;
    WatchedView& operator=(const WatchedView&) = delete;

private:
    std::function<void()> onDestroy_;
};

TEST(Ownership, ARefHoldsOneReferenceHoweverItGotIt) {
    int destroyed = 0;
    auto* view = new ProbeView(CRect(0, 0, 4, 4), kBlackCColor, &destroyed);
    {
        Ref<CView> adopted = Adopt<CView>(view);  // the creator's reference
        EXPECT_EQ(view->getNbReference(), 1);
        {
            Ref<CView> shared = Share<CView>(view);
            Ref<CView> copy = shared;
            EXPECT_EQ(view->getNbReference(), 3);
            Ref<CView> moved = std::move(copy);
            EXPECT_EQ(copy.get(), nullptr);
            EXPECT_EQ(view->getNbReference(), 3);
            const Ref<CView>& same = moved;
            moved = same;
            moved = shared;
            EXPECT_EQ(view->getNbReference(), 3);
            shared = nullptr;
            EXPECT_EQ(view->getNbReference(), 2);
        }
        EXPECT_EQ(view->getNbReference(), 1);
        // Handed over and taken back: still one.
        CView* handed = adopted.release();
        EXPECT_EQ(adopted.get(), nullptr);
        adopted = Adopt(handed);
        EXPECT_EQ(view->getNbReference(), 1);
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 1);

    // A holder of a derived class hands its reference to one of the base.
    Ref<ProbeView> probe = MakeRef<ProbeView>(CRect(0, 0, 4, 4), kBlackCColor, &destroyed);
    Ref<CView> base = probe;
    EXPECT_EQ(probe->getNbReference(), 2);
    Ref<CView> taken = std::move(probe);
    EXPECT_EQ(taken->getNbReference(), 2);
    base.reset();
    taken.reset();
    EXPECT_EQ(destroyed, 2);
}

// An object that goes when its holder lets go finds the holder empty: code
// that its destruction sets off never reaches it through the holder.
TEST(Ownership, AHolderIsEmptyBeforeItsObjectGoes) {
    Ref<CView> holder;
    bool sawEmpty = false;
    holder = MakeRef<WatchedView>([&] { sawEmpty = holder.get() == nullptr; });
    holder.reset();
    EXPECT_TRUE(sawEmpty);
    sawEmpty = false;
    holder = MakeRef<WatchedView>([&] { sawEmpty = holder.get() == nullptr; });
    holder = nullptr;
    EXPECT_TRUE(sawEmpty);
}

// A drawing context keeps its surface while it lives and lets go of every
// reference when it goes, the off-screen one of the image made for it too.
TEST(Ownership, DrawingContextsReleaseTheirSurfaces) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
    {
        CDrawContext context(nullptr, surface);
        EXPECT_GT(cairo_surface_get_reference_count(surface), 1u);
        context.fillRect(CRect(0, 0, 8, 8));
    }
    EXPECT_EQ(cairo_surface_get_reference_count(surface), 1u);
    cairo_surface_destroy(surface);

    cairo_surface_t* image = nullptr;
    {
        COffscreenContext offscreen(nullptr, 8, 8, kRedCColor);
        image = cairo_surface_reference(offscreen.getSurface());
    }
    EXPECT_EQ(cairo_surface_get_reference_count(image), 1u);
    cairo_surface_destroy(image);
}

// Only the region's rectangles are drawn, not the box around them.
TEST(Ownership, ClipToRegionClipsToEachRectangle) {
    const CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 10, 10));
    const CairoRegion region(cairo_region_create());
    for (const cairo_rectangle_int_t r : {cairo_rectangle_int_t{0, 0, 2, 2}, cairo_rectangle_int_t{6, 6, 3, 3}})
        cairo_region_union_rectangle(region.get(), &r);
    {
        const CairoContext cr(cairo_create(surface.get()));
        ClipToRegion(cr.get(), region.get());
        cairo_set_source_rgb(cr.get(), 1, 0, 0);
        cairo_paint(cr.get());
    }
    cairo_surface_flush(surface.get());
    auto pixel = [&](int x, int y) {
        const unsigned char* row =
            cairo_image_surface_get_data(surface.get()) + y * cairo_image_surface_get_stride(surface.get());
        return reinterpret_cast<const uint32_t*>(row)[x];
    };
    EXPECT_EQ(pixel(1, 1), 0xFFFF0000u);
    EXPECT_EQ(pixel(8, 8), 0xFFFF0000u);
    EXPECT_EQ(pixel(4, 4), 0u);
    EXPECT_EQ(pixel(9, 9), 0u);
}

}  // namespace
}  // namespace guitest
