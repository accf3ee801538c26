// Every test program runs with the application object and the desktop doubles in place.
#include "fake_services.h"
#include "platform/application.h"
#include "platform/help/page_check.h"
#include "platform/memory_arenas.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    platform::boundMemoryArenas(); // as the program does
    // The help window's checker for a page is the test program started anew.
    if (const int checked = platform::helpfile::runPageCheckerIfAsked(argc, argv); checked >= 0)
        return checked;
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen"
                                                                      : qgetenv("QT_QPA_PLATFORM"));
    TurnierApplication app(argc, argv);
    fake::Services doubles;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
