// Every test program runs with the application object and the desktop doubles in place.
#include "fake_services.h"
#include "platform/application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen"
                                                                      : qgetenv("QT_QPA_PLATFORM"));
    TurnierApplication app(argc, argv);
    fake::Services doubles;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
