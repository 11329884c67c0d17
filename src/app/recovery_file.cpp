#include "app/recovery_file.h"

#include "data/archive_error.h"
#include "data/file_reading.h"
#include "data/tessarine_doc.h"
#include "platform/regular_file.h"
#include "platform/settings.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

constexpr int kDelay = 60 * 1000;
const QString kCopySuffix = QStringLiteral(".zmt");
const QString kNoteSuffix = QStringLiteral(".path");
// A note holds one path.
constexpr std::size_t kMaxNote = 64 * 1024;

void MakeFolder(const QString& folder) {
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// True when another running program holds the file (its own copy, still being kept up to date).
bool IsHeld(const QString& path) {
    RegularFile::Failure failure;
    const int fd = RegularFile::Open(path, O_RDONLY, failure);
    if (fd < 0)
        return true; // not a file this run can take over
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

bool WriteNote(const QString& path, const QString& planner) {
    QSaveFile note(path);
    if (!note.open(QIODevice::WriteOnly) || !RegularFile::MakePrivate(note.handle())) {
        note.cancelWriting();
        return false;
    }
    const QByteArray bytes = planner.toUtf8();
    return note.write(bytes) == bytes.size() && note.commit();
}

} // namespace

QString RecoveryFile::SettingsFolderRecovery() {
    return QFileInfo(Settings::fileName()).absolutePath() + QStringLiteral("/Recovery");
}

int RecoveryFile::DefaultDelay() {
    bool ok = false;
    const int delay = qEnvironmentVariableIntValue("TESSARINE_RECOVERY_DELAY", &ok);
    return ok && delay > 0 ? delay : kDelay;
}

RecoveryFile::RecoveryFile(CTessarineDoc& document, QString folder)
    : m_document(document), m_folder(folder.isEmpty() ? SettingsFolderRecovery() : std::move(folder)) {
    m_timer.setSingleShot(true);
    m_timer.setInterval(DefaultDelay());
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        // A copy that could not be written is tried again a minute later.
        if (!WriteNow())
            m_timer.start();
    });
    m_document.SetChangeHook([this] { OnChanged(); });
}

RecoveryFile::~RecoveryFile() {
    m_document.SetChangeHook({});
    Discard();
}

void RecoveryFile::OnChanged() {
    // Counted from the first change since the last copy, so that steady editing still gets copied.
    if (!m_timer.isActive())
        m_timer.start();
}

QString RecoveryFile::NoteOf(const QString& copy) const {
    return copy.chopped(kCopySuffix.size()) + kNoteSuffix;
}

bool RecoveryFile::WriteNow() {
    m_timer.stop();
    if (!m_document.IsModified()) {
        Discard();
        return true;
    }
    const QString planner = m_document.PathName();
    if (!m_copy.isEmpty() && m_planner != planner)
        Discard();
    if (m_copy.isEmpty()) {
        // A titled planner has one copy, whichever run writes it; an untitled one a copy per run.
        const QString name =
            planner.isEmpty()
                ? QStringLiteral("Untitled %1 %2")
                      .arg(QCoreApplication::applicationPid())
                      .arg(QDateTime::currentMSecsSinceEpoch())
                : QStringLiteral("Planner ") +
                      QString::fromLatin1(QCryptographicHash::hash(planner.toUtf8(), QCryptographicHash::Sha1)
                                              .toHex()
                                              .left(16));
        MakeFolder(m_folder);
        const QString copy = m_folder + u'/' + name + kCopySuffix;
        if (!WriteNote(NoteOf(copy), planner))
            return false;
        m_copy = copy;
        m_planner = planner;
    }
    try {
        m_file.save(m_document.WriteContents(), m_copy);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

void RecoveryFile::Discard() {
    m_timer.stop();
    if (m_copy.isEmpty())
        return;
    m_file.close();
    QFile::remove(m_copy);
    QFile::remove(NoteOf(m_copy));
    m_copy.clear();
    m_planner.clear();
}

std::vector<RecoveryFile::Leftover> RecoveryFile::Leftovers() const {
    std::vector<Leftover> leftovers;
    const QDir folder(m_folder);
    for (const QFileInfo& info : folder.entryInfoList({u'*' + kCopySuffix}, QDir::Files)) {
        const QString copy = info.absoluteFilePath();
        if (copy == m_copy || IsHeld(copy))
            continue;
        QString planner;
        try {
            const std::string note = ReadWholeFile(NoteOf(copy), kMaxNote);
            planner = QString::fromUtf8(note.data(), qsizetype(note.size()));
        } catch (const FileError&) {
            // Without its note the copy is restored as an untitled planner.
        }
        leftovers.push_back({copy, planner, info.lastModified()});
    }
    std::sort(leftovers.begin(), leftovers.end(),
              [](const Leftover& a, const Leftover& b) { return a.written > b.written; });
    return leftovers;
}

QByteArray RecoveryFile::Adopt(const Leftover& leftover) {
    Discard();
    QByteArray contents = m_file.open(leftover.copy);
    m_copy = leftover.copy;
    m_planner = leftover.planner;
    return contents;
}

void RecoveryFile::Remove(const Leftover& leftover) {
    QFile::remove(leftover.copy);
    QFile::remove(leftover.copy.chopped(kCopySuffix.size()) + kNoteSuffix);
}
