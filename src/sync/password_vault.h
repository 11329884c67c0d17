#pragma once
// The sync accounts' passwords in the desktop's Secret Service, through QtKeychain. Never anywhere else:
// with no keyring to answer, nothing is kept and the caller tells the user so.
#include <QString>

namespace PasswordVault {

// Each waits for the keyring's answer. False, with `failure` set to a message for the user, when the
// keyring cannot be reached or refuses.
bool Store(const QString& account, const QString& password, QString& failure);
// False with `failure` empty when the keyring holds no password for `account`.
bool Read(const QString& account, QString& password, QString& failure);
// Forgetting a password the keyring does not hold succeeds.
bool Forget(const QString& account, QString& failure);

} // namespace PasswordVault
