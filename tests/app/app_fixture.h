#pragma once
// Starts the whole program in a fresh program folder with the desktop doubles in place.
#include "app/program.h"
#include "data/shared_data.h"
#include "support/fake_services.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

class ProgramTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        programm_beenden();
        daten_zuruecksetzen();
    }
    // Call after preparing files in `folder`.
    void start()
    {
        daten_zuruecksetzen();
        programm_starten(folder.path());
    }
    TempFolder folder;
    fake::Services doubles;
};
