#pragma once

#include <filesystem>
#include <string>

#include "support/UiTestFixture.h"

// Base of the tests that start the whole program as its executable starts: an "exe" folder in
// the test's folder stands for the executable's own and holds the settings file. Starting the
// program makes that folder the working one; the test runner's is given back at the end.
class ExecutableFolderTest : public UiTest {
protected:
    std::string m_exeFolder;

    void SetUp() override {
        UiTest::SetUp();
        m_exeFolder = Path(QStringLiteral("exe")).toStdString();
        std::filesystem::create_directories(m_exeFolder);
    }
    void TearDown() override {
        std::filesystem::current_path(m_oldWorkingFolder);
        UiTest::TearDown();
    }
    std::string SettingsFile() const { return m_exeFolder + "/Vexmor.ini"; }

private:
    std::filesystem::path m_oldWorkingFolder = std::filesystem::current_path();
};
