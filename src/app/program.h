#pragma once
#include <QString>

// The program body up to the message loop: the shared data, the first style and every
// window of the creation order, hidden; the main window's creation runs first.
void programm_starten(const QString& programFolder);

// Deletes the windows made by programm_starten (tests start the program many times).
void programm_beenden();
