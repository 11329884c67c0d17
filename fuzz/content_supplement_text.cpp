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

QGuiApplication& App() {
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    return app;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    App();
    if (size == 0)
        return 0;
    static QImage image(400, 400, QImage::Format_RGB32);
    static DrawContext context;
    static SupplementStyleMetrics metrics;
    static bool prepared = false;
    static PainterSurface surface(&image);
    context.Attach(&surface);
    if (!prepared) {
        context.CreateFonts(DrawContext::ScreenFontTable(), 100);
        metrics.Prepare(context);
        prepared = true;
    }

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
