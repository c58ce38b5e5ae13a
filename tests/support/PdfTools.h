#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// What poppler's tools (poppler-utils) read from a PDF, so a test checks the file as any
// reader sees it rather than as the writer meant it.
struct PdfFacts {
    bool parses = false;
    int pages = 0;
    QString pageSize; // as pdfinfo gives it, e.g. "595.276 x 841.89 pts (A4)"
    QString text;     // every page's text, from pdftotext
};

inline QString RunPoppler(const QString& tool, const QStringList& args, bool& ok) {
    QProcess process;
    process.start(tool, args);
    ok = process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
         process.exitCode() == 0;
    EXPECT_NE(process.error(), QProcess::FailedToStart)
        << tool.toStdString() << " is missing: scripts/install-deps.sh installs poppler-utils";
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline PdfFacts ReadPdf(const QString& path) {
    PdfFacts facts;
    bool ok = false;
    const QString info = RunPoppler(QStringLiteral("pdfinfo"), {path}, ok);
    facts.parses = ok;
    const auto pages =
        QRegularExpression(QStringLiteral("^Pages: +(\\d+)$"), QRegularExpression::MultilineOption)
            .match(info);
    facts.pages = pages.hasMatch() ? pages.captured(1).toInt() : 0;
    const auto size = QRegularExpression(QStringLiteral("^Page size: +(.*)$"),
                                         QRegularExpression::MultilineOption)
                          .match(info);
    facts.pageSize = size.captured(1).trimmed();
    facts.text = RunPoppler(QStringLiteral("pdftotext"),
                            {QStringLiteral("-layout"), path, QStringLiteral("-")}, ok);
    return facts;
}
