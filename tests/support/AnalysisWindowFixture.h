#pragma once

#include <string>

#include "analysis/GearAnalysisWindow.h"
#include "document/CVexmorDoc.h"
#include "framework/FileErrorMessages.h"
#include "support/UiTestFixture.h"

// Base of the analysis window's tests: the sources the application gives the window (gearing
// files read through the document, the path last saved, the file-error messages) and bike files
// saved into the test's folder.
class AnalysisWindowTest : public UiTest {
protected:
    std::string m_savedPath;

    GearAnalysisSources Sources() {
        GearAnalysisSources sources;
        sources.readGearingFile = [](const std::string& path) {
            CVexmorDoc doc;
            GearAnalysisSources::ReadResult result;
            if (const auto error = doc.OnOpenDocument(path))
                result.error = *error;
            else
                result.record = doc.Record();
            return result;
        };
        sources.savedDocumentPath = [this] { return m_savedPath; };
        sources.saveErrorText = [](CFileException::Cause cause, const std::string& path) {
            return FileErrorMessage(cause, path);
        };
        return sources;
    }

    std::string Save(const VehicleSpec& record, const QString& name) {
        CVexmorDoc doc;
        doc.SetRecord(record);
        const std::string file = Path(name).toStdString();
        EXPECT_FALSE(doc.OnSaveDocument(file).has_value());
        return file;
    }
};
