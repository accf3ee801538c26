#pragma once
// The help service on a help file written by the test into a folder of its own.
#include "help_files.h"
#include "platform/help/help_service.h"
#include "platform/help/help_window.h"
#include "support/fake_services.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

class WrittenHelpTest : public ::testing::Test {
protected:
    void SetUp() override { help.setHelpFile(path); }
    void write(const helpfiles::Written& file) { ASSERT_TRUE(helpfiles::save(path, helpfiles::helpFile(file))); }
    platform::helpfile::HelpWindow* window() const { return help.window(); }
    bool windowShown() const { return window() && window()->isVisible(); }
    QString shown() const { return window() ? window()->currentPage() : QStringLiteral("<kein Fenster>"); }
    QString damagedMessage() const
    {
        return "Die Hilfe-Datei kann nicht gelesen werden: Sie ist beschädigt oder keine Hilfe-Datei.\n" + path;
    }

    static QByteArray page(const QByteArray& title, const QByteArray& body)
    {
        return "<html><head><title>" + title + "</title></head><body>" + body + "</body></html>";
    }

    fake::Services doubles;
    QTemporaryDir folder;
    QString path = folder.filePath("Zarpel_Turnier-Hilfe.chm");
    platform::RealHelpService help;
};
