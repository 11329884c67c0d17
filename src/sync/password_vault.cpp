#include "sync/password_vault.h"

#include "resources/strings.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace {

const QString kService = QStringLiteral("Zemrik Tessarine");

// Runs `job` to its end and gives its outcome as a message (empty when it succeeded).
bool Finish(QKeychain::Job& job, QString& failure) {
    job.setAutoDelete(false);
    // A keyring that is missing must never make QtKeychain write the secret to a plain file instead.
    job.setInsecureFallback(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    failure.clear();
    switch (job.error()) {
    case QKeychain::NoError:
        return true;
    case QKeychain::EntryNotFound:
        return false;
    case QKeychain::AccessDeniedByUser:
    case QKeychain::AccessDenied:
        failure = LoadString(StringId::KeyringRefused);
        return false;
    default:
        failure = LoadString(StringId::NoKeyring).arg(job.errorString());
        return false;
    }
}

} // namespace

bool PasswordVault::Store(const QString& account, const QString& password, QString& failure) {
    QKeychain::WritePasswordJob job(kService);
    job.setKey(account);
    job.setTextData(password);
    return Finish(job, failure);
}

bool PasswordVault::Read(const QString& account, QString& password, QString& failure) {
    QKeychain::ReadPasswordJob job(kService);
    job.setKey(account);
    if (!Finish(job, failure))
        return false;
    password = job.textData();
    return true;
}

bool PasswordVault::Forget(const QString& account, QString& failure) {
    QKeychain::DeletePasswordJob job(kService);
    job.setKey(account);
    return Finish(job, failure) || failure.isEmpty();
}
