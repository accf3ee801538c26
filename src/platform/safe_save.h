#pragma once
// The one way the program replaces a file: the new bytes go into a file beside the
// target, every write and the flush are checked, and only then is it renamed over the
// target. A save that fails leaves the previous file exactly as it was.
#include <QByteArray>
#include <QString>
#include <functional>
#include <system_error>
#include <vector>

namespace safesave {

// Puts `bytes` in place as the file `path`. An empty error when it is there; otherwise
// the system's error, and the previous file (or its absence) is unchanged. `opened`, when
// given, tells whether the new file could be created at all (the failure came later).
std::error_code write(const QString& path, const QByteArray& bytes, bool* opened = nullptr);

// One file of a group that is replaced together.
struct File {
    QString path;
    QByteArray bytes;
};
// Puts every file of `files` in place or none: all are written beside their targets and
// checked first, and only then renamed over them. An empty error when all are there;
// otherwise the system's error, `failed` names the file that failed, and every target (or
// its absence) is as it was.
std::error_code writeAll(const std::vector<File>& files, QString* failed = nullptr);

// The text the windows show for a file that could not be saved.
QString notSavedMessage(const QString& path);

// Copies `source` over `target` the same way: the source is read whole first.
std::error_code copy(const QString& source, const QString& target);

// Test seam: while set, a save whose target the predicate accepts writes part of its
// bytes and then fails as on a full disk.
void setFailureForTests(std::function<bool(const QString& path)> fails);

} // namespace safesave
