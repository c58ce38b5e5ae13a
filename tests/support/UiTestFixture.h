#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include "ScriptedUserInterface.h"

// Base of the widget tests: a temporary folder per test, a scripted user interface, and a
// watchdog that fails the test and closes any modal dialog that opens for real (a test must
// answer every question through the script).
class UiTest : public testing::Test {
protected:
    QTemporaryDir m_dir;
    ScriptedUserInterface m_ui;

    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_watchdog.setInterval(50);
        QObject::connect(&m_watchdog, &QTimer::timeout, &m_watchdog, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "a modal dialog opened: " << modal->windowTitle().toStdString();
                modal->close();
            }
        });
        m_watchdog.start();
    }

    void TearDown() override {
        m_watchdog.stop();
        QApplication::processEvents();
    }

    QString Path(const QString& name) const { return m_dir.filePath(name); }

private:
    QTimer m_watchdog;
};
