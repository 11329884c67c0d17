// Supplement files come from any folder a user points the program at: the reader and the typesetter must
// stay safe and consistent on any bytes. The first byte picks the page size, the rest is the file.
#include "binder/draw_context.h"
#include "content/supplement_layout.h"
#include "platform/gui/painter_surface.h"

#include <QGuiApplication>
#include <QImage>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// The application, the fonts and their caches live for the whole run; they are never torn down, so that
// the font engines' caches stay reachable at exit.
struct Fixture {
    Fixture() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = new QGuiApplication(argc, argv);
        image = new QImage(400, 400, QImage::Format_RGB32);
        surface = new PainterSurface(image);
        context = new DrawContext;
        context->CreateFonts(DrawContext::ScreenFontTable(), 100);
        context->Attach(surface);
        metrics.Prepare(*context);
        context->Detach();
    }
    int argc = 1;
    char name[5] = "fuzz";
    char* argv[2] = {name, nullptr};
    QGuiApplication* app;
    QImage* image;
    PainterSurface* surface;
    DrawContext* context;
    SupplementStyleMetrics metrics;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Fixture* fixture = new Fixture;
    if (size == 0)
        return 0;
    DrawContext& context = *fixture->context;
    const SupplementStyleMetrics& metrics = fixture->metrics;
    context.Attach(fixture->surface);

    CSupplement supplement(nullptr, QStringLiteral("/nowhere/Group/Fuzz.Sup"));
    SupplementContent& content = ContentOf(supplement);
    content.paragraphs =
        ParseSupplementText(QByteArray(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1)));
    content.loaded = true;
    const int width = 20 + data[0] % 16 * 25;
    const int height = 30 + data[0] / 16 * 25;
    const Rect rect{10, 10, 10 + width, 10 + height};
    PaginateSupplement(supplement, metrics, rect, PageTarget::Screen, {});

    const auto& starts = content.pageStarts;
    const int paragraphs = int(content.paragraphs.size());
    if (starts.empty() || starts[0] != 0 || content.shownPageCount % 2 != 0)
        std::abort();
    for (size_t p = 0; p < starts.size(); ++p) {
        if ((p > 0 && (starts[p] <= starts[p - 1] || starts[p] >= paragraphs)) ||
            PageOfParagraph(content, starts[p]) != int(p) ||
            FirstParagraphOfPage(content, int(p)) != starts[p])
            std::abort();
    }
    for (int p = -1; p <= content.shownPageCount && p < 8; ++p)
        DrawSupplementPage(supplement, metrics, rect, p, PageTarget::Screen, {});
    context.Detach();
    return 0;
}
