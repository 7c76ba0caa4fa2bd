// The editor object on a real instance, headless: its rectangle from the
// main image, the images by id through the table and the drawn images, a
// user's own files, open, close and idle, and rendering through the hook.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "core/InternalHooks.h"
#include "editor/BuiltinImages.h"
#include "editor/EditorBitmaps.h"
#include "editor/VykEditor.h"
#include "tests/core/PluginFixture.h"

namespace vyk {
namespace {

namespace fs = std::filesystem;

struct EditedPlugin : test::Plugin {
    VykEditor* editor;  // the instance deletes it
    EditedPlugin() : editor(new VykEditor(fx.get())) {}
};

// Both images have the same size and the same pixels.
void ExpectSamePixels(cairo_surface_t* a, cairo_surface_t* b) {
    ASSERT_EQ(cairo_image_surface_get_width(a), cairo_image_surface_get_width(b));
    ASSERT_EQ(cairo_image_surface_get_height(a), cairo_image_surface_get_height(b));
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    const int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
    int differing = 0;
    for (int y = 0; y < h; ++y) {
        const auto* ra = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(a) +
                                                           size_t(y) * size_t(cairo_image_surface_get_stride(a)));
        const auto* rb = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(b) +
                                                           size_t(y) * size_t(cairo_image_surface_get_stride(b)));
        for (int x = 0; x < w; ++x) differing += (ra[x] & 0xFFFFFF) != (rb[x] & 0xFFFFFF);
    }
    EXPECT_EQ(differing, 0);
}

TEST(VykEditor, RegistersWithItsRectFromTheMainImage) {
    EditedPlugin p;
    EXPECT_EQ(p.fx->getEditor(), p.editor);
    EXPECT_TRUE(p.fx->getAeffect()->flags & vst::effFlagsHasEditor);
    vst::ERect* rect = nullptr;
    ASSERT_EQ(p.fx->dispatcher(vst::effEditGetRect, 0, 0, &rect, 0.0f), 1);
    ASSERT_TRUE(rect);
    EXPECT_EQ(rect->left, 0);
    EXPECT_EQ(rect->top, 0);
    EXPECT_EQ(rect->right, 732);
    EXPECT_EQ(rect->bottom, 462);
    EXPECT_FALSE(p.editor->isOpen());
}

// Every id of the table loads, through the kit, as the drawn image of that
// id; ids outside the table give empty bitmaps.
TEST(VykEditor, EveryImageIdLoadsThroughTheTable) {
    InstallEditorResources();
    for (int32_t i = 0; i < kNumBitmaps; ++i) EXPECT_EQ(gBitmapNames[i].id, kFirstBitmapId + i);
    for (int32_t id = kFirstImageId; id <= kLastImageId; ++id) {
        cairo_surface_t* drawn = DrawBuiltinImage(id);
        ASSERT_TRUE(drawn) << id;
        auto* bitmap = new gui::CBitmap(id);
        EXPECT_GT(bitmap->getWidth(), 0) << id;
        EXPECT_EQ(bitmap->getWidth(), cairo_image_surface_get_width(drawn)) << id;
        EXPECT_EQ(bitmap->getHeight(), cairo_image_surface_get_height(drawn)) << id;
        bitmap->forget();
        cairo_surface_destroy(drawn);
    }
    for (int32_t id : {127, 190, 0, -5}) {
        gui::CBitmap bitmap(id);
        EXPECT_EQ(bitmap.getWidth(), 0) << id;
        EXPECT_EQ(bitmap.getHeight(), 0) << id;
    }
    // The main page's background is the main image again, as a bitmap of
    // its own.
    auto* a = new gui::CBitmap(kImageMainBackground);
    auto* b = new gui::CBitmap(kImageMainPageBackground);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->getWidth(), b->getWidth());
    a->forget();
    b->forget();
}

