// Surface scopes attach a surface for one piece of work, only when none is attached, and detach on leaving.
#include "binder/surface_scopes.h"
#include "element_fake_view.h"

#include <gtest/gtest.h>

namespace {

TEST(SurfaceScopes, WindowScopeAttachesAndReleases) {
    FakeView view;
    {
        WindowSurfaceScope scope(view);
        EXPECT_TRUE(scope.Attached());
        EXPECT_TRUE(view.context.IsAttached());
        EXPECT_EQ(&scope.Context(), &view.context);
        EXPECT_EQ(view.acquired, 1);
        EXPECT_EQ(view.released, 0);
        // A font measured on an earlier surface says nothing about the new one, so attaching
        // starts with none remembered.
        EXPECT_EQ(view.context.LastMeasuredFont(), kNoFont);
    }
    EXPECT_FALSE(view.context.IsAttached());
    EXPECT_EQ(view.released, 1);
}

TEST(SurfaceScopes, NestedScopesReuseTheOuterSurface) {
    FakeView view;
    WindowSurfaceScope outer(view);
    DrawSurface* surface = view.context.Surface();
    {
        // Attached() tells whether this very scope attached the surface, not whether there is one.
        // Both inner scopes find the outer surface in place, window or memory alike, and so have
        // nothing to undo when they end.
        WindowSurfaceScope inner(view);
        EXPECT_FALSE(inner.Attached());
        MemorySurfaceScope measuring(view.context);
        EXPECT_FALSE(measuring.Attached());
        EXPECT_EQ(view.context.Surface(), surface);
    }
    EXPECT_EQ(view.context.Surface(), surface) << "the inner scopes leave the outer surface attached";
    // One acquisition for all the scopes: the surface goes back only when the outer scope ends.
    EXPECT_EQ(view.acquired, 1);
    EXPECT_EQ(view.released, 0);
}

TEST(SurfaceScopes, MemoryScopeMakesAndDeletesItsSurface) {
    FakeView view;
    int made = 0;
    // The factory replaces the real memory surface by a recording one, and the counter shows that
    // a single scope makes a single surface.
    view.context.SetMemorySurfaceFactory([&made] {
        ++made;
        return std::make_unique<RecordingSurface>();
    });
    {
        MemorySurfaceScope scope(view.context);
        EXPECT_TRUE(scope.Attached());
        // The 8 is the fixed metric of the recording surface, which proves that measuring goes
        // through the surface the factory made.
        EXPECT_EQ(view.context.FontHeight(1), 8);
    }
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(view.context.IsAttached());
}

TEST(SurfaceScopes, DefaultMemorySurfaceMeasuresRealFonts) {
    DrawContext context;
    context.CreateFonts(DrawContext::ScreenFontTable(), 100);
    MemorySurfaceScope scope(context);
    ASSERT_TRUE(scope.Attached());
    // Real font sizes differ between machines, so the checks compare heights and never name an
    // exact one.
    EXPECT_GT(context.FontHeight(0), 0);
    EXPECT_GT(context.FontHeight(9), context.FontHeight(0));
    EXPECT_GT(context.CharWidth(0, U'W'), 0);
    EXPECT_FALSE(context.IsPrinter());
}

} // namespace
