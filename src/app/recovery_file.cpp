#include "app/recovery_file.h"

#include "data/archive_error.h"
#include "data/file_reading.h"
#include "data/tessarine_doc.h"
#include "platform/atomic_file.h"
#include "platform/regular_file.h"
#include "platform/settings.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

constexpr int kDelay = 60 * 1000;
const QString kCopySuffix = QStringLiteral(".zmt");
const QString kNoteSuffix = QStringLiteral(".path");
// A note holds one path.
constexpr std::size_t kMaxNote = 64 * 1024;

// True when another running program holds the file (its own copy, still being kept up to date).
bool IsHeld(const QString& path) {
    // A file that cannot be opened is not one this run can take over either.
    return RegularFile::ProbeLock(path, RegularFile::Lock::Shared) != RegularFile::LockResult::Taken;
}

bool WriteNote(const QString& path, const QString& planner) {
    AtomicFile note;
    const QByteArray bytes = RecoveryFile::NoteFor(planner);
    return note.Open(path, AtomicFile::Place::PrivateFolder) && note.Write(bytes.constData(), bytes.size()) &&
           note.Commit();
}

} // namespace

QString RecoveryFile::SettingsFolderRecovery() {
    return QFileInfo(Settings::FileName()).absolutePath() + QStringLiteral("/Recovery");
}

QByteArray RecoveryFile::NoteFor(const QString& planner) {
    // Absolute, so that the next start finds the planner whatever folder it runs in.
    return planner.isEmpty() ? QByteArray() : QFileInfo(planner).absoluteFilePath().toUtf8();
}

QString RecoveryFile::PlannerOfNote(const QByteArray& note) {
    const QString planner = QString::fromUtf8(note);
    // A restored planner is saved back to this path: only one the program itself could have written.
    if (!QFileInfo(planner).isAbsolute() || planner.contains(u'\0') || planner.contains(u'\n') ||
        planner.contains(u'\r') || planner.toUtf8() != note)
        return {};
    return planner;
}

int RecoveryFile::DefaultDelay() {
    bool ok = false;
    const int delay = qEnvironmentVariableIntValue("TESSARINE_RECOVERY_DELAY", &ok);
    return ok && delay > 0 ? delay : kDelay;
}

RecoveryFile::RecoveryFile(CTessarineDoc& document, QString folder)
    : document_(document), folder_(folder.isEmpty() ? SettingsFolderRecovery() : std::move(folder)) {
    timer_.setSingleShot(true);
    timer_.setInterval(DefaultDelay());
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        // A copy that could not be written is tried again a minute later.
        if (!WriteNow())
            timer_.start();
    });
    document_.SetChangeHook([this] { OnChanged(); });
}

RecoveryFile::~RecoveryFile() {
    document_.SetChangeHook({});
    Discard();
}

void RecoveryFile::OnChanged() {
    // Counted from the first change since the last copy, so that steady editing still gets copied.
    if (!timer_.isActive())
        timer_.start();
}

QString RecoveryFile::NoteOf(const QString& copy) const {
    return copy.chopped(kCopySuffix.size()) + kNoteSuffix;
}

bool RecoveryFile::WriteNow() {
    timer_.stop();
    if (!document_.IsModified()) {
        Discard();
        return true;
    }
    const QString planner = document_.PathName();
    if (!copy_.isEmpty() && planner_ != planner)
        Discard();
    if (copy_.isEmpty()) {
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
        // The copies hold the user's planners: a folder of ours alone, never one a link leads elsewhere.
        if (!MakePrivateFolder(folder_))
            return false;
        const QString copy = folder_ + u'/' + name + kCopySuffix;
        if (!WriteNote(NoteOf(copy), planner))
            return false;
        copy_ = copy;
        planner_ = planner;
    }
    try {
        file_.Save(document_.WriteContents(), copy_, AtomicFile::Place::PrivateFolder);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

void RecoveryFile::Discard() {
    timer_.stop();
    if (copy_.isEmpty())
        return;
    file_.Close();
    QFile::remove(copy_);
    QFile::remove(NoteOf(copy_));
    copy_.clear();
    planner_.clear();
}

std::vector<RecoveryFile::Leftover> RecoveryFile::Leftovers() const {
    std::vector<Leftover> leftovers;
    // Copies in a folder someone else could have filled are not the user's to restore.
    if (!IsPrivateFolder(folder_))
        return leftovers;
    const QDir folder(folder_);
    for (const QFileInfo& info : folder.entryInfoList({u'*' + kCopySuffix}, QDir::Files)) {
        const QString copy = info.absoluteFilePath();
        if (copy == copy_ || IsHeld(copy))
            continue;
        QString planner;
        try {
            const std::string note = ReadWholeFile(NoteOf(copy), kMaxNote);
            planner = PlannerOfNote(QByteArray(note.data(), qsizetype(note.size())));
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
    QByteArray contents = file_.Open(leftover.copy);
    copy_ = leftover.copy;
    planner_ = leftover.planner;
    return contents;
}

void RecoveryFile::Remove(const Leftover& leftover) {
    QFile::remove(leftover.copy);
    QFile::remove(leftover.copy.chopped(kCopySuffix.size()) + kNoteSuffix);
}
