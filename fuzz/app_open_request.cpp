// Bytes as the line a second copy of the program sends the running one over the local socket: any local
// process of the user can connect and send anything. A line read as a request names one absolute path or
// is the show request, and the line the sender builds for a path reads back as that path (an empty path
// as the show request).
#include "app/open_requests.h"

#include <QFileInfo>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const std::optional<QString> path = ParseOpenRequest(bytes)) {
        if (path->isEmpty()
                ? bytes != "SHOW\n"
                : !QFileInfo(*path).isAbsolute() || path->contains(u'\n') || path->contains(u'\0'))
            std::abort();
    }
    // The same bytes as a path a user opens from the file manager.
    const QString path = QString::fromUtf8(bytes);
    if (const std::optional<QByteArray> line = OpenRequestLine(path)) {
        if (ParseOpenRequest(*line) != (path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath()))
            std::abort();
    }
    return 0;
}
