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
// What a failed group left: the file that failed, and whether every target is as it was.
struct Failure {
    QString path;
    bool undone = true;
};
// Puts every file of `files` in place or none: all are written beside their targets and
// checked first, and only then renamed over them. An empty error when all are there;
// otherwise the system's error and, in `failure`, the file that failed; every target (or
// its absence) is as it was.
std::error_code writeAll(const std::vector<File>& files, Failure* failure = nullptr);

// The text the windows show for a file that could not be saved.
QString notSavedMessage(const QString& path);
// The text for a game whose files could not be saved together.
QString notSavedMessage(const Failure& game);

// Copies `source` over `target` the same way: the source is read whole first.
std::error_code copy(const QString& source, const QString& target);

// Test seam. The steps of a save: the new bytes written beside the target and synced, a
// second name kept for the file they replace, the rename over the target, the folder synced.
enum class Step { Write, Sync, Link, Rename, FolderSync };
// While set, every step asks `fails`, with the target it serves, before it runs, and fails
// when told so: a write after part of its bytes as on a full disk, the others as on a
// failing disk. The calls come in the order of the steps, so a test can count them.
void setStepFailureForTests(std::function<bool(Step step, const QString& target)> fails);
// The same for writes alone.
void setFailureForTests(std::function<bool(const QString& path)> fails);

} // namespace safesave
