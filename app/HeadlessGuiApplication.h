#pragma once

#include <QGuiApplication>

#include <memory>

// The toolkit application the drawing switches (--shift-chart, --report) need for their
// fonts, on the offscreen platform so that no display is wanted. Nothing when an application
// exists already, as in the tests; the one made here lives as long as the pointer and
// speaks the language the command line speaks.
std::unique_ptr<QGuiApplication> StartHeadlessGuiApplication();