// A user's file beside the plug-in replaces the drawn image; without any
// main image the window falls back to 732 x 462 and open still builds.
TEST(VykEditor, UserImagesAndTheMissingMainImage) {
    InstallEditorResources();
    const fs::path dir = fs::path(testing::TempDir()) / "vyk-editor-images";
    fs::create_directories(dir);
    cairo_surface_t* own = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 300, 200);
    ASSERT_EQ(cairo_surface_write_to_png(own, (dir / "main_background.png").c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(own);

    gui::ResourceImages images = EditorImages();
    images.folder = dir.string();
    gui::SetResourceImages(images);
    {
        EditedPlugin p;
        vst::ERect* rect = nullptr;
        p.editor->getRect(&rect);
        EXPECT_EQ(rect->right, 300);
        EXPECT_EQ(rect->bottom, 200);
    }
    images.folder.clear();
    images.provider = nullptr;
    gui::SetResourceImages(images);
    {
        EditedPlugin p;
        vst::ERect* rect = nullptr;
        p.editor->getRect(&rect);
        EXPECT_EQ(rect->right, 732);
        EXPECT_EQ(rect->bottom, 462);
        testing::internal::CaptureStderr();
        EXPECT_TRUE(p.editor->openHeadless());
        EXPECT_NE(testing::internal::GetCapturedStderr().find("Not enough available memory"), std::string::npos);
        EXPECT_TRUE(p.editor->getFrame());
        p.editor->idle();
        p.editor->close();
    }
    gui::SetResourceImages(EditorImages());
    fs::remove_all(dir);
}

// Open builds on the main image; close releases every image; open and
// close any number of times leaves nothing behind.
TEST(VykEditor, OpenAndCloseLeaveNothingBehind) {
    InstallEditorResources();
    EditedPlugin p;
    for (int round = 0; round < 20; ++round) {
        ASSERT_TRUE(p.editor->openHeadless());
        if (round % 5 == 0) {
            ASSERT_TRUE(p.editor->openHeadless());  // again, without a close
        }
        ASSERT_TRUE(p.editor->getFrame());
        EXPECT_TRUE(p.editor->isMainPageShown());
        gui::CBitmap* background = p.editor->pageBitmap(kImageMainBackground);
        ASSERT_TRUE(background);
        EXPECT_EQ(p.editor->getFrame()->getBackground(), background);
        for (int32_t id : {kImageTube, kImageValueBack, kImageAboutBox, kImageOldPresetButton,
                           kImageModulePageBackground, kImageLearnLamp})
            EXPECT_TRUE(p.editor->pageBitmap(id)) << id;
        p.editor->idle();
        background->remember();
        p.editor->close();
        // Every view that drew with it has let it go.
        EXPECT_EQ(background->getNbReference(), 1);
        background->forget();
        EXPECT_FALSE(p.editor->pageBitmap(kImageMainBackground));
        EXPECT_FALSE(p.editor->getFrame());
        EXPECT_FALSE(p.editor->isMainPageShown());
    }
}

// Closed on either page, the editor holds no control and no panel, and the
// views the page left out of the frame are released with the rest.
TEST(VykEditor, CloseOnEitherPageLeavesNoControl) {
    InstallEditorResources();
    EditedPlugin p;
    const PageControls none;
    for (const bool modulePage : {false, true}) {
        ASSERT_TRUE(p.editor->openHeadless());
        EXPECT_FALSE(static_cast<const PageControls&>(*p.editor) == none);
        if (modulePage) p.editor->valueChanged(nullptr, p.editor->mainPageButton);
        ASSERT_EQ(p.editor->isMainPageShown(), !modulePage);
        gui::CView* detached = modulePage ? static_cast<gui::CView*>(p.editor->mainPage) : p.editor->markersButton;
        ASSERT_FALSE(detached->isAttached());
        detached->remember();
        p.editor->close();
        EXPECT_EQ(detached->getNbReference(), 1) << modulePage;  // only the test's
        detached->forget();
        EXPECT_TRUE(static_cast<const PageControls&>(*p.editor) == none) << modulePage;
        EXPECT_EQ(p.editor->getFocusedControl(), nullptr);
    }
}

// The editor reads the core's news in its idle, on its own thread, only
// while open; what came before an open is in what the open shows.
TEST(VykEditor, IdleTakesTheCoresNewsWhileOpen) {
    InstallEditorResources();
    EditedPlugin p;
    p.fx->setParameter(0, 0.5f);
    ASSERT_TRUE(p.editor->openHeadless());
    EXPECT_EQ(p.fx->editorNews().take(), 0u);  // taken by open
    p.fx->setProgram(3);
    p.editor->idle();
    EXPECT_EQ(p.fx->editorNews().take(), 0u);
    p.editor->close();
    p.fx->setProgram(4);
    p.editor->idle();  // closed: the news wait
    EXPECT_NE(p.fx->editorNews().take() & EditorNews::kProgram, 0u);
}

TEST(VykEditor, TheHookRendersTheEditorToAPng) {
    InstallEditorResources();
    EditedPlugin p;
    const std::string path = testing::TempDir() + std::to_string(getpid()) + "-vyk-editor-hook.png";
    EXPECT_EQ(p.fx->dispatcher(effVendorSpecific, kHookIndex, kHookRenderEditor, const_cast<char*>(path.c_str()), 0.0f),
              1);
    EXPECT_FALSE(p.editor->isOpen());
    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    // The same as the editor opened headless draws itself.
    ASSERT_TRUE(p.editor->openHeadless());
    p.editor->idle();
    ExpectSamePixels(png, p.editor->getFrame()->getImage());
    p.editor->close();
    cairo_surface_destroy(png);
    fs::remove(path);
    EXPECT_EQ(p.fx->dispatcher(effVendorSpecific, kHookIndex, kHookRenderEditor, nullptr, 0.0f), 0);

    EditorInputCounts counts{-1, -1, -1, -1};
    EXPECT_EQ(p.fx->dispatcher(effVendorSpecific, kHookIndex, kHookEditorInput, &counts, 0.0f), 1);
    EXPECT_EQ(counts.presses + counts.releases + counts.moves + counts.keys, 0);

    // The module page, drawn only while the editor is closed: an open one
    // stays on its user's page.
    EXPECT_EQ(
        p.fx->dispatcher(effVendorSpecific, kHookIndex, kHookRenderModulePage, const_cast<char*>(path.c_str()), 0.0f),
        1);
    EXPECT_FALSE(p.editor->isOpen());
    png = cairo_image_surface_create_from_png(path.c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    ASSERT_TRUE(p.editor->openHeadless());
    {
        const gui::CRect r = p.editor->mainPageButton->frameRect();
        const gui::CPoint centre((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        p.editor->getFrame()->onMouseDown(centre, gui::kLButton, 1000);
        p.editor->getFrame()->onMouseUp(centre, 0);
    }
    ASSERT_FALSE(p.editor->isMainPageShown());
    p.editor->idle();
    ExpectSamePixels(png, p.editor->getFrame()->getImage());
    cairo_surface_destroy(png);
    fs::remove(path);
    EXPECT_EQ(
        p.fx->dispatcher(effVendorSpecific, kHookIndex, kHookRenderModulePage, const_cast<char*>(path.c_str()), 0.0f),
        0);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_FALSE(p.editor->isMainPageShown());
    p.editor->close();
    EXPECT_EQ(p.fx->dispatcher(effVendorSpecific, kHookIndex, kHookRenderModulePage, nullptr, 0.0f), 0);
}

}  // namespace
}  // namespace vyk
