#pragma once
// The files a save makes beside its targets, and how a save holds them. They are named
// ".~zarpel-<stem>.<kind>": hidden, short whatever the target's name, and of a form nobody
// types. A save first makes and locks its own lock file "<stem>.lock" in the folder; every
// other file it makes there ("<stem>.new0", "<stem>.old0", ...) shares that stem. A file of
// that form is a leftover only when no running save holds its stem's lock; where the file
// system takes no locks, only once its lock file is older than any save takes.
#include <QString>
#include <system_error>

namespace safesave::side {

// A save's hold on one folder: its lock file, made and locked by `take`, removed and
// released when the hold ends.
class FolderLock {
public:
    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    std::error_code take(const QString& folder);
    bool held() const { return fd >= 0; }
    // The name of this save's file of `kind` ("new", "old") for the `index`th target.
    QString name(const char* kind, int index) const;

private:
    QString folder;
    QString stem;
    QByteArray lockName;
    int fd = -1;
};

// Removes from `folder` the side files that no running save holds, and nothing else.
void removeLeftovers(const QString& folder);

// Test seam: while not 0, every lock fails with this error (ENOLCK: a mount without locks).
void setLockFailureForTests(int error);

} // namespace safesave::side
