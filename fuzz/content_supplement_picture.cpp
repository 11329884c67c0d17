// Heading pictures are files beside a supplement: only the accepted bitmap forms may reach the image
// reader, and what it gives back must be a picture of the size the header promised.
#include "content/supplement_picture.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication* app = new QGuiApplication(argc, argv); // kept for the whole run
    Q_UNUSED(app);
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QImage picture = SupplementPictureFromBytes(bytes);
    if (!picture.isNull() && (picture.width() > 2048 || picture.height() > 2048))
        std::abort();
    // What we write ourselves must always read back.
    if (!picture.isNull() &&
        SupplementPictureFromBytes(EncodePaletteBitmap(picture)).size() != picture.size())
        std::abort();
    return 0;
}
