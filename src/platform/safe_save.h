#pragma once
// The one way the program replaces a file: the new bytes go into a file beside the target,
// every write and the sync to the disk are checked, and only then is it renamed over the
// target and the folder synced. A save that fails at any of these steps leaves the previous
// file exactly as it was. The replaced file's owner, group and permissions go to the new
// one where the system allows it (the group alone where only that is allowed; a file that
// cannot have them is saved all the same).
//
// The files a save makes beside a target are named ".~zarpel-<stem>.<kind>" (hidden, short
// whatever the target's name, so every name that can be written can be saved). Each save
// first makes its own lock file "<stem>.lock" in the folder and holds an flock on it until
// it has removed its other files and then the lock file. Before a save, the files of that
// form whose lock is held by nobody, or whose lock file is gone, are removed: what a save cut
// off by a crash left. Files of any other name are never removed, and two programs saving
// one folder never take each other's files (save_side_files.h).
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
// What a failed group left.
struct Failure {
    QString path;       // the file that failed
    bool undone = true; // every target (or its absence) is as it was; false only when a
                        // renamed file could not be put back either
};
// Puts every file of `files` in place or none: all are written and synced beside their
// targets first, the files they replace kept under a second name; then the renames follow
// one after the other, and the folder is synced. A failure at any step puts back what was
// renamed. An empty error when all are there; otherwise the system's error and, in
// `failure`, what it left. Only a crash between two renames leaves a group of two saves.
std::error_code writeAll(const std::vector<File>& files, Failure* failure = nullptr);

// The text the windows show for a file that could not be saved.
QString notSavedMessage(const QString& path);
// The same for a game whose files are saved together, saying what became of the game.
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
