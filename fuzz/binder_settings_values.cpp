// Bytes as values of the settings file, which users edit by hand and copy between machines: the print
// layout of a section and the data folders' paths. Values read are within their bounds, and a value
// written back reads as it was read.
#include "binder/page_formats.h"
#include "platform/data_paths.h"
#include "platform/settings.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

const QString kKey = QStringLiteral("Printing\\Tasks");
const char* const kLayoutValues[] = {"PageFormat", "WidePageFormat", "FontSize", "Style",
                                     "SeparateListPages"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Nothing reaches a settings file, and no user's file is read: values live in this process only.
    static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/tessarine-fuzz-XXXXXX"));
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    Settings::Freeze();
    const QStringList values =
        QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)).split(u'\n');
    for (qsizetype i = 0; i < values.size() && i < qsizetype(std::size(kLayoutValues)); ++i)
        Settings::WriteString(kKey, QString::fromLatin1(kLayoutValues[i]), values[i]);
    const PrintLayout layout = ReadPrintLayout(kKey);
    if ((layout.pageFormat != kFullPage && !FindPageFormat(layout.pageFormat)) ||
        (layout.fontSize != FontSize::Small && layout.fontSize != FontSize::Medium &&
         layout.fontSize != FontSize::Large))
        std::abort();
    WritePrintLayout(kKey, layout);
    if (ReadPrintLayout(kKey) != layout)
        std::abort();

    // The last value as the Supplements folder's path: read without its trailing "/", and recorded so
    // that every later read gives the same folder.
    Settings::WriteString(QStringLiteral("Settings"), QStringLiteral("SupplementsPath"), values.back());
    const QString program = QStringLiteral("/opt/tessarine/bin");
    const QString resolved = ResolveDataPathFrom(program, DataKind::Supplements);
    if ((resolved.size() > 1 && resolved.endsWith(u'/')) ||
        ResolveDataPathFrom(program, DataKind::Supplements) != resolved)
        std::abort();
    return 0;
}
